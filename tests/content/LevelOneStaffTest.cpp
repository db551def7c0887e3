// Level 1 with the staff room bought. The receptionist and the cleaner are hired for money at their
// zones; with the player standing away, guests are checked in by the receptionist alone and the
// cleaner cleans the trailers, until the receptionist's shift ends and it walks back to its idle
// point. A relaunch in the middle of a shift resumes the worker with the time it had left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/common/Offers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Room.h"
#include "game/guests/Staff/Staff.h"
#include "game/progression/Ads/Offers.h"
#include "game/progression/Ads/RVTimer.h"
#include "game/progression/Ads/RVTimerManager.h"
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
		if (button->buttonCostType == ButtonCostType::Money) button->parts.claimButton.Get()->onClick.Invoke();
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
	EXPECT_LT(Distance(receptionist.GetTransform().Position(), game.Find("Desk")->GetTransform().Position()), 1.0f);

	// The shift ends: back to the idle point, the zone shown again, and no more check-ins.
	EXPECT_TRUE(game.RunUntil([&] { return !receptionist.active; }, 10.0f));
	EXPECT_TRUE(game.RunUntil([&] { return game.Shown("Hire_Receptionist"); }, 30.0f));
	EXPECT_LT(Distance(receptionist.GetTransform().Position(), receptionist.idlePoint.Get()->Position()), 0.5f);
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
	EXPECT_LT(Distance(receptionist.GetTransform().Position(), again.Find("Desk")->GetTransform().Position()), 1.0f);
	ExpectNoUnexpectedLines(again);
}

} // namespace
