/*
 * Deforms a small triangle through a SkinnedMeshRenderer and reads back the result. Each renderer
 * test hands the mesh over as the shared one, sets weights by shape index and looks at the blended
 * mesh, which is separate from the rest mesh. The last test needs no renderer: it works on the
 * Mesh itself and covers which shape data it accepts and when it drops it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace Engine {
namespace {

// One triangle lying on XZ with two shapes: "Lift" raises the first vertex 1 m, "Slide" moves it
// 2 m along x.
std::shared_ptr<Mesh> Triangle() {
	auto mesh = std::make_shared<Mesh>();
	mesh->name = "Sheet";
	mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
	mesh->SetTriangles({0, 1, 2});
	// Shapes are numbered in the order they are added, so "Lift" is 0 and "Slide" 1 in the tests
	// below. A shape needs one offset per vertex, hence the zeros for the two that stay put.
	EXPECT_TRUE(mesh->AddBlendShapeFrame("Lift", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}));
	EXPECT_TRUE(mesh->AddBlendShapeFrame("Slide", {{2, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
	return mesh;
}

TEST(BlendShapeTest, TheDrawnVerticesAddEveryShapeByItsWeight) {
	// Weights are percentages and are not clamped: slide 25 moves the vertex 2 * 0.25 = 0.5 along
	// x, and lift 150 raises it to 1.5.
	const struct {
		float lift, slide;
		glm::vec3 first;
	} cases[] = {
	    {0, 0, {0, 0, 0}},     {100, 0, {0, 1, 0}},   {50, 0, {0, 0.5f, 0}},
	    {0, 25, {0.5f, 0, 0}}, {100, 100, {2, 1, 0}}, {150, 0, {0, 1.5f, 0}}, // a tween may overshoot
	};
	TestRuntime rt;
	auto& renderer = rt.Create("Sheet").AddComponent<SkinnedMeshRenderer>();
	const std::shared_ptr<Mesh> rest = Triangle();
	renderer.SetSharedMesh(rest);
	// One renderer takes every row, so weights must replace the earlier ones, not add up: after
	// (2, 1, 0) the last row has to give (0, 1.5, 0).
	for (const auto& c : cases) {
		renderer.SetBlendShapeWeight(0, c.lift);
		renderer.SetBlendShapeWeight(1, c.slide);
		const Mesh* drawn = renderer.GetObject().GetComponent<MeshFilter>()->sharedMesh.get();
		ASSERT_EQ(drawn, renderer.BlendedMesh());
		EXPECT_EQ(drawn->Vertices()[0], c.first) << c.lift << " " << c.slide;
		EXPECT_EQ(drawn->Vertices()[1], (glm::vec3{0, 0, 1}));
		EXPECT_EQ(renderer.GetBlendShapeWeight(0), c.lift);
		EXPECT_EQ(rest->Vertices()[0], (glm::vec3{0, 0, 0})); // the rest mesh is untouched
	}
}

TEST(BlendShapeTest, ABlendedMeshIsReuploadedAndLitFromItsNewShape) {
	TestRuntime rt;
	auto& renderer = rt.Create("Sheet").AddComponent<SkinnedMeshRenderer>();
	renderer.SetSharedMesh(Triangle());
	const uint32_t before = renderer.BlendedMesh()->Version();
	renderer.SetBlendShapeWeight(0, 100);
	EXPECT_NE(renderer.BlendedMesh()->Version(), before);
	// The flat triangle's normal is (0, 1, 0). With the first corner at (0, 1, 0) it becomes (1,
	// 1, 1) / sqrt(3), so y drops to about 0.58.
	EXPECT_LT(renderer.BlendedMesh()->Normals()[0].y, 0.99f); // tilted by the raised corner
	EXPECT_FLOAT_EQ(renderer.BlendedMesh()->GetBounds().Max().y, 1.0f);
}

TEST(BlendShapeTest, UnknownShapesReadZeroAndAreIgnored) {
	TestRuntime rt;
	auto& renderer = rt.Create("Sheet").AddComponent<SkinnedMeshRenderer>();
	renderer.SetSharedMesh(Triangle());
	// With two shapes, 2 is one past the end and -1 is below the start.
	renderer.SetBlendShapeWeight(2, 100);
	renderer.SetBlendShapeWeight(-1, 100);
	EXPECT_EQ(renderer.GetBlendShapeWeight(2), 0.0f);
	EXPECT_EQ(renderer.BlendedMesh()->Vertices()[0], (glm::vec3{0, 0, 0}));
}

TEST(BlendShapeTest, AFrameOfTheWrongLengthIsRefusedAndNewVerticesDropTheShapes) {
	LogCapture log;
	std::shared_ptr<Mesh> mesh = Triangle();
	ExpectLog(LogLevel::Error, "blend shape 'Bad' has 2 offsets for 3 vertices");
	EXPECT_FALSE(mesh->AddBlendShapeFrame("Bad", {{0, 1, 0}, {0, 0, 0}}));
	EXPECT_EQ(mesh->BlendShapeCount(), 2);
	EXPECT_EQ(mesh->GetBlendShapeIndex("Slide"), 1);
	EXPECT_EQ(mesh->GetBlendShapeIndex("Bad"), -1);
	EXPECT_TRUE(mesh->BlendShapeDeltas(5).empty());

	Mesh copy = *mesh;
	EXPECT_EQ(copy.BlendShapeCount(), 2);
	mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}); // same count: shapes kept
	EXPECT_EQ(mesh->BlendShapeCount(), 2);
	// Three offsets per shape no longer fit two vertices, so the shapes go.
	mesh->SetVertices({{0, 0, 0}, {0, 0, 1}});
	EXPECT_EQ(mesh->BlendShapeCount(), 0);
}

} // namespace
} // namespace Engine
