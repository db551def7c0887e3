// The second site headless with a scripted player from a fresh chain: it buys fabric boxes, sews,
// sells the clothes at the counter and picks up the wagon's notes, and with that money buys every
// step of the chain in order, passing the workshop's gate once its experience level is reached
// and the yard's barrier once its player level is; in the workshop it buys crates and merges them
// up to the third tier; the exit opens the success screen, whose claim goes round to the trailer
// park.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphOwner.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestInput.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/Gauges/Timer.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/side/GrassSystem/GrassPreset.h"
#include "game/side/MergeSystem/Mergeable.h"
#include "game/side/MergeSystem/Placeable.h"
#include "game/side/MergeSystem/Slot.h"
#include "game/side/MergeSystem/SlotManager.h"
#include "game/side/WaveSystem/Spawner.h"
#include "game/world/ArcadeIdleTriggers/Box.h"
#include "game/world/LevelGates/NeededLevelArea.h"
#include "game/world/LevelGates/SeaBarrier.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/Purchasable.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/StorageSystem/Backpack.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 Aside{0, 0, -21};

struct Outfitters {
	Launch& game;

	Vec3 At(std::string_view name) { return game.FindAny(name)->GetTransform().Position(); }
	Stackpack& Stack() { return *game.ThePlayer().stackpack.Get(); }
	Tray& TrayNamed(std::string_view name) { return *game.FindAny(name)->GetComponent<Tray>(); }
	static Box* TheBox() {
		std::vector<Box*> boxes = FindObjectsOfType<Box>();
		return boxes.empty() ? nullptr : boxes.front();
	}

	// Buys a box of fabric and empties it into the stack, while the stack has room.
	bool FetchFabric() {
		if (!game.Shown("FabricBoxArea")) return false;
		game.Teleport(At("FabricBoxArea"));
		if (!game.RunUntil([] { return TheBox() != nullptr; }, 10.0f)) return false;
		game.Teleport(Aside);
		game.Run(0.6f); // the box lands
		Box* box = TheBox();
		if (!box) return false;
		game.Teleport(box->GetTransform().Position());
		game.RunUntil([&] { return !Stack().HasSpace() || TheBox() == nullptr || TheBox()->count == 0; },
		              10.0f);
		return true;
	}

	// One round: fabric into the machine, clothes out of it, sold at the counter, notes picked up.
	void SellOneRound() {
		FetchFabric(); // one box of 6 makes 12 pieces, a full hand
		game.Teleport(At("SewingInputZone"));
		game.RunUntil([&] { return Stack().GetTotalAmount() == 0; }, 10.0f);
		Tray& input = TrayNamed("SewingInput");
		Tray& output = TrayNamed("SewingOutput");
		Tray& second = TrayNamed("SewingOutput2");
		// Back and forth between the two output tables until the machine has made everything.
		while (!(input.IsEmpty() && output.IsEmpty() && second.IsEmpty()) && Stack().HasSpace()) {
			game.Teleport(At("SewingOutputZone"));
			game.RunUntil([&] { return output.IsEmpty() || !Stack().HasSpace(); }, 5.0f);
			game.Teleport(At("SewingOutput2Zone"));
			game.RunUntil([&] { return second.IsEmpty() || !Stack().HasSpace(); }, 5.0f);
		}
		const int sold = Stack().GetTotalAmount();
		game.Teleport(At("SellCounter"));
		game.RunUntil([&] { return Stack().GetTotalAmount() == 0; }, 10.0f);
		game.Run(0.6f);
		game.Teleport(Aside);
		// The wagon drives off, comes back and drops one note for each piece.
		game.RunUntil([&] { return static_cast<int>(game.LooseNotes().size()) >= sold; }, 12.0f);
		game.CollectNotes();
	}

	Purchasable& Step(std::string_view name) { return *game.FindAny(name)->GetComponent<Purchasable>(); }

	// Sells until `amount` is in hand.
	void Earn(float amount, std::string_view what) {
		for (int round = 0; SaveData::Money() < amount; ++round) {
			ASSERT_LT(round, 80) << what << " still needs " << amount << ", money " << SaveData::Money();
			SellOneRound();
		}
	}

	// Earns by selling until the step's price is in hand, then stands on it until it is paid.
	void Buy(std::string_view name) {
		Purchasable& step = Step(name);
		ASSERT_TRUE(step.Object().ActiveInHierarchy()) << name;
		Earn(static_cast<float>(step.Price()), name);
		game.Teleport(step.GetTransform().Position());
		ASSERT_TRUE(game.RunUntil([&] { return !step.Object().ActiveInHierarchy(); }, 60.0f))
		    << name << " left " << step.Price();
		game.Teleport(Aside);
	}
};

// The workshop's board as the player works it: slots by number, their pieces' levels, a finger
// dragging one slot's piece onto another.
struct Workshop {
	Launch& game;
	static constexpr Vec3 Front{-12, 0, 12.5f}; // inside the workshop, before the board

	TamrokGame::SlotSystem::Slot& SlotAt(int n) {
		return *game.FindAny("Slot_" + std::to_string(n))->GetComponent<TamrokGame::SlotSystem::Slot>();
	}
	int LevelIn(int n) {
		const auto* piece = SlotAt(n).active.Get();
		return piece ? piece->level : -1;
	}
	static int Pieces() {
		return static_cast<int>(FindObjectsOfType<TamrokGame::SlotSystem::Mergeable>().size());
	}
	void StepIn() {
		game.Teleport(Front);
		game.Run(0.3f);
	}
	void BuyCrate() {
		TapOn(game, FindUnder(game, "WorkshopPanel", "BuyButton"));
		game.Run(0.4f); // the button's punch ends before it takes another tap
	}
	static Vec2 OnScreen(Vec3 world) {
		const Vec3 s = Camera::Main()->WorldToScreenPoint(world);
		return {s.x, s.y};
	}
	// A finger from the piece on slot `from` to slot `to`; the player must stay where it stands.
	void Drag(int from, int to) {
		const Vec3 stands = game.PlayerPosition();
		const Vec3 piece = SlotAt(from).active.Get()->GetTransform().Position() + Vec3{0, 0.25f, 0};
		Ui::UiTestInput::Drag(OnScreen(piece), OnScreen(SlotAt(to).GetTransform().Position()), 15, 0);
		game.Run(0.3f);
		EXPECT_LT(Distance(game.PlayerPosition(), stands), 0.05f) << "the drag walked the player";
	}
};

TEST(TruckStopTest, SellingPaysForTheWholeChainThroughItsGatesAndTheExitGoesRoundToLevelOne) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetCurrentLevel(2);
	SaveData::SetMoney(100.0f);  // level 1's success reward
	SaveData::SetExperience(14); // experience level 3: the herbs' gate is open, the workshop's (5) not
	SaveData::SetUpgradeLevel("stack_capacity", 10); // Hands bought up: 12 in hand
	game.Rt().LoadScene(game.Get().BuildIndexOf("TruckStop"));
	game.Run(0.5f);
	ASSERT_EQ(game.Get().ActiveScene().Name(), "TruckStop");
	EXPECT_FALSE(game.Shown("Workroom"));
	EXPECT_FALSE(game.Shown("HerbsGate"));
	EXPECT_TRUE(game.Shown("WorkshopGate"));
	SeaBarrier& barrier = *game.FindAny("YardBarrier")->GetComponent<SeaBarrier>();
	EXPECT_FALSE(barrier.IsOpen());
	Outfitters site{game};

	site.Buy("Purchasable_Fabric");
	EXPECT_TRUE(game.Shown("Workroom"));
	EXPECT_TRUE(game.Shown("SellCounter"));
	site.Buy("Purchasable_Racks");
	EXPECT_EQ(game.ThePlayer().level, 2);
	site.Buy("Purchasable_Shop");
	site.Buy("Purchasable_Herbs");
	EXPECT_EQ(game.ThePlayer().level, 3);
	// The first two herb beds (levels 1, 2) each give a bunch onto the stack; the third (level 4) is
	// still locked. Laid on the hay machine's table, the herbs come out as hay bales.
	const ResourceSO* herbs = Assets<ResourceSO>::Find("herbs");
	ASSERT_EQ(site.Stack().GetTotalAmount(), 0);
	for (const char* bed : {"HerbBed_1", "HerbBed_2"}) {
		const int before = site.Stack().CountOf(herbs);
		game.Teleport(FindUnder(game, bed, "PickZone")->GetTransform().Position());
		EXPECT_TRUE(game.RunUntil([&] { return site.Stack().CountOf(herbs) == before + 1; }, 3.0f)) << bed;
		game.Teleport(Aside);
		game.Run(0.2f);
	}
	game.Teleport(FindUnder(game, "HerbBed_3", "PickZone")->GetTransform().Position());
	game.Run(2.0f);
	EXPECT_EQ(site.Stack().CountOf(herbs), 2);
	EXPECT_EQ(game.ThePlayer().backpack->Total(), 0);
	game.Teleport(site.At("HayInputZone"));
	EXPECT_TRUE(game.RunUntil([&] { return site.Stack().GetTotalAmount() == 0; }, 5.0f));
	game.Teleport(Aside);
	Tray& bales = site.TrayNamed("HayOutput");
	EXPECT_TRUE(game.RunUntil([&] { return bales.Count() == 2; }, 5.0f));
	EXPECT_TRUE(barrier.IsOpen());
	EXPECT_TRUE(game.Shown("WorkshopGate"));
	site.Buy("Purchasable_Lawn");
	EXPECT_TRUE(
	    game.RunUntil([&] { return !game.Shown("WorkshopGate"); }, 3.0f)); // 14 + 13 experience: level 5
	site.Buy("Purchasable_Workshop");
	// Three crates from the workshop's panel, the third a tier up (the worker's level 4), and two
	// drags merge them up to the third tier.
	site.Earn(300.0f, "three crates");
	Workshop shop{game};
	game.Teleport(Workshop::Front);
	game.Run(0.3f);
	for (int i = 0; i < 3; ++i)
		shop.BuyCrate();
	EXPECT_EQ(shop.LevelIn(3), 1);
	shop.Drag(1, 2);
	shop.Drag(2, 3);
	EXPECT_EQ(shop.LevelIn(3), 2);
	EXPECT_TRUE(shop.SlotAt(1).IsAvailable() && shop.SlotAt(2).IsAvailable());
	game.Teleport(Aside);
	site.Buy("Purchasable_Yard");
	// The yard's first raccoon comes out and is chased off for a death and a token.
	ASSERT_TRUE(game.RunUntil([&] { return game.Find("Raccoon(Clone)") != nullptr; }, 5.0f));
	auto& spawner = *game.FindAny("Yard")->GetComponent<TamrokGame::Spawner::Spawner>();
	game.Run(1.0f);
	game.Teleport(game.Find("Raccoon(Clone)")->GetTransform().Position());
	game.Run(0.2f);
	EXPECT_EQ(spawner.deadCount, 1);
	// The five acorns within the minute: the stage is cleared, the countdown stops and pays 50.
	Timer& countdown = *game.FindAny("YardTimer")->GetComponent<Timer>();
	EXPECT_TRUE(countdown.isRunning);
	const float beforeStage = SaveData::Money();
	for (int i = 1; i <= 5; ++i) {
		game.Teleport(FindUnder(game, "Yard", "Acorn_" + std::to_string(i))->GetTransform().Position());
		game.Run(0.1f);
	}
	game.Teleport(Aside);
	EXPECT_TRUE(game.RunUntil([&] { return !countdown.isRunning; }, 2.0f));
	EXPECT_TRUE(game.RunUntil([&] { return SaveData::Money() >= beforeStage + 50.0f; }, 4.0f));
	site.Buy("Purchasable_Exit");
	ASSERT_TRUE(game.RunUntil([&] { return game.Shown("LevelCompleteScreen"); }, 2.0f));
	game.Run(1.2f);
	TapOn(game, FindUnder(game, "LevelCompleteScreen", "Claim"));
	ASSERT_TRUE(game.RunUntil([&] { return game.Get().ActiveScene().Name() == "TrailerPark"; }, 4.0f));
	EXPECT_EQ(SaveData::CurrentLevel(), 3);
	ExpectNoUnexpectedLines(game);
}

// The yard's minute runs out with acorns still lying: the failed screen opens.
TEST(TruckStopTest, TheYardsMinuteRunningOutOpensTheFailedScreen) {
	Launch game("");
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetCurrentLevel(2);
	game.Rt().LoadScene(game.Get().BuildIndexOf("TruckStop"));
	game.Run(0.5f);
	game.FindAny("Purchasable_Yard")->GetComponent<Purchasable>()->Activate(); // as bought
	game.Run(1.0f);
	ASSERT_TRUE(game.Shown("YardTimer"));
	game.Teleport(FindUnder(game, "Yard", "Acorn_1")->GetTransform().Position());
	game.Teleport(Aside);
	game.Run(58.0f);
	EXPECT_FALSE(game.Shown("LevelFailedScreen"));
	EXPECT_TRUE(game.RunUntil([&] { return game.Shown("LevelFailedScreen"); }, 2.0f));
	ExpectNoUnexpectedLines(game);
}

// A site loaded straight onto level 2, with one step of the chain opened as if bought.
void OpenWith(Launch& game, std::string_view step) {
	SaveData::SetIsTutorialFinished(true);
	SaveData::SetCurrentLevel(2);
	game.Rt().LoadScene(game.Get().BuildIndexOf("TruckStop"));
	game.Run(0.5f);
	game.FindAny(step)->GetComponent<Purchasable>()->Activate();
	game.Run(1.5f); // the task chain restores its entry a second after the load
}

// The yard's guard comes with the yard and strolls it for half a minute without leaving it.
TEST(TruckStopTest, TheYardsGuardStrollsInsideTheYard) {
	Launch game("");
	OpenWith(game, "Purchasable_Yard");
	ASSERT_TRUE(game.Shown("Guardian"));
	SceneObject& guard = *game.Find("Guardian");
	EXPECT_EQ(guard.GetComponent<Graph::GraphOwner>()->CurrentStateName(), "Guard");
	const Vec3 yard = game.Find("Yard")->GetTransform().Position();
	const Vec3 start = guard.GetTransform().Position();
	float farthest = 0.0f;
	for (int i = 0; i < 60; ++i) {
		game.Run(0.5f);
		const Vec3 at = guard.GetTransform().Position() - yard;
		ASSERT_TRUE(std::abs(at.x) < 6.0f && std::abs(at.z) < 3.7f)
		    << "left the yard at " << at.x << ", " << at.z << " after " << i * 0.5f << " s";
		farthest = std::max(farthest, Distance(guard.GetTransform().Position(), start));
	}
	EXPECT_GT(farthest, 2.0f);
	ExpectNoUnexpectedLines(game);
}

// The level's one main task waits for the lawn; with the mower, three cut patches complete it and
// its claim moves the chain on.
TEST(TruckStopTest, CuttingThreeLawnsCompletesTheLevelsMainTask) {
	Launch game("");
	OpenWith(game, "Purchasable_Lawn");
	MiniTaskSystem& tasks = MiniTaskSystem::Instance();
	ASSERT_NE(tasks.ActiveMiniTask(), nullptr);
	EXPECT_FALSE(tasks.SwappedWithRepeatable());
	MiniTaskSO& task = *tasks.ActiveMiniTask()->miniTaskSO;
	EXPECT_EQ(task.description, "Cut 3 lawns");
	game.Teleport(game.Find("LawnMowerStand")->GetTransform().Position());
	ASSERT_TRUE(game.ThePlayer().grassCutter.IsAlive());
	game.Teleport(Aside);
	for (int i = 1; i <= 3; ++i) {
		SceneObject& patch = *game.Find("LawnPatch_" + std::to_string(i));
		Handle<SceneObject> alive = patch.GetHandle();
		const Vec3 centre = patch.GetTransform().Position();
		for (float z = -1.8f; z <= 1.0f && alive.IsAlive(); z += 0.4f)
			for (float x = -1.4f; x <= 1.4f; x += 0.4f)
				game.Teleport(centre + Vec3{x, 0, z});
		game.Teleport(Aside);
		ASSERT_TRUE(game.RunUntil([&] { return !alive.IsAlive(); }, 2.0f)) << "patch " << i;
		if (i < 3) {
			EXPECT_EQ(task.currentCount, i);
		}
	}
	EXPECT_FALSE(tasks.IsCompleted(0)); // done, not yet claimed
	game.Run(0.5f);
	TapOn(game, FindUnder(game, "MiniTaskCanvas", "Claim"));
	game.Run(0.5f);
	EXPECT_TRUE(tasks.IsCompleted(0));
	ExpectNoUnexpectedLines(game);
}

// Two crates bought from the workshop's panel and dragged together merge into the next tier; a lid
// bought with its badge opens its two slots, and a third crate is dragged into one of them. After a
// relaunch the lid is still open and both crates are where they were left, the one behind the lid
// too, and no more.
TEST(TruckStopTest, WorkshopCratesBoughtAndDraggedTogetherMergeAndBoughtLidsStayOpen) {
	TempDataDir dir;
	{
		Launch game(dir.Path());
		OpenWith(game, "Purchasable_Workshop");
		Workshop shop{game};
		EXPECT_FALSE(shop.SlotAt(5).Unlocked());
		shop.StepIn();
		ASSERT_TRUE(game.Shown("WorkshopPanel"));
		SaveData::SetMoney(400.0f);
		shop.BuyCrate();
		shop.BuyCrate();
		EXPECT_FLOAT_EQ(SaveData::Money(), 250.0f) << "the first crates cost 50 and 100";
		EXPECT_EQ(shop.LevelIn(1), 0);
		EXPECT_EQ(shop.LevelIn(2), 0);
		shop.Drag(1, 2);
		EXPECT_EQ(shop.LevelIn(1), -1);
		EXPECT_EQ(shop.LevelIn(2), 1);
		EXPECT_EQ(FindUnder(game, "Slot_2", "Label")->GetComponent<Ui::Text>()->text, "2");
		TapOn(game, FindUnder(game, "SocketBlock_1", "Fill"));
		game.Run(0.1f);
		EXPECT_FLOAT_EQ(SaveData::Money(), 150.0f);
		EXPECT_TRUE(shop.SlotAt(5).Unlocked() && shop.SlotAt(6).Unlocked());
		EXPECT_FALSE(game.Shown("SocketBlock_1"));
		shop.BuyCrate();
		EXPECT_FLOAT_EQ(SaveData::Money(), 0.0f) << "the third crate costs 150";
		EXPECT_EQ(shop.LevelIn(1), 1) << "the worker's level 4 makes the second tier";
		shop.Drag(1, 5);
		EXPECT_EQ(shop.LevelIn(5), 1);
		game.Teleport(Aside);
		game.Run(0.3f);
		EXPECT_FALSE(game.Shown("WorkshopPanel"));
		ExpectNoUnexpectedLines(game);
	}
	Launch again(dir.Path());
	OpenWith(again, "Purchasable_Workshop");
	Workshop shop{again};
	EXPECT_TRUE(shop.SlotAt(5).Unlocked());
	EXPECT_FALSE(shop.SlotAt(7).Unlocked());
	EXPECT_FALSE(again.Shown("SocketBlock_1"));
	EXPECT_TRUE(again.Shown("SocketBlock_2"));
	EXPECT_EQ(shop.LevelIn(2), 1) << "the merged crate";
	EXPECT_EQ(shop.LevelIn(5), 1) << "the crate behind the bought lid";
	EXPECT_EQ(shop.Pieces(), 2);
	EXPECT_EQ(FindUnder(again, "Slot_2", "Label")->GetComponent<Ui::Text>()->text, "2");
	ExpectNoUnexpectedLines(again);
}

// A crate bought with the worker's last level is the last the panel sells: after a relaunch it is
// still on the board, and the maxed worker adds nothing to it.
TEST(TruckStopTest, ACrateBoughtAtTheTopWorkerLevelIsStillThereAfterARelaunch) {
	constexpr const char* Worker = TamrokGame::SlotSystem::SlotManager::PlayerKey;
	// Into the open workshop with money to spare, tapping the panel's buy button once.
	auto buyOneCrate = [](Launch& game) {
		OpenWith(game, "Purchasable_Workshop");
		Workshop shop{game};
		shop.StepIn();
		SaveData::SetMoney(1000.0f);
		shop.BuyCrate();
		return shop;
	};
	TempDataDir dir;
	{
		Launch game(dir.Path());
		SaveData::SetUpgradeLevel(Worker, 7);
		Workshop shop = buyOneCrate(game);
		EXPECT_EQ(SaveData::GetUpgradeLevel(Worker), 8);
		EXPECT_EQ(shop.LevelIn(1), 2) << "level 8 makes the third tier";
		ExpectNoUnexpectedLines(game);
	}
	Launch again(dir.Path());
	Workshop shop = buyOneCrate(again);
	EXPECT_FLOAT_EQ(SaveData::Money(), 1000.0f) << "the maxed worker sells no more";
	EXPECT_EQ(shop.LevelIn(1), 2);
	EXPECT_EQ(shop.Pieces(), 1);
	ExpectNoUnexpectedLines(again);
}

} // namespace
