/*
 * Checks the geometry that Mesh builds, derives and accepts. The primitives and the refusals are
 * tables whose rows each become a test of their own; the remaining tests work out single normals
 * by hand or follow versions and ids. One winding rule runs through the normal tests: for corners
 * a, b, c the cross product (b - a) x (c - a) points to the side the face is seen from. Setters
 * report refusal by returning false and logging an error, and leave the earlier data in place.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

#include "engine/util/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace Engine {
namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

// The name is also the expected mesh name, so a row can't be renamed freely. Extents are half
// sizes from the centre: the cylinder's 1.0 on y means 2 units tall. flatNormal is read only when
// convex is false.
struct PrimitiveCase {
	const char* name;
	PrimitiveType type;
	glm::vec3 extents;
	bool convex;          // faces point away from the centre
	glm::vec3 flatNormal; // for the flat primitives: the one normal every face has
};

const PrimitiveCase Primitives[] = {
    {"Cube", PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}, true, {}},
    {"Sphere", PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}, true, {}},
    {"Capsule", PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}, true, {}},
    {"Cylinder", PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}, true, {}},
    {"Plane", PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}, false, {0, 1, 0}},
    {"Quad", PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}, false, {0, 0, -1}},
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasOutwardFacesMatchingNormalsAndBounds) {
	const PrimitiveCase& c = GetParam();
	const auto mesh = Mesh::Primitive(c.type);
	// Without triangles the loop below would pass having checked nothing, and the normals are
	// indexed by vertex, so both are fatal.
	ASSERT_FALSE(mesh->Triangles().empty());
	ASSERT_EQ(mesh->Normals().size(), mesh->VertexCount());
	EXPECT_EQ(mesh->name, c.name);

	const auto& v = mesh->Vertices();
	const auto& n = mesh->Normals();
	const auto& t = mesh->Triangles();
	for (size_t i = 0; i < t.size(); i += 3) {
		// The length is twice the triangle's area, so it is zero when corners coincide or lie on
		// one line.
		const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
		ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
		// The primitives are centred on the origin, so a convex one's triangle centre already
		// points outward. On a flat one that centre lies in the face's own plane and the dot
		// product would be 0, hence the given normal.
		const glm::vec3 outward = c.convex ? (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f : c.flatNormal;
		EXPECT_GT(glm::dot(face, outward), 0.0f) << "triangle " << i / 3 << " winds inward";
		for (int k = 0; k < 3; ++k)
			EXPECT_GT(glm::dot(face, n[t[i + k]]), 0.0f) << "normal against face " << i / 3;
	}
	for (const auto& normal : n)
		EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);

	const MeshBounds& b = mesh->GetBounds();
	for (int axis = 0; axis < 3; ++axis) {
		EXPECT_NEAR(b.center[axis], 0.0f, 1e-5f);
		EXPECT_NEAR(b.extents[axis], c.extents[axis], 1e-5f);
	}
}

TEST_P(PrimitiveTest, RecalculatedNormalsAgreeWithBuiltOnes) {
	const auto mesh = Mesh::Primitive(GetParam().type);
	// A copy, since RecalculateNormals overwrites the mesh's own.
	const auto built = mesh->Normals();
	mesh->RecalculateNormals();
	// Curved shapes average only the faces that share a vertex, so a little drift is expected. A pole's
	// seam copy that no face uses has nothing to average.
	std::vector<bool> used(built.size(), false);
	for (int index : mesh->Triangles())
		used[index] = true;
	for (size_t i = 0; i < built.size(); ++i) {
		if (used[i]) {
			// A cosine of 0.97 allows about 14 degrees of drift.
			EXPECT_GT(glm::dot(built[i], mesh->Normals()[i]), 0.97f) << i;
		}
	}
}

// The row names become test names, so googletest needs them unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest, testing::ValuesIn(Primitives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, ClockwiseSeenFromTheFrontFacesTheViewer) {
	// Seen from a viewer at -z looking along +z: top, bottom-right, bottom-left is clockwise.
	Mesh mesh;
	// The edges from the top corner are (1, -2, 0) and (-1, -2, 0); their cross product is (0, 0,
	// -4), which normalises to -z.
	ASSERT_TRUE(mesh.SetVertices({{0, 1, 0}, {1, -1, 0}, {-1, -1, 0}}));
	ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
	mesh.RecalculateNormals();
	for (const auto& n : mesh.Normals()) {
		EXPECT_NEAR(n.z, -1.0f, 1e-6f);
		EXPECT_NEAR(n.x, 0.0f, 1e-6f);
	}
}

TEST(MeshTest, SharedVerticesGetAreaWeightedSmoothNormals) {
	// Two faces folded along the x axis, the upper one twice as large: the shared edge leans its way.
	Mesh mesh;
	mesh.SetVertices({{-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -2, 0}});
	// The cross products are (0, 2, 0) and (0, 0, -4). Summed before normalising they weigh each
	// face by its area: (0, 2, -4) / sqrt(20) gives the values below. Averaging unit normals would
	// give equal y and z parts instead.
	mesh.SetTriangles({0, 2, 1, 0, 1, 3}); // +y face (area 1), -z face (area 2)
	mesh.RecalculateNormals();
	const glm::vec3 edge = mesh.Normals()[0];
	EXPECT_NEAR(edge.y, 1.0f / std::sqrt(5.0f), 1e-5f);
	EXPECT_NEAR(edge.z, -2.0f / std::sqrt(5.0f), 1e-5f);
}

// Vertices and triangles are judged separately, as either call may be refused. A null error means
// that no error may be logged.
struct RefusalCase {
	const char* name;
	IndexFormat format;
	size_t vertexCount;
	std::vector<int> triangles;
	bool verticesAccepted, trianglesAccepted;
	const char* error;
};

// The 16-bit limit counts vertices: 65535 pass, with 65534 as the highest index, and 65536 do not.
// An empty triangle list is accepted.
const RefusalCase Refusals[] = {
    {"SixteenBitAtLimit", IndexFormat::UInt16, 65535, {0, 1, 65534}, true, true, nullptr},
    {"SixteenBitOverLimit", IndexFormat::UInt16, 65536, {}, false, true, "exceed the 16-bit index format"},
    {"ThirtyTwoBitOverLimit", IndexFormat::UInt32, 70000, {0, 1, 69999}, true, true, nullptr},
    {"IndexOutOfRange", IndexFormat::UInt16, 3, {0, 1, 3}, true, false, "out of range"},
    {"NegativeIndex", IndexFormat::UInt16, 3, {0, 1, -1}, true, false, "out of range"},
    {"NotWholeTriangles", IndexFormat::UInt16, 3, {0, 1}, true, false, "not a multiple of 3"},
};

class MeshRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(MeshRefusalTest, RefusesBadDataAndKeepsTheOld) {
	const RefusalCase& c = GetParam();
	Mesh mesh;
	// Set before the vertices, because the format decides how many are allowed.
	mesh.indexFormat = c.format;
	// A valid triangle goes in first, so that a refused call has something to keep.
	mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
	mesh.SetTriangles({0, 1, 2});
	LogCapture log;
	EXPECT_EQ(mesh.SetVertices(std::vector<glm::vec3>(c.vertexCount)), c.verticesAccepted);
	EXPECT_EQ(mesh.VertexCount(), c.verticesAccepted ? c.vertexCount : 3u);
	// Indices are checked against the vertices now held, which are the old three if the new ones
	// were refused.
	EXPECT_EQ(mesh.SetTriangles(c.triangles), c.trianglesAccepted);
	if (!c.trianglesAccepted) {
		EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
	}
	if (c.error) {
		ExpectLog(LogLevel::Error, c.error);
	} else {
		EXPECT_EQ(log.Count(LogLevel::Error), 0);
	}
}

INSTANTIATE_TEST_SUITE_P(Refusals, MeshRefusalTest, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, ChangesBumpTheVersionAndCopiesGetTheirOwnId) {
	Mesh mesh;
	const uint32_t start = mesh.Version();
	mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
	EXPECT_GT(mesh.Version(), start);
	const uint32_t afterVertices = mesh.Version();
	mesh.SetTriangles({0, 1, 2});
	EXPECT_GT(mesh.Version(), afterVertices);

	Mesh copy = mesh;
	// Renderer3D caches uploads by mesh identity and version, so a copy sharing its source's id
	// could be drawn with the other's data once the two differ.
	EXPECT_NE(copy.Id(), mesh.Id());
	EXPECT_EQ(copy.Vertices(), mesh.Vertices());
	// Two requests for the same primitive give separate meshes, so changing one leaves the other
	// as built.
	EXPECT_NE(Mesh::Primitive(PrimitiveType::Cube)->Id(), Mesh::Primitive(PrimitiveType::Cube)->Id());
}

} // namespace
} // namespace Engine
