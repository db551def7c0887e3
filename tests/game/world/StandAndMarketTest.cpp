/*
 * Checks how a stand hands out standing places and stock, and how a market chooses among its
 * trays. The stand keeps its places on a free list and a taken list, and the tests follow places
 * from one to the other. The market tests build trays with chosen filters and stock, hand them to
 * a market, then change the trays and ask again, so the choice has to reflect their present state.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/world/MachineSystem/Market.h"
#include "game/world/MachineSystem/Stand.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

class StandTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The places are made before the stand, whose setup callback stores handles to them.
		for (int i = 0; i < 3; ++i)
			spots.push_back(&world.rt.Create("Spot" + std::to_string(i)).GetTransform());
		SceneObject& o = world.Spawn("Stand", {}, [&](SceneObject& s) {
			s.AddComponent<TamrokGame::LayoutSystem::LayoutGroup3D>();
			Stand& stand = s.AddComponent<Stand>();
			stand.capacity = 3;
			stand.filters = {&world.a, &world.b};
			for (Transform* t : spots)
				stand.availablePositions.push_back(HandleOf(*t));
		});
		stand = o.GetComponent<Stand>();
	}
	// Unwraps the handles in list order, so a comparison checks the order as well as the members.
	std::vector<Transform*> Listed(const std::vector<Handle<Transform>>& list) {
		std::vector<Transform*> out;
		for (const auto& h : list)
			out.push_back(h.Get());
		return out;
	}
	WorldScene world;
	std::vector<Transform*> spots;
	Stand* stand = nullptr;
};

TEST_F(StandTest, PositionsMoveBetweenFreeAndTakenOnlyWhenTheyAreOnTheOtherList) {
	Transform* s0 = spots[0];
	Transform* s1 = spots[1];
	Transform* s2 = spots[2];
	stand->OccupyPosition(*s1);
	stand->OccupyPosition(*s1); // already taken
	stand->FreePosition(*s0);   // never taken
	EXPECT_EQ(Listed(stand->availablePositions), (std::vector<Transform*>{s0, s2}));
	EXPECT_EQ(Listed(stand->occupiedPositions), (std::vector<Transform*>{s1}));
	stand->OccupyPosition(*s0);
	stand->FreePosition(*s1); // freed places queue up at the end
	EXPECT_EQ(Listed(stand->availablePositions), (std::vector<Transform*>{s2, s1}));
	EXPECT_EQ(Listed(stand->occupiedPositions), (std::vector<Transform*>{s0}));

	stand->OccupyPosition(*s2);
	// Drawing does not reserve a place: s1 comes back on each draw until OccupyPosition takes it
	// off the free list.
	for (int i = 0; i < 20; ++i)
		EXPECT_EQ(stand->GetRandomPosition(), s1); // the only free one
	stand->OccupyPosition(*s1);
	EXPECT_EQ(stand->GetRandomPosition(), nullptr);
}

TEST_F(StandTest, TagsItselfAtItsFirstFrameAndFillsAWholeCapacityMore) {
	world.rt.RunFrames(1);
	EXPECT_EQ(stand->Object().Tag(), Stand::StandTag);
	stand->AddItem(world.Item(world.a));
	// Filling adds a full capacity on top of what is held, 1 + 3 = 4, rather than topping up to 3.
	stand->FillWithCollectable();
	EXPECT_EQ(stand->Count(), 4); // a restored count is trusted over the capacity
	EXPECT_EQ(stand->LayoutTransform().ChildCount(), 4);
	for (const Handle<Resource>& h : stand->Resources())
		EXPECT_TRUE(h->data == &world.a || h->data == &world.b);
}

class MarketTest : public ::testing::Test {
protected:
	Market& MakeMarket(std::vector<Tray*> trays) {
		SceneObject& o = world.Spawn("Market", {}, [&](SceneObject& m) {
			Market& market = m.AddComponent<Market>();
			for (Tray* t : trays)
				market.trays.push_back(HandleOf(*t));
		});
		return *o.GetComponent<Market>();
	}
	// Stock is of the tray's first filter kind, or C when the filter list is empty, which stands
	// for accepting any kind. The list is read back from the tray because the parameter has been
	// moved from.
	Tray& Shelf(std::vector<const ResourceSO*> filters, int held) {
		Tray& tray = world.MakeTray({}, 4, std::move(filters));
		for (int i = 0; i < held; ++i)
			tray.AddItem(world.Item(tray.filters.empty() ? world.c : *tray.filters[0]));
		return tray;
	}
	WorldScene world;
};

TEST_F(MarketTest, TrayByFilterPrefersAStockedTrayThenAnyAcceptingOne) {
	Tray& emptyA = Shelf({&world.a}, 0);
	Tray& stockedB = Shelf({&world.b}, 1);
	Tray& stockedA = Shelf({&world.a}, 2);
	Tray& emptyAny = Shelf({}, 0);
	// The order matters: emptyA comes before stockedA, so returning stockedA for A shows that
	// stock outranks position. No tray holds C, and only the unfiltered one accepts it.
	Market& market = MakeMarket({&emptyA, &stockedB, &stockedA, &emptyAny});
	struct Case {
		const ResourceSO* kind;
		Tray* expected;
	};
	for (Case c : {Case{&world.a, &stockedA}, Case{&world.b, &stockedB}, Case{&world.c, &emptyAny}})
		EXPECT_EQ(market.GetTrayByFilter(c.kind), c.expected) << c.kind->id;
	// Popping hands the item to the caller, who destroys it here. Two pops empty stockedA, leaving
	// position to decide.
	Destroy(stockedA.PopItem()->Object());
	Destroy(stockedA.PopItem()->Object());
	EXPECT_EQ(market.GetTrayByFilter(&world.a), &emptyA); // none stocked: the first accepting
	// Clearing makes the market forget its trays, while the tray objects themselves stay alive and
	// enabled.
	market.ClearTrays();
	EXPECT_EQ(market.GetTrayByFilter(&world.a), nullptr);
	EXPECT_EQ(emptyA.Count(), 0);
	EXPECT_TRUE(emptyA.IsActiveAndEnabled());
}

TEST_F(MarketTest, RandomTrayDrawsOnlyActiveAndEnabledTrays) {
	Tray& hidden = Shelf({}, 0);
	Tray& disabled = Shelf({}, 0);
	Tray& live1 = Shelf({}, 0);
	Tray& live2 = Shelf({}, 0);
	Market& market = MakeMarket({&hidden, &disabled, &live1, &live2});
	// One tray is ruled out through its object and the other through its component, both after the
	// market was built, so the test has to happen at the draw.
	hidden.Object().SetActive(false);
	disabled.SetEnabled(false);
	std::set<Tray*> drawn;
	// Forty draws make it very unlikely that an even choice between two trays misses one, which
	// the set comparison would report as a failure.
	for (int i = 0; i < 40; ++i)
		drawn.insert(market.GetRandomTray());
	EXPECT_EQ(drawn, (std::set<Tray*>{&live1, &live2}));
	live1.SetEnabled(false);
	live2.Object().SetActive(false);
	EXPECT_EQ(market.GetRandomTray(), nullptr);
}

} // namespace
