// The solid a mesh collider stands for: which meshes make a hull, its faces, its box and its
// farthest points, with answers worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/ConvexHull.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

std::vector<Vec3> CubeCorners(float h) {
	std::vector<Vec3> v;
	for (float x : {-h, h})
		for (float y : {-h, h})
			for (float z : {-h, h})
				v.push_back({x, y, z});
	return v;
}

// The cube's 12 triangles over CubeCorners (index bit 2 = x, bit 1 = y, bit 0 = z).
std::vector<uint32_t> CubeTriangles() {
	return {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
	        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
}

ConvexMesh Mesh(std::vector<Vec3> vertices, std::vector<uint32_t> triangles = {}) {
	return {std::move(vertices), std::move(triangles)};
}

struct HullCase {
	const char* name;
	ConvexMesh mesh;
	float thickness;
	size_t vertices; // 0: an empty hull
	size_t planes;
	Vec3 boundsMin, boundsMax;
};

const HullCase HullCases[] = {
    {"EmptyMesh", Mesh({}), 0.1f, 0, 0, {}, {}},
    {"PointEnclosesNothing", Mesh({{1, 2, 3}, {1, 2, 3}}), 0.1f, 0, 0, {}, {}},
    {"LineEnclosesNothing", Mesh({{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}), 0.1f, 0, 0, {}, {}},
    {"LooseCubePointsByBruteForce", Mesh(CubeCorners(1)), 0.1f, 8, 6, {-1, -1, -1}, {1, 1, 1}},
    {"CubeFromItsTriangles", Mesh(CubeCorners(1), CubeTriangles()), 0.1f, 8, 6, {-1, -1, -1}, {1, 1, 1}},
    // Repeated corners count once; the faces stay six.
    {"DuplicateCornersMerge",
     Mesh([] {
	     auto v = CubeCorners(0.5f);
	     v.push_back({0.5f, 0.5f, 0.5f});
	     return v;
     }()),
     0.1f,
     8,
     6,
     {-0.5f, -0.5f, -0.5f},
     {0.5f, 0.5f, 0.5f}},
    {"TetrahedronHasFourFaces",
     Mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}),
     0.1f,
     4,
     4,
     {0, 0, 0},
     {1, 1, 1}},
    // A flat square on the ground (with a point inside it) becomes a slab of the given thickness.
    {"FlatSquareIsExtruded",
     Mesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 0, 0}}),
     0.2f,
     8,
     6,
     {-1, -0.1f, -1},
     {1, 0.1f, 1}},
    {"FlatTriangleOnASideWall",
     Mesh({{3, 0, 0}, {3, 2, 0}, {3, 0, 2}}),
     0.5f,
     6,
     5,
     {2.75f, 0, 0},
     {3.25f, 2, 2}},
    {"FlatWithoutThicknessEnclosesNothing", Mesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}}), 0.0f, 0, 0, {}, {}},
};

class ConvexHullBuildTest : public testing::TestWithParam<HullCase> {};

TEST_P(ConvexHullBuildTest, BuildsTheSolidItsMeshStandsFor) {
	const HullCase& c = GetParam();
	const ConvexHull hull = ConvexHull::Build(c.mesh, c.thickness);
	EXPECT_EQ(hull.Vertices().size(), c.vertices);
	EXPECT_EQ(hull.Empty(), c.vertices == 0);
	EXPECT_EQ(hull.Planes().size(), c.planes);
	if (hull.Empty()) return;
	for (int axis = 0; axis < 3; ++axis) {
		EXPECT_NEAR(hull.LocalBounds().Min()[axis], c.boundsMin[axis], 1e-5f) << axis;
		EXPECT_NEAR(hull.LocalBounds().Max()[axis], c.boundsMax[axis], 1e-5f) << axis;
	}
	// Every face is a unit normal with every vertex on or behind it, and at least three on it.
	for (const HullPlane& p : hull.Planes()) {
		EXPECT_NEAR(p.normal.Magnitude(), 1.0f, 1e-5f);
		int onFace = 0;
		for (Vec3 v : hull.Vertices()) {
			EXPECT_LE(Dot(p.normal, v), p.offset + 1e-4f);
			onFace += std::fabs(Dot(p.normal, v) - p.offset) < 1e-4f;
		}
		EXPECT_GE(onFace, 3);
	}
}

INSTANTIATE_TEST_SUITE_P(Meshes, ConvexHullBuildTest, testing::ValuesIn(HullCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvexHullTest, SupportIsTheFarthestVertexAlongADirection) {
	const ConvexHull cube = ConvexHull::Build(Mesh(CubeCorners(1)), 0.1f);
	EXPECT_EQ(cube.Support({1, 1, 1}), (Vec3{1, 1, 1}));
	EXPECT_EQ(cube.Support({-1, 0.2f, -0.1f}), (Vec3{-1, 1, -1}));
	const ConvexHull tetra = ConvexHull::Build(Mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 0.1f);
	EXPECT_EQ(tetra.Support({0, 0, 1}), (Vec3{0, 0, 1}));
	EXPECT_EQ(tetra.Support({-1, -1, -1}), (Vec3{0, 0, 0}));
}

TEST(ConvexHullTest, TooManyLoosePointsFallBackToTheirBoxWithAWarning) {
	std::vector<Vec3> sphere;
	for (int i = 0; i < 80; ++i) {
		const float a = static_cast<float>(i) * 0.7f, b = static_cast<float>(i) * 0.31f;
		sphere.push_back({std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)});
	}
	ExpectLog(LogLevel::Warning,
	          "MeshCollider: a mesh of 80 vertices without triangles is ray cast as its bounding box");
	const ConvexHull hull = ConvexHull::Build(Mesh(sphere), 0.1f);
	EXPECT_EQ(hull.Vertices().size(), 80u);
	ASSERT_EQ(hull.Planes().size(), 6u);
	for (const HullPlane& p : hull.Planes())
		EXPECT_NEAR(std::fabs(p.normal.x) + std::fabs(p.normal.y) + std::fabs(p.normal.z), 1.0f, 1e-6f);
}

} // namespace
