/*
 * Checks that a worker standing in the desk's trigger zone serves the queued guest and pays notes
 * onto a pile, but only when a room is free. The fixture wires line, pile and desk together and
 * queues one recording guest; each test then calls Prepare, places workers and runs time. Results
 * are read from the pile's children, the guest's messages, the line's count and the check-in task.
 */
#include <gtest/gtest.h>

#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/Customer.h"
#include "game/guests/DeskTrigger.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/RoomManager.h"
#include "game/world/CashSpawner.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace GuestTest;

enum class RoomState { Free, Full, Dirty, NoneOpened };

struct CheckIn {
	const char* name;
	RoomState room;
	int notes; // on the desk pile after 3.2 s in the zone
};

const CheckIn CheckIns[] = {
    {"FreeRoomPaysTenNotes", RoomState::Free, 10},
    {"FullRoomBlocks", RoomState::Full, 0},
    {"DirtyRoomBlocks", RoomState::Dirty, 0},
    {"NoRoomOpenedBlocks", RoomState::NoneOpened, 0},
};

class DeskTest : public testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext&) {});
		room = &MakeRoom(rt, {20, 0, 0}, 1, {"Bed"});
		line = Spawn(rt, "ReceptionLine", {0, 0, 0}, [](SceneObject& o) {
			       CreateObject("Line Point 0", &o.GetTransform());
			       o.AddComponent<Line>();
		       }).GetComponent<Line>();
		// Built before the desk, whose setup takes a handle to this pile's layout group.
		pile = &Spawn(rt, "DeskPile", {3, 0, 0}, [](SceneObject& o) {
			        o.AddComponent<TamrokGame::LayoutSystem::LayoutGroup3D>();
		        }).GetTransform();
		desk = Spawn(rt, "Desk", {0, 0, -3}, [&](SceneObject& o) {
			       auto& box = o.AddComponent<BoxCollider>();
			       box.isTrigger = true;
			       box.size = {2, 0.2f, 2};
			       auto& cash = o.AddComponent<CashSpawner>();
			       cash.layoutGroup3D =
			           HandleOf(*pile->GetObject().GetComponent<TamrokGame::LayoutSystem::LayoutGroup3D>());
			       cash.cashTemplate = Prefab{"Note", [](SceneObject&) {}};
			       auto& trigger = o.AddComponent<DeskTrigger>();
			       trigger.line = HandleOf(*line);
			       trigger.cashSpawner = HandleOf(cash);
		       }).GetComponent<DeskTrigger>();
		// Stands 0.2 from the line's only point from the start, because a Recorder notes MoveTo
		// without moving.
		guest = &rt.Create("Guest", {0.2f, 0, 0}).AddComponent<Recorder>();
		line->AddCustomer(guest->GetObject());
		checkIns = &AddMiniTaskChain(rt);
	}
	// Call before any worker enters. The room is listed first, two frames run, and only then is it
	// filled or dirtied. Its single place means one sleeper fills it; with NoneOpened it exists
	// but is not listed.
	void Prepare(RoomState state) {
		if (state != RoomState::NoneOpened) room->AddRoomList();
		rt.RunFrames(2);
		if (state == RoomState::Full) room->AddPrisoner(rt.Create("Sleeper").AddComponent<Customer>());
		if (state == RoomState::Dirty) room->UnCleanAllObjects();
	}
	int Notes() const { return pile->ChildCount(); }
	bool Served() const {
		for (const auto& m : guest->messages)
			if (m.kind == "SendEvent" && m.event == "ProcessingComplete") return true;
		return false;
	}

	TestRuntime rt;
	Room* room = nullptr;
	Line* line = nullptr;
	Transform* pile = nullptr;
	DeskTrigger* desk = nullptr;
	Recorder* guest = nullptr;
	MiniTaskSO* checkIns = nullptr;
};

class DeskCheckInTest : public DeskTest, public testing::WithParamInterface<CheckIn> {};

TEST_P(DeskCheckInTest, PaysTheDeskPileOnlyWithAFreeRoom) {
	Prepare(GetParam().room);
	// Drops what the guest was sent during setup, so Served judges only this run.
	guest->messages.clear();
	Worker(rt, "Player", desk->GetTransform().Position());
	rt.RunSeconds(3.2f);
	EXPECT_EQ(Notes(), GetParam().notes);
	EXPECT_EQ(Served(), GetParam().notes > 0);
	EXPECT_EQ(line->Count(), GetParam().notes > 0 ? 0 : 1);
	EXPECT_EQ(checkIns->currentCount, GetParam().notes > 0 ? 1 : 0); // a step of the check-in task
}

INSTANTIATE_TEST_SUITE_P(Rooms, DeskCheckInTest, testing::ValuesIn(CheckIns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeskTest, TimeIsKeptWhenTheWorkerLeavesAndTwoWorkersServeOnce) {
	Prepare(RoomState::Free);
	SceneObject& player = Worker(rt, "Player", desk->GetTransform().Position());
	rt.RunSeconds(2.5f);
	player.GetTransform().SetPosition({-20, 0, -20});
	rt.RunSeconds(2.0f);
	EXPECT_EQ(Notes(), 0);
	// The 2 s away neither add to the 2.5 s nor reset it.
	EXPECT_NEAR(desk->Time(), 2.5f, 0.03f);
	Worker(rt, "Receptionist", desk->GetTransform().Position());
	Worker(rt, "Visitor", desk->GetTransform().Position()); // untagged bodies add nothing
	// The kept 2.5 s plus 0.56 s makes 3.06 s, enough for one payment; 0.56 s from zero would not
	// be, since 2.5 s paid nothing above.
	rt.RunSeconds(0.56f);
	EXPECT_EQ(Notes(), 10);
	EXPECT_EQ(line->Count(), 0);
}

} // namespace
