#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavWorld.h"
#include "engine/util/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine::Nav;

NavSurfaceBox Floor() {
	return {{{0, -0.1f, 0}, {10, 0.1f, 10}, 0}, NavArea::Walkable};
}

// A tall box is only faces in the voxels: the floor inside it keeps its headroom. Its footprint must still
// carry no mesh at all, or agents could be snapped inside a shelf or a wall.
struct TallBox {
	const char* name;
	NavBox box;
};

const TallBox TallBoxes[] = {
    {"Square", {{5, 2, 5}, {2, 2, 2}, 0}},
    {"Turned", {{-4, 3, 4}, {3, 3, 1.5f}, 45}},
    {"Floating", {{4, 2.2f, -4}, {2, 2, 2}, 10}}, // 0.2 m above the floor: a step under it is still inside
};

class TallBoxTest : public testing::TestWithParam<TallBox> {};

// Whether `p` is inside the box's footprint shrunk by `margin`.
bool InFootprint(const NavBox& box, glm::vec3 p, float margin) {
	const float r = glm::radians(box.yawDegrees);
	const glm::vec3 d = p - box.center;
	const float localX = d.x * std::cos(r) - d.z * std::sin(r);
	const float localZ = d.x * std::sin(r) + d.z * std::cos(r);
	return std::abs(localX) < box.halfExtents.x - margin && std::abs(localZ) < box.halfExtents.z - margin;
}

TEST_P(TallBoxTest, LeavesNoWalkableIslandInside) {
	const NavBox box = GetParam().box;
	NavWorld world(NavMeshBuilder::Build({{Floor()}, {box}, {}}));
	ASSERT_TRUE(world.HasMesh());

	const std::vector<NavDebugTriangle> triangles = world.DebugTriangles();
	ASSERT_FALSE(triangles.empty());
	for (const NavDebugTriangle& t : triangles) {
		for (glm::vec3 p : {t.a, t.b, t.c, (t.a + t.b + t.c) / 3.0f})
			EXPECT_FALSE(InFootprint(box, p, 0.1f));
	}
	EXPECT_FALSE(world.SamplePosition(box.center - glm::vec3(0, box.halfExtents.y, 0), 1.0f));
	EXPECT_FALSE(world.SamplePosition(box.center + glm::vec3(0, box.halfExtents.y, 0), 1.0f)); // its top
	// Around it the floor is still there, kept an agent radius away.
	EXPECT_TRUE(world.SamplePosition(box.center + glm::vec3(0, -box.halfExtents.y, 0), 5.0f));
}

INSTANTIATE_TEST_SUITE_P(Boxes, TallBoxTest, testing::ValuesIn(TallBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuilderTest, AreasReachThePolygons) {
	NavBuildInput input{{Floor(), {{{15, -0.1f, 0}, {3, 0.1f, 3}, 0}, NavArea::Jump}}, {}, {}};
	NavWorld world(NavMeshBuilder::Build(input));
	bool sawJump = false, sawWalkable = false;
	for (const NavDebugTriangle& t : world.DebugTriangles()) {
		const float x = (t.a.x + t.b.x + t.c.x) / 3.0f;
		EXPECT_EQ(t.area, x > 11 ? NavArea::Jump : NavArea::Walkable);
		(t.area == NavArea::Jump ? sawJump : sawWalkable) = true;
	}
	EXPECT_TRUE(sawJump && sawWalkable);
}

TEST(NavMeshBuilderTest, NotWalkableSurfaceCarvesTheFloor) {
	const NavSurfaceBox rug{{{0, 0.02f, 0}, {2, 0.02f, 2}, 0}, NavArea::NotWalkable};
	NavWorld world(NavMeshBuilder::Build({{Floor(), rug}, {}, {}}));
	EXPECT_FALSE(world.SamplePosition({0, 0, 0}, 1.0f));
	EXPECT_TRUE(world.SamplePosition({5, 0, 5}, 0.5f));
}

struct BadInput {
	const char* name;
	NavBuildInput input;
};

const BadInput BadInputs[] = {
    {"NoGeometry", {}},
    {"OnlyObstacles", {{}, {{{0, 1, 0}, {1, 1, 1}, 0}}, {}}},
    {"OnlyNotWalkable", {{{{{0, 0, 0}, {5, 0.1f, 5}, 0}, NavArea::NotWalkable}}, {}, {}}},
    {"UnknownArea", {{{{{0, 0, 0}, {5, 0.1f, 5}, 0}, 40}}, {}, {}}},
    {"BadCellSize", {{Floor()}, {}, {.cellSize = 0}}},
    {"AllCoveredByObstacle", {{Floor()}, {{{0, 1, 0}, {11, 1, 11}, 0}}, {}}},
};

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, LogsOnceAndTheWorldRefusesEverything) {
	Engine::LogCapture log;
	NavMeshData data = NavMeshBuilder::Build(GetParam().input);
	EXPECT_TRUE(data.IsEmpty());
	NavWorld world(std::move(data));
	EXPECT_FALSE(world.HasMesh());
	EXPECT_FALSE(world.SamplePosition({0, 0, 0}, 100.0f));
	EXPECT_FALSE(world.AddAgent({0, 0, 0}));
	EXPECT_TRUE(world.DebugTriangles().empty());
	world.Update(0.02f);
	EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
	Engine::ExpectLog(Engine::LogLevel::Error, "Navigation bake failed");
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInputTest, testing::ValuesIn(BadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
