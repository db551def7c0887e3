// Level 1 with the staff room bought. The receptionist and the cleaner are hired for money at their
// zones; with the player standing away, guests are checked in by the receptionist alone and the
// cleaner cleans the trailers, until the receptionist's shift ends and it walks back to its idle
// point. A relaunch in the middle of a shift resumes the worker with the time it had left. The
// janitor stocks the baths, the chef takes the counter, and the site's offers pay and boost.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/common/Offers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Room.h"
#include "game/guests/Staff/Chef.h"
#include "game/guests/Staff/Staff.h"
#include "game/progression/Ads/Offers.h"
#include "game/progression/Ads/RVAreaActivator.h"
#include "game/progression/Ads/RVTimer.h"
#include "game/progression/Ads/RVTimerManager.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr int ThroughTheStaffRoom = 8;
constexpr Vec3 Away{0, 0, -14};
constexpr float Shift = 180.0f; // staff_receptionist

void OpenThroughTheStaffRoom(Launch& game, float money) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, ThroughTheStaffRoom);
	SaveData::SetMoney(money);
	game.LoadTrailerPark();
}

Staff& Worker(Launch& game, const char* name) {
	return *game.FindAny(name)->GetComponent<Staff>();
}

// Stands in the worker's hire zone until its pop-up shows and pays with money, as a tap would.
void HireForMoney(Launch& game, const std::string& staffName) {
	SceneObject* zone = game.Find("Hire_" + staffName);
	ASSERT_NE(zone, nullptr);
	game.Teleport(zone->GetTransform().Position());
	SceneObject* screen = game.FindAny(Content::StaffScreenName(staffName) + "Screen");
	ASSERT_NE(screen, nullptr);
	ASSERT_TRUE(game.RunUntil([&] { return screen->ActiveInHierarchy(); }, 1.0f));
	for (RV_StaffButton* button : screen->GetComponentsInChildren<RV_StaffButton>())
		if (button->buttonCostType == ButtonCostType::Money)
			button->parts.claimButton.Get()->onClick.Invoke();
	EXPECT_FALSE(screen->ActiveSelf());
}

int NotesOnTheDesk(Launch& game) {
	return game.Find("DeskPile")->GetTransform().ChildCount();
}

std::vector<CleanableObject*> RoomCleanables(Launch& game) {
	std::vector<CleanableObject*> all;
	for (const char* name : {"Trailer_1", "Trailer_2", "Trailer_3"})
		for (const auto& c : game.Find(name)->GetComponent<Room>()->Cleanables())
			if (c.Get()) all.push_back(c.Get());
	return all;
}

TEST(LevelOneStaffTest, HiredWorkersCheckInAndCleanAloneUntilTheShiftEnds) {
	Launch game("");
	OpenThroughTheStaffRoom(game, 1000);
	for (const char* name : {"Hire_Receptionist", "Hire_Cleaner", "Hire_Janitor", "Hire_Chef"})
		EXPECT_TRUE(game.Shown(name)) << name;
	HireForMoney(game, "Receptionist");
	HireForMoney(game, "Cleaner");
	EXPECT_EQ(SaveData::Money(), 300.0f);
	Staff& receptionist = Worker(game, "Receptionist");
	EXPECT_TRUE(receptionist.active);
	EXPECT_FALSE(game.Shown("Hire_Receptionist"));
	EXPECT_EQ(RVTimerManager::Instance().rvTimers.size(), 2u);
	game.Teleport(Away);

	// The desk's pile grows only by the receptionist's check-ins; the trailers are cleaned by the
	// cleaner, since nobody else comes near them.
	const int before = NotesOnTheDesk(game);
	std::vector<CleanableObject*> cleanables = RoomCleanables(game);
	std::vector<bool> wasDirty(cleanables.size(), false);
	int cleaned = 0;
	for (float t = 0; t < Shift - 5; t += 1.0f) {
		game.Run(1.0f);
		for (size_t i = 0; i < cleanables.size(); ++i) {
			const bool dirty = !cleanables[i]->IsCleaned();
			if (wasDirty[i] && !dirty) ++cleaned;
			wasDirty[i] = dirty;
		}
	}
	const int checkedIn = (NotesOnTheDesk(game) - before) / 10;
	EXPECT_GE(checkedIn, 4);
	EXPECT_GE(cleaned, 1);
	EXPECT_LT(Distance(receptionist.GetTransform().Position(), game.Find("Desk")->GetTransform().Position()),
	          1.0f);

	// The shift ends: back to the idle point, the zone shown again, and no more check-ins.
	EXPECT_TRUE(game.RunUntil([&] { return !receptionist.active; }, 10.0f));
	EXPECT_TRUE(game.RunUntil([&] { return game.Shown("Hire_Receptionist"); }, 30.0f));
	EXPECT_LT(Distance(receptionist.GetTransform().Position(), receptionist.idlePoint.Get()->Position()),
	          0.5f);
	const int atTheEnd = NotesOnTheDesk(game);
	game.Run(20.0f);
	EXPECT_EQ(NotesOnTheDesk(game), atTheEnd);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneStaffTest, ARelaunchMidShiftResumesTheWorkerWithItsRemainingTime) {
	TempDataDir data;
	{
		Launch game(data.Path());
		OpenThroughTheStaffRoom(game, 500);
		HireForMoney(game, "Receptionist");
		game.Teleport(Away);
		game.Run(60.0f);
		ExpectNoUnexpectedLines(game);
	}
	Launch again(data.Path());
	again.LoadTrailerPark();
	again.Run(0.1f); // the staff room is shown as the chain opens, its workers wake a frame later
	Staff& receptionist = Worker(again, "Receptionist");
	EXPECT_TRUE(receptionist.active);
	EXPECT_NEAR(receptionist.remainingTime, Shift - 60.0f, 1.5f);
	EXPECT_FALSE(again.Shown("Hire_Receptionist"));
	ASSERT_EQ(RVTimerManager::Instance().rvTimers.size(), 1u);
	EXPECT_NEAR(RVTimerManager::Instance().rvTimers[0].Get()->time, Shift - 60.0f, 1.5f);
	// It goes back to work at the desk.
	again.Run(15.0f);
	EXPECT_LT(Distance(receptionist.GetTransform().Position(), again.Find("Desk")->GetTransform().Position()),
	          1.0f);
	ExpectNoUnexpectedLines(again);
}

// The janitor fetches towels from the shelf and lays one in each bath; the chef walks onto the
// counter's zone.
TEST(LevelOneStaffTest, TheJanitorStocksTheBathsAndTheChefTakesTheCounter) {
	Launch game("");
	OpenThroughTheStaffRoom(game, 900);
	std::vector<Bath*> baths;
	for (const auto& b : game.Find("Bathhouse")->GetComponent<Bathroom>()->baths)
		baths.push_back(b.Get());
	ASSERT_FALSE(baths.empty());
	for (Bath* b : baths)
		b->hasTowel = false; // used up by the guests before
	HireForMoney(game, "Janitor");
	HireForMoney(game, "Chef");
	game.Teleport(Away);
	SceneObject* chef = game.FindAny("Chef");
	Transform* counter = game.Find("FoodTruck")->GetTransform().Find("CounterZone");
	game.Run(Chef::WalkSeconds + 0.5f);
	EXPECT_LT(Distance(chef->GetTransform().Position(), counter->Position()), 0.3f);
	EXPECT_EQ(game.Rt().Log().CountContaining("Chef Arrived"), 1);
	EXPECT_TRUE(game.RunUntil(
	    [&] { return std::all_of(baths.begin(), baths.end(), [](Bath* b) { return b->hasTowel; }); }, 60.0f));
	ExpectNoUnexpectedLines(game);
}

// The chef walks back from the counter by its own tween when let go; its zone waits for it.
TEST(LevelOneStaffTest, TheChefsZoneReturnsOnlyOnceTheChefIsBack) {
	Launch game("");
	OpenThroughTheStaffRoom(game, 900);
	HireForMoney(game, "Chef");
	game.Teleport(Away);
	game.Run(Chef::WalkSeconds + 0.5f);
	Staff& chef = Worker(game, "Chef");
	const Vec3 idle = game.Find("ChefIdlePoint")->GetTransform().Position();
	chef.Deactivate();
	game.Run(Chef::WalkSeconds - 0.5f);
	EXPECT_FALSE(game.Shown("Hire_Chef"));
	EXPECT_TRUE(game.RunUntil([&] { return game.Shown("Hire_Chef"); }, 1.5f));
	EXPECT_LT(Distance(chef.GetTransform().Position(), idle), Staff::ArriveDistance);
	ExpectNoUnexpectedLines(game);
}

// With the security office bought, the cameraman is hired at the office's own zone and walks to
// the chair it films from, and stays there.
TEST(LevelOneStaffTest, TheCameramanIsHiredInTheSecurityOfficeAndFilmsFromItsChair) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 12); // through the security office
	SaveData::SetMoney(1500);
	game.LoadTrailerPark();
	SceneObject* office = game.Find("SecurityOffice");
	ASSERT_NE(office, nullptr);
	SceneObject* zone = game.Find("Hire_Cameraman");
	ASSERT_NE(zone, nullptr);
	EXPECT_TRUE(zone->GetTransform().IsChildOf(office->GetTransform()));
	HireForMoney(game, "Cameraman");
	EXPECT_EQ(SaveData::Money(), 500.0f);
	game.Teleport(Away);
	SceneObject* cameraman = game.FindAny("Cameraman");
	const Vec3 chair = office->GetTransform().Find("CameramanIdlePoint")->Position();
	EXPECT_TRUE(game.RunUntil(
	    [&] {
		    return Distance(cameraman->GetTransform().Position(), chair) < Cameraman::ArriveDistance + 0.1f;
	    },
	    20.0f));
	game.Run(30.0f);
	EXPECT_LT(Distance(cameraman->GetTransform().Position(), chair), Cameraman::ArriveDistance + 0.1f);
	ExpectNoUnexpectedLines(game);
}

// The offers as the site brings them out: the money offer pays its sum, the speed offer makes the
// player walk faster for a minute with its countdown on the HUD.
TEST(LevelOneStaffTest, TheMoneyOfferPaysAndTheSpeedOfferBoostsThePlayer) {
	Launch game("");
	OpenThroughTheStaffRoom(game, 0);
	auto& activator = *game.Find("RVAreaActivator")->GetComponent<RVAreaActivator>();
	SceneObject* money = activator.areas[0].area.Get();
	SceneObject* speed = activator.areas[1].area.Get();
	EXPECT_FALSE(money->ActiveSelf());
	game.Run(60.5f);
	ASSERT_TRUE(money->ActiveSelf());
	const float before = SaveData::Money();
	game.Teleport(money->GetTransform().Position());
	SceneObject* moneyScreen = game.FindAny("MoneyOfferScreen");
	ASSERT_TRUE(game.RunUntil([&] { return moneyScreen->ActiveInHierarchy(); }, 1.0f));
	RV_MoneyOffer& offer = *moneyScreen->GetComponent<RV_MoneyOffer>();
	EXPECT_EQ(offer.money, RV_MoneyOffer::Amount(ThroughTheStaffRoom, 1));
	offer.parts.claimButton.Get()->onClick.Invoke();
	EXPECT_FALSE(money->ActiveSelf());
	game.Teleport(Away);
	EXPECT_TRUE(
	    game.RunUntil([&] { return SaveData::Money() >= before + static_cast<float>(offer.money); }, 5.0f));

	ASSERT_TRUE(game.RunUntil([&] { return speed->ActiveSelf(); }, 70.0f));
	game.Teleport(speed->GetTransform().Position());
	SceneObject* speedScreen = game.FindAny("SpeedUpScreen");
	ASSERT_TRUE(game.RunUntil([&] { return speedScreen->ActiveInHierarchy(); }, 1.0f));
	speedScreen->GetComponent<RV_SpeedUp>()->parts.claimButton.Get()->onClick.Invoke();
	JoystickController& mover = *game.ThePlayer().GetComponent<JoystickController>();
	EXPECT_EQ(mover.boostMultiplier, 1.5f);
	ASSERT_EQ(RVTimerManager::Instance().rvTimers.size(), 1u);
	EXPECT_EQ(RVTimerManager::Instance().rvTimers[0].Get()->time, 60.0f);
	game.Run(59.0f);
	EXPECT_EQ(mover.boostMultiplier, 1.5f);
	game.Run(1.5f);
	EXPECT_EQ(mover.boostMultiplier, 1.0f);
	EXPECT_TRUE(RVTimerManager::Instance().rvTimers.empty());
	ExpectNoUnexpectedLines(game);
}

} // namespace
