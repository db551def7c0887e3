// Level 1 across a relaunch on the same data folder: what the player left lying, carried, bagged,
// counted and half paid is there again. Also the player's own paying notes, which must never count
// as money picked up, its Work Speed on cleaning, and the mini-task chain once an area is bought
// whose station is not built.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/save/ISaveable.h"
#include "engine/save/SaveSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/CafeteriaSystem/Chair.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Room.h"
#include "game/guests/RoomManager.h"
#include "game/guests/Toilet.h"
#include "game/presentation/Rig/TransformController.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"
#include "game/world/CashSpawner.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

const ResourceSO* Kind(std::string_view id) {
	return Assets<ResourceSO>::Get(id);
}

void Carry(Launch& game, std::string_view id, int count) {
	Stackpack& stack = *game.ThePlayer().stackpack.Get();
	for (int i = 0; i < count; ++i) {
		SceneObject* item = Instantiate(Kind(id)->model3D, game.PlayerPosition(), Quat::Identity()).Get();
		ASSERT_TRUE(item && stack.Push(*item->GetComponent<Resource>())) << id << " " << i;
	}
	stack.RebuildLayout();
}

int PileNotes(Launch& game) {
	return game.FindAny("DeskPile")->GetTransform().ChildCount();
}

struct RelaunchCase {
	const char* name;
	std::function<void()> before;         // the store before the first launch
	std::function<void(Launch&)> arrange; // in the first launch, once it runs
	std::function<void(Launch&)> check;   // in the second, once the chain has restored too
};

const RelaunchCase RelaunchCases[] = {
    {"DeskPileNotes", [] {},
     [](Launch& game) {
	     game.FindAny("Desk")->GetComponent<CashSpawner>()->CreateCash(7);
	     game.Run(0.5f);
	     ASSERT_EQ(PileNotes(game), 7);
     },
     [](Launch& game) {
	     EXPECT_EQ(PileNotes(game), 7);
	     EXPECT_EQ(game.LooseNotes().size(), 7u); // and still there to collect
     }},
    // Hands at level 3 carry five: the whole mixed stack comes back, one object per item.
    {"CarriedStackOfAnUpgradedPlayer", [] { SaveData::SetUpgradeLevel("stack_capacity", 3); },
     [](Launch& game) {
	     Carry(game, "towel", 3);
	     Carry(game, "toilet_paper", 2);
     },
     [](Launch& game) {
	     Stackpack& stack = *game.ThePlayer().stackpack.Get();
	     EXPECT_EQ(stack.capacity, 5);
	     EXPECT_EQ(stack.CountOf(Kind("towel")), 3);
	     EXPECT_EQ(stack.CountOf(Kind("toilet_paper")), 2);
	     EXPECT_EQ(stack.ResourceStack().size(), 5u);
	     EXPECT_EQ(stack.LayoutTransform()->ChildCount(), 5);
     }},
    {"Bag", [] {},
     [](Launch& game) {
	     Backpack& bag = *game.ThePlayer().backpack.Get();
	     bag.Put(Kind("groceries"), 2);
	     bag.Put(Kind("fabric"), 1);
     },
     [](Launch& game) {
	     Backpack& bag = *game.ThePlayer().backpack.Get();
	     EXPECT_EQ(bag.CountOf(Kind("groceries")), 2);
	     EXPECT_EQ(bag.CountOf(Kind("fabric")), 1);
	     EXPECT_EQ(bag.GetTotalAmount(), 3);
     }},
    {"MiniTaskChain", [] {},
     [](Launch&) {
	     MiniTaskSystem::Instance().IncreaseStep("TakeInCustomer");
	     MiniTaskSystem::Instance().IncreaseStep("TakeInCustomer");
     },
     [](Launch&) {
	     MiniTask* active = MiniTaskSystem::Instance().ActiveMiniTask();
	     ASSERT_TRUE(active && active->miniTaskSO);
	     EXPECT_EQ(active->miniTaskSO->name, "mt_checkin_3");
	     EXPECT_EQ(active->miniTaskSO->currentCount, 2);
	     EXPECT_EQ(MiniTaskSystem::Instance().Index(), 0);
     }},
    // 50 of trailer 2's 120 paid by standing in its zone; the rest is owed after the relaunch.
    {"PartlyPaidArea", [] { SaveData::SetMoney(50.0f); },
     [](Launch& game) {
	     PurchaseArea& area = game.Area("Area_Trailer_2");
	     game.Teleport(area.GetTransform().Position());
	     ASSERT_TRUE(game.RunUntil([&] { return area.Price() == 70; }, 10.0f)) << area.Price();
	     game.Teleport({0, 0, -14});
     },
     [](Launch& game) {
	     EXPECT_EQ(game.Area("Area_Trailer_2").Price(), 70);
	     EXPECT_FALSE(game.Area("Area_Trailer_2").IsPurchased());
	     EXPECT_FLOAT_EQ(SaveData::Money(), 0.0f);
     }},
    // Through the bathhouse: a towel in the first bath and paper in the first toilet stay laid, the
    // second of each still waits with its zone shown.
    {"TowelAndPaperLaid", [] { SaveData::SetInt(PurchaseManager::IndexKey, 7); },
     [](Launch& game) {
	     game.Run(1.2f);
	     Bath& bath = *game.Find("Bathhouse")->GetComponent<Bathroom>()->baths[0];
	     bath.AddTowel();
	     Toilet& toilet = *game.Find("Toilet_1")->GetComponent<Toilet>();
	     toilet.AddToiletPaper();
	     game.Run(0.6f);
     },
     [](Launch& game) {
	     const Bathroom& bathroom = *game.Find("Bathhouse")->GetComponent<Bathroom>();
	     const Bath& laid = *bathroom.baths[0];
	     EXPECT_TRUE(laid.IsAvailable());
	     EXPECT_FALSE(laid.towelCollider->Enabled());
	     EXPECT_FALSE(laid.interactionArea->GetObject().ActiveSelf());
	     EXPECT_EQ(laid.towel->GetTransform().LocalScale(), laid.towelScale);
	     EXPECT_NE(laid.towelScale, Vec3::Zero());
	     const Bath& empty = *bathroom.baths[1];
	     EXPECT_FALSE(empty.HasTowel());
	     EXPECT_TRUE(empty.towelCollider->Enabled());
	     EXPECT_EQ(empty.towel->GetTransform().LocalScale(), Vec3::Zero());
	     const Toilet& supplied = *game.Find("Toilet_1")->GetComponent<Toilet>();
	     EXPECT_TRUE(supplied.IsAvailable());
	     EXPECT_FALSE(supplied.towelCollider->Enabled());
	     EXPECT_FALSE(supplied.interactionArea->GetObject().ActiveSelf());
	     const Toilet& waiting = *game.Find("Toilet_2")->GetComponent<Toilet>();
	     EXPECT_FALSE(waiting.HasToiletPaper());
	     EXPECT_TRUE(waiting.towelCollider->Enabled());
	     // Laying them was counted once, in the first launch.
	     for (const MiniTask& task : MiniTaskSystem::Instance().miniTasks)
		     if (task.miniTaskSO && task.miniTaskSO->taskName == Toilet::PlaceToiletPaperStep) {
			     EXPECT_LE(task.miniTaskSO->currentCount, 1);
		     }
     }},
};

class LevelOneRelaunchTest : public testing::TestWithParam<RelaunchCase> {};

TEST_P(LevelOneRelaunchTest, WhatThePlayerLeftIsThereAgain) {
	const RelaunchCase& c = GetParam();
	TempDataDir data;
	ASSERT_FALSE(data.Path().empty());
	{
		Launch game(data.Path());
		SaveData::SetIsTutorialFinished(true);
		SaveData::SetInt(PurchaseManager::IndexKey, 1); // the reception and trailer 1 bought
		c.before();
		game.LoadTrailerPark();
		game.Run(0.2f);
		c.arrange(game);
		ExpectNoUnexpectedLines(game);
	}
	Launch again(data.Path());
	again.LoadTrailerPark();
	again.Run(1.2f); // the chain restores a second after the load
	c.check(again);
	ExpectNoUnexpectedLines(again);
}

INSTANTIATE_TEST_SUITE_P(Kept, LevelOneRelaunchTest, testing::ValuesIn(RelaunchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After the save pass of every frame: each saveable of the scene, asked afresh, says what the store
// holds on its key. The pass keeps a saveable's text while what it is made from stays the same, so
// a change it missed shows here at the frame it happened.
class RecordWatch : public RuntimeSystem {
public:
	RecordWatch() { order = 2000; } // after the save pass and the store's commit

	void Watch(const Scene& scene) {
		for (SceneObject* root : scene.RootObjects())
			WatchTree(*root);
	}
	void FrameEnd() override {
		++frames;
		for (const Watched& w : watched) {
			if (!w.component.IsAlive() || !w.saveable->OnSaveCondition()) continue;
			const std::string shown = w.saveable->OnSave();
			if (SaveSystem::GetRecord(w.key) != shown && missed.size() < 5)
				missed.push_back("frame " + std::to_string(frames) + ": " + w.key + " shows " + shown);
		}
	}

	int frames = 0;
	size_t Count() const { return watched.size(); }
	std::vector<std::string> missed;

private:
	void WatchTree(SceneObject& o) {
		for (const auto& c : o.Components())
			if (auto* saveable = dynamic_cast<ISaveable*>(c.get()); saveable && c->IsAlive())
				if (std::string key = SaveSystem::RecordKey(*c); !key.empty())
					watched.push_back({HandleOf(*c), saveable, std::move(key)});
		for (Transform* child : o.GetTransform().Children())
			WatchTree(child->GetObject());
	}

	struct Watched {
		Handle<Component> component;
		ISaveable* saveable;
		std::string key;
	};
	std::vector<Watched> watched;
};

TEST_P(LevelOneRelaunchTest, EveryRecordIsWhatItsSaveableShowsAtEachFrameEnd) {
	const RelaunchCase& c = GetParam();
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 1);
	c.before();
	game.LoadTrailerPark();
	RecordWatch& watch = game.Get().Get<RecordWatch>();
	watch.Watch(game.Get().ActiveScene());
	EXPECT_GT(watch.Count(), 30u);
	game.Run(0.2f);
	c.arrange(game);
	game.Run(1.0f);
	EXPECT_GE(watch.frames, 60);
	EXPECT_EQ(watch.missed, std::vector<std::string>{});
	ExpectNoUnexpectedLines(game);
}

// What guests leave dirty at the bathhouse, the toilets and the food truck: the first bath, toilet
// and chair, each with its stains' name.
struct LeftDirty {
	Bath& bath;
	Toilet& toilet;
	Chair& chair;
	explicit LeftDirty(Launch& game)
	    : bath(*game.Find("Bathhouse")->GetComponent<Bathroom>()->baths[0]),
	      toilet(*game.Find("Toilet_1")->GetComponent<Toilet>()),
	      chair(*game.Find("Chair_1")->GetComponent<Chair>()) {}
	struct Place {
		const char* name;
		CleanableObject& dirt;
		const char* stains;
	};
	std::vector<Place> Places() const {
		return {{"bath", *bath.cleanableObject, "Stain"},
		        {"toilet", *toilet.cleanableObject, "Stains"},
		        {"chair", *chair.cleanableObject, "Stain"}};
	}
};

void ExpectDirty(const LeftDirty& left, bool dirty) {
	for (const auto& place : left.Places()) {
		SCOPED_TRACE(place.name);
		EXPECT_EQ(place.dirt.IsCleaned(), !dirty);
		EXPECT_EQ(place.dirt.GetTransform().Find(place.stains)->GetObject().ActiveSelf(), dirty);
	}
}

Launch& OpenedThroughTheFoodTruck(Launch& game) {
	game.LoadTrailerPark();
	game.Run(1.2f); // the chain restores a second after the load
	return game;
}

// A bath, a toilet and a table place left dirty are dirty again after a relaunch, with their stains
// and cleaning zones, and take no guest; cleaned, they stay clean over the next one.
TEST(LevelOneDirtTest, PlacesLeftDirtyAreDirtyAgainUntilCleaned) {
	TempDataDir data;
	ASSERT_FALSE(data.Path().empty());
	{
		Launch game(data.Path());
		SaveData::SetIsTutorialFinished(true);
		SaveData::SetInt(PurchaseManager::IndexKey, 7);
		LeftDirty left(OpenedThroughTheFoodTruck(game));
		left.bath.dirtDraw = [] { return 0; };
		left.bath.AddTowel();
		left.bath.StopBathing();
		left.toilet.AddToiletPaper();
		left.toilet.AddPrisoner(game.ThePlayer().GetObject());
		left.toilet.StopUsing(0);
		left.toilet.RemovePrisoner();
		left.chair.RemoveCustomer();
		game.Run(0.5f);
		ExpectNoUnexpectedLines(game);
	}
	{
		Launch game(data.Path());
		LeftDirty left(OpenedThroughTheFoodTruck(game));
		ExpectDirty(left, true);
		EXPECT_FALSE(left.bath.towelCollider->Enabled()); // the towel waits for the cleaning
		EXPECT_TRUE(left.toilet.HasToiletPaper());
		EXPECT_FALSE(left.toilet.IsAvailable());
		EXPECT_FALSE(left.chair.IsAvailable());
		// Cleaned by standing in each zone, as a player does: the zones are there to be stood in.
		for (const auto& place : left.Places()) {
			SCOPED_TRACE(place.name);
			const Vec3 zone = place.dirt.cleanObjectTrigger->GetTransform().Position();
			game.Teleport({zone.x, 0, zone.z});
			EXPECT_TRUE(game.RunUntil([&] { return place.dirt.IsCleaned(); }, 3.0f));
		}
		game.Teleport({0, 0, -14});
		game.Run(0.5f);
		EXPECT_TRUE(left.bath.towelCollider->Enabled());
		EXPECT_TRUE(left.chair.IsAvailable());
		ExpectNoUnexpectedLines(game);
	}
	Launch game(data.Path());
	LeftDirty left(OpenedThroughTheFoodTruck(game));
	ExpectDirty(left, false);
	EXPECT_TRUE(left.chair.IsAvailable());
	EXPECT_TRUE(left.bath.towelCollider->Enabled());
	ExpectNoUnexpectedLines(game);
}

// What a guest leaves dirty in the first trailer: the bed and the rug.
struct DirtyTrailer {
	Room& room;
	CleanableObject& bed;
	CleanableObject& rug;
	explicit DirtyTrailer(Launch& game)
	    : room(*game.Find("Trailer_1")->GetComponent<Room>()),
	      bed(*room.GetTransform().Find("Bed")->GetObject().GetComponent<CleanableObject>()),
	      rug(*room.GetTransform().Find("Rug")->GetObject().GetComponent<CleanableObject>()) {}
	std::vector<CleanableObject*> Dirt() const { return {&bed, &rug}; }
};

void ExpectTrailerDirty(const DirtyTrailer& left, bool dirty) {
	EXPECT_EQ(left.room.IsCleaned(), !dirty);
	EXPECT_EQ(left.room.IsAvailable(), !dirty);
	for (const CleanableObject* dirt : left.Dirt()) {
		SCOPED_TRACE(dirt->GetObject().Name());
		EXPECT_EQ(dirt->IsCleaned(), !dirty);
		EXPECT_EQ(
		    left.room.GetTransform().Find(dirt->GetObject().Name() + "Stains")->GetObject().ActiveSelf(),
		    dirty);
		const bool zoneShown = dirt->cleanObjectTrigger->GetTransform().LocalScale() != Vec3::Zero();
		EXPECT_EQ(zoneShown, dirty);
	}
	// The pillow lies where the guest shoved it until the bed is made.
	const auto& pillow =
	    *left.room.GetTransform().Find("Pillow")->GetObject().GetComponent<TransformController>();
	EXPECT_EQ(Distance(pillow.GetTransform().LocalPosition(), pillow.unSettledLocalPosition) < 0.01f, dirty);
}

// A trailer a guest left dirty is dirty again after a relaunch: closed to guests, its bed and rug
// stained with their zones shown. Cleaned by standing in the zones it takes guests again, and stays
// clean over the next relaunch.
TEST(LevelOneDirtTest, ATrailerLeftDirtyTakesNoGuestUntilCleaned) {
	TempDataDir data;
	ASSERT_FALSE(data.Path().empty());
	{
		Launch game(data.Path());
		SaveData::SetIsTutorialFinished(true);
		SaveData::SetInt(PurchaseManager::IndexKey, 7);
		DirtyTrailer left(OpenedThroughTheFoodTruck(game));
		left.room.UnCleanAllObjects(); // as a guest moving out does
		game.Run(0.5f);
		ExpectTrailerDirty(left, true);
		ExpectNoUnexpectedLines(game);
	}
	{
		Launch game(data.Path());
		DirtyTrailer left(OpenedThroughTheFoodTruck(game));
		ExpectTrailerDirty(left, true);
		int roomAvailable = 0;
		RoomManager::Instance().OnRoomAvailable.AddListener([&] { ++roomAvailable; });
		for (CleanableObject* dirt : left.Dirt()) {
			SCOPED_TRACE(dirt->GetObject().Name());
			const Vec3 zone = dirt->cleanObjectTrigger->GetTransform().Position();
			game.Teleport({zone.x, 0, zone.z});
			EXPECT_TRUE(game.RunUntil([&] { return dirt->IsCleaned(); }, 3.0f));
		}
		game.Teleport({0, 0, -14});
		game.Run(0.5f);
		EXPECT_GE(roomAvailable, 1);
		ExpectTrailerDirty(left, false);
		ExpectNoUnexpectedLines(game);
	}
	Launch game(data.Path());
	DirtyTrailer left(OpenedThroughTheFoodTruck(game));
	ExpectTrailerDirty(left, false);
	ExpectNoUnexpectedLines(game);
}

// Each paying note starts inside the player: none may be picked up, so the wallet loses exactly
// the prices and no "OnMoneyCollected" is heard.
TEST(LevelOnePaymentTest, ThePlayersPayingNotesAreNeverPickedUp) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	auto& notes = game.Rt().Create("NoteCounter").AddComponent<NoteCounter>();
	PurchaseArea& reception = game.Area("Area_Reception");
	PurchaseArea& trailer1 = game.Area("Area_Trailer_1");
	game.Teleport(reception.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return reception.IsPurchased(); }, 15.0f));
	game.Teleport(trailer1.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return trailer1.IsPurchased(); }, 20.0f));
	game.Teleport({0, 0, -14});
	game.Run(3.0f); // anything picked up would have flown to the counter by now
	EXPECT_EQ(notes.collected, 0);
	EXPECT_FLOAT_EQ(SaveData::Money(), 0.0f);
	EXPECT_TRUE(game.LooseNotes().empty());
	ExpectNoUnexpectedLines(game);
}

// Work Speed doubles from its second level: the player cleans a trailer's bed in half the time.
struct WorkSpeedCase {
	const char* name;
	int level;
	float seconds;
};

const WorkSpeedCase WorkSpeedCases[] = {{"LevelOne", 1, 1.0f}, {"LevelTwo", 2, 0.5f}};

class LevelOneWorkSpeedTest : public testing::TestWithParam<WorkSpeedCase> {};

TEST_P(LevelOneWorkSpeedTest, CleaningTakesTheWorkSpeedsTime) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 1);
	SaveData::SetUpgradeLevel("skill_speed", GetParam().level);
	game.LoadTrailerPark();
	Room& trailer = *game.Find("Trailer_1")->GetComponent<Room>();
	trailer.UnCleanAllObjects();
	game.Run(0.5f); // the cleaning zones show
	CleanableObject& bed = *game.Find("Bed")->GetComponent<CleanableObject>();
	ASSERT_FALSE(bed.IsCleaned());
	const Vec3 zone = bed.cleanObjectTrigger->GetTransform().Position();
	game.Teleport({zone.x, 0, zone.z});
	const double from = game.Get().ScaledTime();
	ASSERT_TRUE(game.RunUntil([&] { return bed.IsCleaned(); }, 3.0f));
	EXPECT_NEAR(game.Get().ScaledTime() - from, GetParam().seconds, 0.1);
	ExpectNoUnexpectedLines(game);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelOneWorkSpeedTest, testing::ValuesIn(WorkSpeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the toilets bought, their tasks play in turn after the check-ins (the toilets send their
// steps); the laundry task after them points at a corner not bought yet, so the chain goes on with
// the repeatables instead of stopping on it.
TEST(LevelOneMiniTaskTest, ABoughtAreaWithoutItsStationLeavesTheChainOnTheRepeatables) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetInt(PurchaseManager::IndexKey, 3); // up to the toilets
	game.LoadTrailerPark();
	game.Run(0.5f);
	ASSERT_TRUE(game.Shown("ToiletRoom"));
	MiniTaskSystem& chain = MiniTaskSystem::Instance();
	ASSERT_TRUE(chain.ActiveMiniTask());
	EXPECT_EQ(chain.ActiveMiniTask()->miniTaskSO->name, "mt_checkin_3");
	// On the panel from the start, not only after the first step.
	MiniTaskUI& panel = *FindFirstObjectOfType<MiniTaskUI>();
	ASSERT_TRUE(panel.Shown() && panel.Shown()->miniTaskSO);
	EXPECT_EQ(panel.Shown()->miniTaskSO->name, "mt_checkin_3");
	EXPECT_FLOAT_EQ(panel.taskGroup->Alpha(), 1.0f);
	for (int i = 0; i < 3; ++i)
		chain.IncreaseStep("TakeInCustomer");
	chain.Claim();
	const struct {
		const char* task;
		const char* step;
	} toiletTasks[] = {{"mt_paper_2", "PlaceToiletPaper"}, {"mt_clean_toilet_2", "CleanToilet"}};
	for (const auto& t : toiletTasks) {
		ASSERT_TRUE(chain.ActiveMiniTask()) << t.task;
		EXPECT_EQ(chain.ActiveMiniTask()->miniTaskSO->name, t.task);
		EXPECT_FALSE(chain.SwappedWithRepeatable()) << t.task;
		for (int i = 0; i < 2; ++i)
			chain.IncreaseStep(t.step);
		chain.Claim();
	}
	for (int claim = 0; claim < 3; ++claim) {
		ASSERT_TRUE(chain.ActiveMiniTask()) << claim;
		EXPECT_EQ(chain.ActiveMiniTask()->miniTaskSO->name, "mt_checkin_rep") << claim;
		EXPECT_TRUE(chain.SwappedWithRepeatable());
		EXPECT_EQ(chain.Index(), 3);          // the laundry task waits for its corner
		chain.IncreaseStep("TakeInCustomer"); // the desk still moves the chain on
		chain.Claim();
	}
	EXPECT_EQ(game.Rt().Log().CountContaining(MiniTaskSystem::NotFoundLine), 0); // every step counted
	ExpectNoUnexpectedLines(game);
}

} // namespace
