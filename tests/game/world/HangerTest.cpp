/*
 * Checks how the hanger manager gathers rails and the kinds they accept, how it picks a stocked
 * rail, and what a box does when no rail accepts anything. A second, table-driven test checks the
 * component that slides an object along its own axis.
 */
#include <gtest/gtest.h>

#include "game/world/ArcadeIdleTriggers/Box.h"
#include "game/world/HangerManager.h"
#include "game/world/Hangers.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

class HangerManagerTest : public ::testing::Test {
protected:
	// The filters are set while the rail is being spawned. An inactive rail is switched off right
	// after, before the manager exists, so the manager's first list leaves it out.
	Hanger& Rail(std::vector<const ResourceSO*> filters, bool active = true) {
		SceneObject& o = world.Spawn("Rail", {}, [&](SceneObject& r) {
			r.AddComponent<TamrokGame::LayoutSystem::LayoutGroup3D>();
			r.AddComponent<Hanger>().filters = std::move(filters);
		});
		o.SetActive(active);
		return *o.GetComponent<Hanger>();
	}
	HangerManager& Manager() {
		return *world.Spawn("Hangers", {}, [](SceneObject& o) { o.AddComponent<HangerManager>(); })
		            .GetComponent<HangerManager>();
	}
	WorldScene world;
};

TEST_F(HangerManagerTest, ListsEveryActiveRailOnceAndTheirKindsInOrder) {
	Rail({&world.a, &world.b});
	Rail({});
	Rail({&world.b, &world.a});
	Hanger& late = Rail({&world.c, &world.a}, false);
	HangerManager& manager = Manager();
	world.rt.RunFrames(1);
	EXPECT_EQ(manager.hangers.size(), 3u); // the inactive rail is not on the list yet
	// Kinds are kept in the order they are first met, without repeats. The rail without filters is
	// listed but adds no kind, and {b, a} adds nothing new.
	EXPECT_EQ(manager.GetPossibleResources(), (std::vector<const ResourceSO*>{&world.a, &world.b}));

	late.Object().SetActive(true);
	world.rt.RunFrames(2);
	EXPECT_EQ(manager.hangers.size(), 4u);
	// The late rail brings c, which goes to the end, and a, which is already known.
	EXPECT_EQ(manager.GetPossibleResources(), (std::vector<const ResourceSO*>{&world.a, &world.b, &world.c}));
}

TEST_F(HangerManagerTest, RandomStockedRailIsNullUntilARailHoldsAnItem) {
	Hanger& first = Rail({&world.a});
	Hanger& second = Rail({&world.a});
	HangerManager& manager = Manager();
	world.rt.RunFrames(1);
	EXPECT_EQ(manager.GetRandomHangerWithStocks(), nullptr);
	second.AddItem(world.Item(world.a));
	// The pick is random. If the empty rail could be chosen half the time, twenty correct picks in
	// a row would have a chance of about one in a million.
	for (int i = 0; i < 20; ++i)
		EXPECT_EQ(manager.GetRandomHangerWithStocks(), &second);
	(void)first;
}

// Nothing any rail would take: a dropped box has nothing to hold and removes itself.
TEST_F(HangerManagerTest, ABoxWithoutRailKindsDestroysItself) {
	Rail({});
	Manager();
	world.rt.RunFrames(1);
	// A handle can still be asked whether its object lives after the box has destroyed itself,
	// which a reference could not.
	Handle<SceneObject> box =
	    world.Spawn("Box", {}, [](SceneObject& o) { o.AddComponent<Box>(); }).GetHandle();
	world.rt.RunFrames(1);
	EXPECT_FALSE(box.IsAlive());
}

struct Glide {
	const char* name;
	Dir dir;
	Vec3 eulerDegrees;
	Vec3 movedPerSecond;
};

// Expected movement is for a speed of 2. Turning 90 degrees about z points the object's up axis
// along -x, so the third case moves by -2 in x, where a move along the world's axis would give +2
// in y.
const Glide Glides[] = {
    {"Up", Dir::up, {0, 0, 0}, {0, 2, 0}},
    {"Down", Dir::down, {0, 0, 0}, {0, -2, 0}},
    {"UpAlongItsOwnTiltedAxis", Dir::up, {0, 0, 90}, {-2, 0, 0}},
    {"UnknownDirectionStays", static_cast<Dir>(2), {0, 0, 0}, {0, 0, 0}},
};

class HangersTest : public ::testing::TestWithParam<Glide> {};

TEST_P(HangersTest, MovesAlongItsOwnAxisBySpeedPerSecond) {
	const Glide& g = GetParam();
	WorldScene world;
	// Starting away from the origin shows that the mover adds to the position and does not
	// overwrite it.
	const Vec3 start{1, 1, 1};
	SceneObject& rail = world.Spawn("RailMover", start, [&](SceneObject& o) {
		o.GetTransform().SetRotation(Quat::Euler(g.eulerDegrees.x, g.eulerDegrees.y, g.eulerDegrees.z));
		auto& mover = o.AddComponent<Hangers>();
		mover.speed = 2.0f;
		mover.dir = g.dir;
	});
	world.rt.RunSeconds(1.5f);
	Vec3 moved = rail.GetTransform().Position() - start;
	for (int axis = 0; axis < 3; ++axis)
		EXPECT_NEAR(moved[axis], g.movedPerSecond[axis] * 1.5f, 1e-3f) << axis;
}

INSTANTIATE_TEST_SUITE_P(Glides, HangersTest, ::testing::ValuesIn(Glides),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
