#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/PurchaseSystem/BoxArea.h"
#include "game/world/PurchaseSystem/BoxAreaTrigger.h"
#include "game/world/PurchaseSystem/Purchasable.h"
#include "game/world/PurchaseSystem/PurchasableTrigger.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"
#include "game/world/PurchaseSystem/RefillArea.h"
#include "game/world/PurchaseSystem/RefillAreaTrigger.h"
#include "game/world/PurchaseSystem/ThrownNote.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

enum class Kind { Purchase, Purchasable, Box, Refill };

// One paying area of any kind, with its zone at the origin and the area 4 m away.
struct PaidArea {
	Handle<SceneObject> object;
	std::function<int()> price; // what the area still owes; valid while it lives
};

PaidArea MakeArea(WorldScene& world, Kind kind, int price, int perNote) {
	PaidArea made;
	auto spawn = [&](const char* name, auto addArea) {
		SceneObject& o = world.Spawn(name, {0, 0, 4}, addArea);
		made.object = o.GetHandle();
	};
	switch (kind) {
	case Kind::Purchase: {
		Handle<PurchaseArea> area;
		spawn("Area_Kitchen", [&](SceneObject& o) {
			auto& a = o.AddComponent<PurchaseArea>();
			a.startingPrice = price;
			a.moneyPerNote = perNote;
			area = HandleOf(a);
		});
		world.MakeZone<PurchaseAreaTrigger>({0, 0, 0},
		                                    [&](PurchaseAreaTrigger& z) { z.purchaseArea = area; });
		made.price = [area] { return area->Price(); };
		break;
	}
	case Kind::Purchasable: {
		Handle<Purchasable> area;
		spawn("Purchasable_Racks", [&](SceneObject& o) {
			auto& a = o.AddComponent<Purchasable>();
			a.startingPrice = price;
			a.moneyPerNote = perNote;
			area = HandleOf(a);
		});
		world.MakeZone<PurchasableTrigger>({0, 0, 0}, [&](PurchasableTrigger& z) { z.purchasable = area; });
		made.price = [area] { return area->Price(); };
		break;
	}
	case Kind::Box: {
		Handle<BoxArea> area;
		spawn("BoxArea", [&](SceneObject& o) {
			auto& a = o.AddComponent<BoxArea>();
			a.price = price;
			area = HandleOf(a);
		});
		world.MakeZone<BoxAreaTrigger>({0, 0, 0}, [&](BoxAreaTrigger& z) { z.boxArea = area; });
		made.price = [area] { return area->Price(); };
		break;
	}
	case Kind::Refill: {
		Handle<RefillArea> area;
		spawn("RefillArea", [&](SceneObject& o) {
			auto& a = o.AddComponent<RefillArea>();
			a.price = price;
			area = HandleOf(a);
		});
		world.MakeZone<RefillAreaTrigger>({0, 0, 0}, [&](RefillAreaTrigger& z) { z.refillArea = area; });
		made.price = [area] { return area->Price(); };
		break;
	}
	}
	return made;
}

int NotesInFlight() {
	return static_cast<int>(FindObjectsOfType<ThrownNote>().size());
}

void WalkAway(Player& player) {
	player.GetTransform().SetPosition({30, 0, 0});
	if (auto* body = player.GetComponent<Rigidbody>()) body->MovePosition({30, 0, 0});
}

// What happens to the notes still in the air once the player has walked off.
enum class Upset { None, AreaDestroyed, SceneReload, FlightsKilled };

struct Case {
	Kind kind;
	Upset upset;
};

std::string KindName(Kind k) {
	const char* names[] = {"PurchaseArea", "Purchasable", "BoxArea", "RefillArea"};
	return names[static_cast<int>(k)];
}
std::string UpsetName(Upset u) {
	const char* names[] = {"PlayerLeaves", "AreaDestroyed", "SceneReload", "FlightsKilled"};
	return names[static_cast<int>(u)];
}
std::string CaseName(const Case& c) {
	return KindName(c.kind) + "_" + UpsetName(c.upset);
}
void PrintTo(const Case& c, std::ostream* os) {
	*os << CaseName(c);
}

class MoneyConservationTest : public testing::TestWithParam<Case> {};

// Every money the zones take from the store ends up in the area or back in the store: the
// money left plus what the area was credited is always the money the player came with.
TEST_P(MoneyConservationTest, MoneyDebitedEqualsMoneyCredited) {
	const Case c = GetParam();
	WorldScene world;
	const int start = 50;
	SaveData::SetMoney(100.0f);
	PaidArea area = MakeArea(world, c.kind, start, 5);
	Player& player = world.MakePlayer({0, 0, 0});

	world.rt.RunFrames(20); // several ticks: one note has landed, others are in the air
	WalkAway(player);
	ASSERT_GT(NotesInFlight(), 0) << "the upset must meet notes in flight";
	ASSERT_LT(area.price(), start) << "at least one note has landed";
	const int creditedBefore = start - area.price();

	switch (c.upset) {
	case Upset::None:
		break;
	case Upset::AreaDestroyed:
		Destroy(area.object);
		break;
	case Upset::SceneReload:
		world.rt.Build([](SceneBuildContext&) {});
		break;
	case Upset::FlightsKilled:
		Tw::KillAll();
		break;
	}
	world.rt.RunSeconds(1.0f);

	const bool areaLives = area.object.IsAlive();
	const int credited = areaLives ? start - area.price() : creditedBefore;
	EXPECT_FLOAT_EQ(SaveData::Money() + static_cast<float>(credited), 100.0f);
	EXPECT_EQ(NotesInFlight(), 0);
	if (c.upset == Upset::None) {
		EXPECT_GT(credited, creditedBefore) << "notes in the air still land after the player left";
	}
	if (c.upset == Upset::FlightsKilled) {
		EXPECT_EQ(credited, creditedBefore) << "a killed note leaves the area unchanged";
	}
}

std::vector<Case> AllCases() {
	std::vector<Case> cases;
	for (Kind k : {Kind::Purchase, Kind::Purchasable, Kind::Box, Kind::Refill})
		for (Upset u : {Upset::None, Upset::AreaDestroyed, Upset::SceneReload, Upset::FlightsKilled})
			cases.push_back({k, u});
	return cases;
}

INSTANTIATE_TEST_SUITE_P(PayingPaths, MoneyConservationTest, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return CaseName(info.param); });

// The one-money zones take what they send at the tick, so a short purse sends exactly what it
// holds: no note lands on an empty store.
TEST(OneMoneyZoneTest, ShortPurseSendsExactlyWhatItHolds) {
	for (Kind kind : {Kind::Box, Kind::Refill}) {
		WorldScene world;
		SaveData::SetMoney(2.0f);
		PaidArea area = MakeArea(world, kind, 5, 1);
		world.MakePlayer({0, 0, 0});
		world.rt.RunSeconds(3.0f);
		EXPECT_FLOAT_EQ(SaveData::Money(), 0.0f) << KindName(kind);
		EXPECT_EQ(area.price(), 3) << KindName(kind);
	}
}

// A box area paid in full with a template that makes no box comes straight back, price restored,
// and its zone (a child, as in the scenes) takes the restored price again.
TEST(OneMoneyZoneTest, BoxAreaWithoutABoxReopensAtOnce) {
	WorldScene world;
	SaveData::SetMoney(10.0f);
	int completions = 0;
	Handle<BoxArea> area;
	world.Spawn("BoxArea", {0, 0, 0}, [&](SceneObject& o) {
		auto& a = o.AddComponent<BoxArea>();
		a.price = 3;
		a.OnPurchaseCompleted.AddListener([&] { ++completions; });
		area = HandleOf(a);
		SceneObject& zone = CreateObject("Zone", &o.GetTransform());
		auto& box = zone.AddComponent<BoxCollider>();
		box.isTrigger = true;
		box.size = {2, 0.2f, 2};
		zone.AddComponent<BoxAreaTrigger>().boxArea = area;
	});
	world.MakePlayer({0, 0, 0});
	world.rt.RunSeconds(4.0f);
	EXPECT_EQ(completions, 3) << "paid, reopened and paid again until the money ran out";
	EXPECT_TRUE(area->Object().ActiveSelf());
	EXPECT_FLOAT_EQ(SaveData::Money() + static_cast<float>(completions * 3 + (3 - area->Price())), 10.0f);
}

} // namespace
