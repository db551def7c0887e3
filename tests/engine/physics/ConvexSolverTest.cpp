// Overlap and push-out of two convex shapes, with answers worked out by hand: apart, touching,
// just in, deep, on coplanar faces, grown by a margin and degenerate.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/ConvexHull.h"
#include "engine/physics/ConvexSolver.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

WorldShape Box(Vec3 at, Vec3 half) {
	WorldShape s;
	s.kind = ShapeKind::Box;
	s.SetTransform(glm::translate(glm::mat4(1.0f), ToGlm(at)));
	s.halfExtents = half;
	s.FinishBounds();
	return s;
}

// A box turned `degrees` about the vertical axis.
WorldShape TurnedBox(Vec3 at, Vec3 half, float degrees) {
	WorldShape s;
	s.kind = ShapeKind::Box;
	s.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), ToGlm(at)), glm::radians(degrees), {0, 1, 0}));
	s.halfExtents = half;
	s.FinishBounds();
	return s;
}

WorldShape Sphere(Vec3 at, float radius) {
	WorldShape s;
	s.kind = ShapeKind::Sphere;
	s.p0 = s.p1 = at;
	s.radius = radius;
	s.FinishBounds();
	return s;
}

WorldShape Capsule(Vec3 from, Vec3 to, float radius) {
	WorldShape s = Sphere(from, radius);
	s.kind = ShapeKind::Capsule;
	s.p1 = to;
	s.FinishBounds();
	return s;
}

// A unit cube (half size 0.5) as a hull of loose points, placed at `at`.
WorldShape HullCube(Vec3 at) {
	static const ConvexHull cube = [] {
		ConvexMesh mesh;
		for (float x : {-0.5f, 0.5f})
			for (float y : {-0.5f, 0.5f})
				for (float z : {-0.5f, 0.5f})
					mesh.vertices.push_back({x, y, z});
		return ConvexHull::Build(mesh, 0.1f);
	}();
	WorldShape s;
	s.kind = ShapeKind::Hull;
	s.hull = &cube;
	s.SetTransform(glm::translate(glm::mat4(1.0f), ToGlm(at)));
	s.FinishBounds();
	return s;
}

WorldShape Flattened(WorldShape s) {
	s.degenerate = true;
	return s;
}

struct PairCase {
	const char* name;
	WorldShape a, b;
	float margin;
	bool overlap;               // without the margin
	std::optional<float> depth; // of a grown by the margin into b; nullopt: apart even then
	Vec3 normal;                // from a towards b (checked when the depth is known)
};

const PairCase PairCases[] = {
    // Apart, and touching: shapes that exactly touch meet at depth 0 (pushed apart along the line
    // between their centres); within a margin they push out by what is left of it.
    {"SpheresApart", Sphere({0, 0, 0}, 1), Sphere({3, 0, 0}, 1), 0, false, std::nullopt, {}},
    {"SpheresTouching", Sphere({0, 0, 0}, 1), Sphere({2, 0, 0}, 1), 0, true, 0.0f, {1, 0, 0}},
    {"BoxesFaceToFace", Box({0, 0, 0}, {1, 1, 1}), Box({2, 0, 0}, {1, 1, 1}), 0, true, 0.0f, {1, 0, 0}},
    {"BoxesAGapApart",
     Box({0, 0, 0}, {1, 1, 1}),
     Box({2.3f, 0, 0}, {1, 1, 1}),
     0.2f,
     false,
     std::nullopt,
     {}},
    {"BoxesWithinTheMargin",
     Box({0, 0, 0}, {1, 1, 1}),
     Box({2.05f, 0, 0}, {1, 1, 1}),
     0.1f,
     false,
     0.05f,
     {1, 0, 0}},
    // Just in and deep.
    {"SpheresHalfIn", Sphere({0, 0, 0}, 1), Sphere({0, 1.5f, 0}, 1), 0, true, 0.5f, {0, 1, 0}},
    {"BoxesQuarterIn", Box({0, 0, 0}, {1, 1, 1}), Box({0, 0, 1.75f}, {1, 1, 1}), 0, true, 0.25f, {0, 0, 1}},
    {"SmallBoxDeepInsideATallOne",
     Box({0, 0.8f, 0}, {0.1f, 0.1f, 0.1f}),
     Box({0, 0, 0}, {2, 1, 2}),
     0,
     true,
     0.3f,
     {0, -1, 0}},
    {"SphereOnAFloorSlab",
     Sphere({3, 0.4f, -2}, 0.5f),
     Box({0, -0.5f, 0}, {10, 0.5f, 10}),
     0,
     true,
     0.1f,
     {0, -1, 0}},
    {"CapsuleStandingInAWall",
     Capsule({0.8f, 0.3f, 0}, {0.8f, 1.7f, 0}, 0.3f),
     Box({1.5f, 1, 0}, {0.5f, 2, 2}),
     0,
     true,
     0.1f,
     {1, 0, 0}},
    // Coplanar faces: boxes side by side on one floor, tops flush, overlapping by 0.1 m across.
    {"FlushTopsOverlapAcross",
     Box({0, 0.5f, 0}, {1, 0.5f, 1}),
     Box({1.9f, 0.5f, 0}, {1, 0.5f, 1}),
     0,
     true,
     0.1f,
     {1, 0, 0}},
    {"TurnedBoxCornerIn",
     Box({0, 0, 0}, {1, 1, 1}),
     TurnedBox({2.3f, 0, 0}, {1, 1, 1}, 45),
     0,
     true,
     1.0f - (2.3f - 1.41421f),
     {1, 0, 0}},
    {"HullCubeOnABox", HullCube({0, 0.45f, 0}), Box({0, -0.5f, 0}, {2, 0.5f, 2}), 0, true, 0.05f, {0, -1, 0}},
    {"HullCubesApart", HullCube({0, 0, 0}), HullCube({0, 0, 1.2f}), 0, false, std::nullopt, {}},
    // A degenerate shape (an axis scaled to nothing) meets nothing, however deep.
    {"DegenerateMeetsNothing",
     Flattened(Box({0, 0, 0}, {1, 1, 1})),
     Box({0, 0, 0}, {1, 1, 1}),
     0.1f,
     false,
     std::nullopt,
     {}},
};

class ConvexSolverTest : public testing::TestWithParam<PairCase> {};

TEST_P(ConvexSolverTest, OverlapAndPushOutMatchTheGeometry) {
	const PairCase& c = GetParam();
	const WorldShape &a = c.a, &b = c.b;
	ConvexSolver solver;
	EXPECT_EQ(solver.Overlap(a, b), c.overlap);
	EXPECT_EQ(solver.Overlap(b, a), c.overlap);
	const std::optional<Penetration> p = solver.Penetrate(a, b, c.margin);
	ASSERT_EQ(p.has_value(), c.depth.has_value());
	if (!p) return;
	EXPECT_NEAR(p->depth, *c.depth, 2e-3f);
	EXPECT_NEAR(Dot(p->normal, c.normal), 1.0f, 1e-3f) << ToString(p->normal);
	// Moving a out by the answer leaves the shapes apart, or at most touching.
	WorldShape moved = a;
	moved.Translate(-p->normal * (p->depth + 1e-3f));
	EXPECT_FALSE(solver.Penetrate(moved, b, c.margin).has_value());
}

INSTANTIATE_TEST_SUITE_P(Pairs, ConvexSolverTest, testing::ValuesIn(PairCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The solver keeps its buffers between pairs: a deep pair after a flat one gives the same answer as
// a fresh solver.
TEST(ConvexSolverReuseTest, AnswersDoNotDependOnThePairsBefore) {
	ConvexSolver used, fresh;
	for (const PairCase& c : PairCases)
		used.Penetrate(c.a, c.b, c.margin);
	const WorldShape a = Box({0, 0.8f, 0}, {0.1f, 0.1f, 0.1f}), b = Box({0, 0, 0}, {2, 1, 2});
	const auto first = used.Penetrate(a, b, 0), second = fresh.Penetrate(a, b, 0);
	ASSERT_TRUE(first && second);
	EXPECT_EQ(first->depth, second->depth);
	EXPECT_EQ(first->normal, second->normal);
}

} // namespace
