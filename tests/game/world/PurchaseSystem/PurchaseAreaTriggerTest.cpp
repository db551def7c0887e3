#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

struct Take {
	int moneyPerNote;
	float money;
	int count, expected;
};

TEST(NoteAmountTest, TakesTheLeastOfRateWholeMoneyAndWhatIsOwed) {
	const Take takes[] = {
	    // rate  money   owed  take
	    {5, 100.0f, 10, 5}, {5, 3.0f, 10, 3},   // short purse
	    {5, 0.7f, 10, 0},                       // a fraction sends nothing
	    {5, 100.0f, 2, 2},                      // the last note
	    {5, 100.0f, 0, 0},  {0, 100.0f, 10, 0}, // a zone with no rate takes nothing
	    {5, -3.0f, 10, 0},
	};
	for (const Take& t : takes)
		EXPECT_EQ(NoteAmount(t.moneyPerNote, t.money, t.count), t.expected) << t.money << " " << t.count;
}

// Walk in with `money`, stand still `standSteps` fixed steps, walk out, let notes land.
struct Visit {
	const char* name;
	float money;
	int price, moneyPerNote, standSteps;
	float moneyAfter;
	int priceAfter;
	bool moving; // the joystick is held the whole visit
};

const Visit Visits[] = {
    // name                       money  price rate steps money after price after moving
    {"PaysThePriceInNotes", 100.0f, 10, 4, 200, 90.0f, 0, false}, // 4+4+2
    {"SendsOnlyWholeMoney", 3.5f, 10, 1, 200, 0.5f, 7, false},
    {"NoteInTheAirStillLands", 100.0f, 10, 5, 10, 95.0f, 5, false}, // one tick
    {"PassingThroughPaysNothing", 100.0f, 10, 5, 1, 100.0f, 10, false},
    {"AMovingPlayerPaysNothing", 100.0f, 10, 5, 200, 100.0f, 10, true},
};

class PurchaseAreaTriggerTest : public testing::TestWithParam<Visit> {};

TEST_P(PurchaseAreaTriggerTest, PaysWhatTheVisitAllows) {
	const Visit& visit = GetParam();
	WorldScene world;
	SaveData::SetMoney(visit.money);
	Handle<PurchaseArea> area;
	world.Spawn("Area_Kitchen", {0, 0, 4}, [&](SceneObject& o) {
		auto& a = o.AddComponent<PurchaseArea>();
		a.startingPrice = visit.price; // before Awake
		a.moneyPerNote = visit.moneyPerNote;
		area = HandleOf(a);
	});
	world.MakeZone<PurchaseAreaTrigger>({0, 0, 0}, [&](PurchaseAreaTrigger& z) { z.purchaseArea = area; });
	Player& player = world.MakePlayer({0, 0, 0});
	if (visit.moving) {
		player.joystickController->speed = 0.0f; // pushing the stick, but staying inside the zone
		TestInput::SetStick({1, 0});
	}

	world.rt.RunFrames(visit.standSteps);
	TestInput::SetStick({0, 0});
	player.GetTransform().SetPosition({30, 0, 0});
	player.GetComponent<Rigidbody>()->MovePosition({30, 0, 0});
	world.rt.RunSeconds(1.0f);

	EXPECT_FLOAT_EQ(SaveData::Money(), visit.moneyAfter);
	if (visit.priceAfter == 0) {
		EXPECT_FALSE(area.IsAlive() && area->Object().ActiveSelf()) << "a bought area hides";
	} else {
		ASSERT_TRUE(area.IsAlive());
		EXPECT_EQ(area->Price(), visit.priceAfter);
		EXPECT_FALSE(area->IsPurchased());
	}
}

INSTANTIATE_TEST_SUITE_P(Visits, PurchaseAreaTriggerTest, testing::ValuesIn(Visits),
                         [](const auto& info) { return std::string(info.param.name); });

// The money of a note in the air has left the wallet, so the area's record already counts it as
// paid: a kill before the landing keeps it. The label drops only on the landing.
TEST(PurchaseAreaTriggerTest, TheRecordCountsMoneyInFlightAsPaid) {
	WorldScene world;
	SaveData::SetMoney(100.0f);
	Handle<PurchaseArea> area;
	world.Spawn("Area_Kitchen", {0, 0, 4}, [&](SceneObject& o) {
		auto& a = o.AddComponent<PurchaseArea>();
		a.startingPrice = 10;
		a.moneyPerNote = 5;
		area = HandleOf(a);
	});
	auto& zone = world.MakeZone<PurchaseAreaTrigger>({0, 0, 0},
	                                                 [&](PurchaseAreaTrigger& z) { z.purchaseArea = area; });
	Player& player = world.MakePlayer({0, 0, 0});
	for (int i = 0; i < 50 && zone.InFlight() == 0; ++i)
		world.rt.RunFrames(1);
	ASSERT_EQ(zone.InFlight(), 5);
	EXPECT_FLOAT_EQ(SaveData::Money(), 95.0f);
	EXPECT_EQ(area->Price(), 10);
	EXPECT_EQ(area->OnSave(), R"({"isPurchased":false,"price":5})");

	player.GetTransform().SetPosition({30, 0, 0});
	player.GetComponent<Rigidbody>()->MovePosition({30, 0, 0});
	world.rt.RunSeconds(1.0f);
	EXPECT_EQ(zone.InFlight(), 0);
	EXPECT_EQ(area->Price(), 5);
	EXPECT_EQ(area->OnSave(), R"({"isPurchased":false,"price":5})");
}

} // namespace
