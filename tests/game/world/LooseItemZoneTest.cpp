#include <gtest/gtest.h>

#include "game/world/ArcadeIdleTriggers/BackpackTrigger.h"
#include "game/world/ArcadeIdleTriggers/StackpackTrigger.h"
#include "game/world/ArcadeIdleTriggers/StorageTrigger.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using TamrokGame::LayoutSystem::Layout3D;

enum class Swallower { Bag, Storage, Stack, StackMissing };

// A loose item of kind a appears in a zone at the origin whose target already holds `held` a.
struct LooseCase {
	const char* name;
	Swallower zone;
	int capacity;
	bool filterRefuses; // the target accepts only kind b
	int held;
	int countedAfter; // a in the target once every flight has landed
	bool itemKept;    // the object lives on (piled, or left where it fell)
	bool fullLine;
};

const LooseCase LooseCases[] = {
    // name                        zone                     cap  refuses held  after  kept   full
    {"BagCountsTheItem", Swallower::Bag, 3, false, 0, 1, false, false},
    {"FullBagStillSwallows", Swallower::Bag, 2, false, 2, 2, false, true},
    {"StorageCountsTheItem", Swallower::Storage, 0, false, 0, 1, false, false},
    {"StorageFilterStillSwallows", Swallower::Storage, 0, true, 0, 0, false, false},
    {"StackPilesTheItem", Swallower::Stack, 3, false, 1, 2, true, false},
    {"FullStackLeavesTheItem", Swallower::Stack, 1, false, 1, 1, true, true},
    {"FilteredStackLeavesTheItem", Swallower::Stack, 3, true, 0, 0, true, false},
    {"NoStackNoZone", Swallower::StackMissing, 0, false, 0, 0, true, false},
};

// A site with swallowing zones.
struct LooseSite {
	// Builds a zone at `at` and returns the storage it fills (null for the missing stack).
	Storage* MakeSwallower(Swallower kind, Vec3 at, int capacity = 3, bool filterRefuses = false) {
		Storage* target = nullptr;
		auto fill = [&](Storage& s) {
			if (filterRefuses) s.filter = {&world.b};
			target = &s;
		};
		switch (kind) {
		case Swallower::Bag: {
			auto& bag = world.Spawn("Bag", {0, 0, -30},
			                        [&](SceneObject& o) { o.AddComponent<Backpack>().capacity = capacity; });
			fill(*bag.GetComponent<Backpack>());
			world.MakeZone<BackpackTrigger>(
			    at, [&](BackpackTrigger& z) { z.backpack = HandleOf(*bag.GetComponent<Backpack>()); });
			break;
		}
		case Swallower::Storage: {
			auto& store =
			    world.Spawn("Store", {0, 0, -30}, [&](SceneObject& o) { o.AddComponent<Storage>(); });
			fill(*store.GetComponent<Storage>());
			world.MakeZone<StorageTrigger>(
			    at, [&](StorageTrigger& z) { z.storage = HandleOf(*store.GetComponent<Storage>()); });
			break;
		}
		case Swallower::Stack:
		case Swallower::StackMissing:
			zone = &world.MakeZone<StackpackTrigger>(at, [&](StackpackTrigger& z) {
				if (kind == Swallower::StackMissing) return;
				SceneObject& base = CreateObject("Pile", &z.Object().GetTransform());
				auto& stack = z.Object().AddComponent<Stackpack>();
				stack.capacity = capacity;
				stack.layout = HandleOf(base.AddComponent<Layout3D>());
				fill(stack);
			});
			break;
		}
		return target;
	}
	WorldScene world;
	StackpackTrigger* zone = nullptr; // the last stack zone made
};

class LooseItemZoneTest : public ::testing::TestWithParam<LooseCase> {
protected:
	LooseSite site;
	WorldScene& world = site.world;
};

TEST_P(LooseItemZoneTest, SwallowsWhatFallsIn) {
	const LooseCase& c = GetParam();
	Storage* target = site.MakeSwallower(c.zone, {}, c.capacity, c.filterRefuses);
	auto* stack = dynamic_cast<Stackpack*>(target);
	for (int i = 0; i < c.held; ++i) {
		if (stack)
			stack->Push(world.Item(world.a, {0, 0, -30}));
		else
			target->Put(&world.a, 1);
	}
	world.rt.RunFrames(2);
	world.rt.Log().Clear();

	const Vec3 fell{0.3f, 0.05f, -0.4f};
	Handle<Resource> item = HandleOf(world.Item(world.a, fell));
	world.rt.RunSeconds(1.0f); // in, and the half-second hop has landed

	if (target) {
		EXPECT_EQ(target->CountOf(&world.a), c.countedAfter);
	}
	EXPECT_EQ(item.IsAlive(), c.itemKept);
	EXPECT_EQ(world.rt.Log().Contains(Backpack::FullLine), c.fullLine);
	if (c.zone == Swallower::StackMissing) {
		EXPECT_FALSE(site.zone->Enabled());
	}
	if (stack) {
		EXPECT_EQ(static_cast<int>(stack->ResourceStack().size()), stack->GetTotalAmount());
		EXPECT_EQ(stack->LayoutTransform()->ChildCount(), stack->GetTotalAmount());
	}
	if (c.itemKept && c.countedAfter == c.held) { // refused: left exactly where it fell
		ASSERT_TRUE(item.IsAlive());
		EXPECT_EQ(item->GetTransform().Parent(), nullptr);
		Vec3 at = item->GetTransform().Position();
		EXPECT_NEAR(at.x, fell.x, 1e-4f);
		EXPECT_NEAR(at.y, fell.y, 1e-4f);
		EXPECT_NEAR(at.z, fell.z, 1e-4f);
	}
}

INSTANTIATE_TEST_SUITE_P(Zones, LooseItemZoneTest, ::testing::ValuesIn(LooseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where two swallowing zones overlap, both see the item arrive in the same step; it must still
// end up in one place only, or a single fallen item would be counted twice.
TEST(LooseItemOverlapTest, AnItemFallingWhereTwoZonesOverlapIsTakenOnce) {
	using S = Swallower;
	const std::pair<S, S> pairs[] = {{S::Bag, S::Bag},
	                                 {S::Storage, S::Storage},
	                                 {S::Stack, S::Stack},
	                                 {S::Bag, S::Stack},
	                                 {S::Stack, S::Storage}};
	for (auto [firstKind, secondKind] : pairs) {
		LooseSite site;
		WorldScene& world = site.world;
		Storage* first = site.MakeSwallower(firstKind, {});
		Storage* second = site.MakeSwallower(secondKind, {0.5f, 0, 0});
		world.rt.RunFrames(2);
		world.Item(world.a, {0.3f, 0.05f, 0});
		world.rt.RunSeconds(1.0f);
		const int pair = static_cast<int>(firstKind) * 10 + static_cast<int>(secondKind);
		EXPECT_EQ(first->CountOf(&world.a) + second->CountOf(&world.a), 1) << pair;
		for (Storage* s : {first, second})
			if (auto* stack = dynamic_cast<Stackpack*>(s)) {
				EXPECT_EQ(stack->LayoutTransform()->ChildCount(), stack->GetTotalAmount()) << pair;
				for (const Handle<Resource>& h : stack->ResourceStack())
					EXPECT_TRUE(h.IsAlive()) << pair;
			}
	}
}

} // namespace
