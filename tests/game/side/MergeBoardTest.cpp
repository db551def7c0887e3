#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/side/MergeSystem/ButtonBuy.h"
#include "game/side/MergeSystem/Mergeable.h"
#include "game/side/MergeSystem/PieceDragger.h"
#include "game/side/MergeSystem/SaveBlock.h"
#include "game/side/MergeSystem/SaveBoard.h"
#include "game/side/MergeSystem/Slot.h"
#include "game/side/MergeSystem/SlotGraphics.h"
#include "game/side/MergeSystem/SlotManager.h"
#include "game/side/MergeSystem/SlotSpawnSetting.h"
#include "game/side/MergeSystem/SocketBlock.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace TamrokGame::SlotSystem;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeCapacity;

constexpr int PieceLayer = 9;

// A piece as the board makes them: a 0.4 m box on the "Placeable" layer.
Prefab Piece(int level) {
	return {"Piece" + std::to_string(level), [level](SceneObject& o) {
		        o.SetLayer(PieceLayer);
		        o.AddComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
		        o.AddComponent<Mergeable>().level = level;
	        }};
}

// A row of slots 1 m apart (the last one a bin), three tiers, and the board counting them.
struct Board {
	TestRuntime rt;
	SlotSpawnSetting tiers;
	UpgradeCapacity capacity;
	Upgrade worker;
	std::vector<Slot*> slots;
	SlotManager* manager = nullptr;

	SaveBoard* saver = nullptr;

	// Built as a scene, so the board's record has a key and comes back on a launch with the same
	// data folder.
	explicit Board(int count = 4, RuntimeOptions options = TestRuntime::DefaultOptions())
	    : rt(std::move(options)) {
		for (int level = 0; level < 3; ++level) {
			Spawnable tier;
			tier.piece = Piece(level);
			tiers.spawnableObjects.push_back(tier);
		}
		rt.Build([&](SceneBuildContext& ctx) { BuildBoard(ctx, count); });
		Physics::SetLayerName(PieceLayer, PieceDragger::PlaceableLayer);
		rt.RunFrames(1);
	}
	void BuildBoard(SceneBuildContext& ctx, int count) {
		SceneObject& m = ctx.CreateObject("Board");
		manager = &m.AddComponent<SlotManager>();
		m.AddComponent<PieceDragger>();
		manager->playerCapacity = &capacity;
		manager->playerUpgrade = &worker;
		manager->parent = HandleOf(m.GetTransform());
		manager->playerTemplates = {Piece(0), Piece(1), Piece(2)};
		for (int i = 0; i < count; ++i) {
			SceneObject& o = ctx.CreateObject("Slot" + std::to_string(i), {static_cast<float>(i), 0, 0});
			o.AddComponent<BoxCollider>().size = {1, 0.1f, 1};
			Slot& s = o.AddComponent<Slot>();
			s.OnDrop.AddPersistent(HandleOf(s), i == count - 1 ? &Slot::Remove : &Slot::Place);
			s.setting = &tiers;
			s.refTransform = HandleOf(o.GetTransform());
			slots.push_back(&s);
			manager->slots.push_back(HandleOf(s));
		}
		saver = &m.AddComponent<SaveBoard>();
		saver->board = HandleOf(*manager);
	}

	Mergeable& Put(int slot, int level) {
		SceneObject* o = Instantiate(Piece(level)).Get();
		auto* piece = o->GetComponent<Mergeable>();
		slots[slot]->Fill(*piece);
		return *piece;
	}
	int LevelIn(int slot) const {
		Placeable* p = slots[slot]->active.Get();
		return p ? p->level : -1;
	}
	std::vector<int> Levels() const {
		std::vector<int> levels;
		for (size_t i = 0; i < slots.size(); ++i)
			levels.push_back(LevelIn(static_cast<int>(i)));
		return levels;
	}
	// Every piece in the scene, in a slot or not.
	int Pieces() {
		int pieces = 0;
		rt.Get().VisitObjects(false, [&](SceneObject& o) {
			pieces += o.GetComponent<Mergeable>() ? 1 : 0;
			return true;
		});
		return pieces;
	}
	// A lid over the given slots with its price label and its saver, built after the board's
	// first frame; its own first frame locks them.
	struct Lid {
		SocketBlock* block;
		SaveBlock* saver;
		Ui::Text* label;
	};
	Lid AddLid(std::vector<int> covered, int price) {
		SceneObject& o = rt.Create("Lid");
		auto& block = o.AddComponent<SocketBlock>();
		for (int i : covered)
			block.slots.push_back(HandleOf(*slots[i]));
		block.price = price;
		SceneObject& badge = rt.Create("Badge");
		auto& label = badge.AddComponent<Ui::Text>();
		block.ui = badge.GetHandle();
		block.priceText = HandleOf(label);
		auto& saver = o.AddComponent<SaveBlock>();
		saver.block = HandleOf(block);
		rt.RunFrames(1);
		return {&block, &saver, &label};
	}
};

struct DropCase {
	const char* name;
	int droppedLevel;
	int targetLevel; // -1: the target slot is free
	bool targetLocked;
	int expectSource, expectTarget; // levels left in each slot, -1 free
};

TEST(MergeBoardTest, ADropMergesSwapsMovesOrIsRefused) {
	const DropCase cases[] = {
	    {"locked target", 0, -1, true, 0, -1},          {"same tier merges up", 0, 0, false, -1, 1},
	    {"different tier swaps", 0, 1, false, 1, 0},    {"free slot moves", 1, -1, false, -1, 1},
	    {"top tier does not merge", 2, 2, false, 2, 2},
	};
	for (const DropCase& c : cases) {
		SCOPED_TRACE(c.name);
		Board b;
		Mergeable& dropped = b.Put(0, c.droppedLevel);
		if (c.targetLevel >= 0) b.Put(1, c.targetLevel);
		if (c.targetLocked) b.slots[1]->Lock();
		b.slots[1]->Place(dropped.GetObject());
		b.rt.RunFrames(1);
		EXPECT_EQ(b.LevelIn(0), c.expectSource);
		EXPECT_EQ(b.LevelIn(1), c.expectTarget);
		for (int i : {0, 1}) {
			if (Placeable* p = b.slots[i]->active.Get()) {
				EXPECT_FLOAT_EQ(p->GetTransform().Position().x, static_cast<float>(i)) << "rests on its slot";
			}
		}
	}
}

TEST(MergeBoardTest, TheBinTakesAPieceAwayAndFreesItsSlot) {
	Board b;
	Mergeable& piece = b.Put(0, 1);
	b.rt.RunFrames(1);
	EXPECT_EQ(b.capacity.Count(), 1);
	b.slots[3]->Remove(piece.GetObject());
	EXPECT_EQ(b.LevelIn(0), -1);
	EXPECT_EQ(b.LevelIn(3), -1);
	EXPECT_EQ(b.capacity.Count(), 0);
	b.rt.RunSeconds(0.3f);
	EXPECT_EQ(b.Pieces(), 0);
}

TEST(MergeBoardTest, ADropThatBreaksTheContractIsRefusedAndThePieceReturns) {
	Board b;
	b.Put(1, 0);
	SceneObject& stray = *Instantiate(Piece(1)).Get(); // in no slot
	stray.GetTransform().SetPosition({5, 0, 5});
	b.slots[1]->Place(stray);
	EXPECT_EQ(b.LevelIn(1), 0) << "a swap needs a slot for the other piece";
	SceneObject& plain = b.rt.Create("NotAPiece", {7, 0, 0});
	b.slots[2]->Place(plain);
	EXPECT_TRUE(b.slots[2]->IsAvailable());
}

TEST(MergeBoardTest, TheWorkerUpgradeFillsTheFirstFreeOpenSlotWithItsTier) {
	Board b;
	b.manager->levelsToSpawnBetterPlayer = {1, 5, 10};
	b.worker.key = "Player";
	b.worker.level = 7;
	b.slots[0]->Lock();
	b.Put(1, 0);
	b.manager->SpawnPlayer();
	EXPECT_EQ(b.LevelIn(2), 1);
	EXPECT_EQ(b.capacity.Capacity(), 3);
	EXPECT_EQ(b.capacity.Count(), 2);
	Upgrade other;
	other.key = "income";
	TamrokGame::EventSystem::EventManager::TriggerEvent(std::string_view("OnUpgrade"), other);
	EXPECT_EQ(b.LevelIn(3), -1) << "other upgrades add nothing";
}

// The board seen from straight above, and a mouse drag between two points on it.
struct WatchedBoard : Board {
	Camera* camera = nullptr;
	WatchedBoard() {
		SceneObject& eye = rt.Create("Eye", {1.5f, 10, 0});
		eye.GetTransform().SetRotation(Quat::Euler(90, 0, 0));
		camera = &eye.AddComponent<Camera>();
	}
	Vec2 Screen(Vec3 world) const {
		const Vec3 s = camera->WorldToScreenPoint(world);
		return {s.x, s.y};
	}
	// Presses over `from`, carries to halfway (returning where the piece then is), lets go over `to`.
	float Drag(Vec3 from, Vec3 to, Placeable& piece) {
		TestInput::MoveMouse(Screen(from));
		TestInput::MouseDown();
		rt.RunFrames(2);
		TestInput::MoveMouse(Screen((from + to) * 0.5f));
		rt.RunFrames(2);
		const float carriedX = piece.GetTransform().Position().x;
		TestInput::MoveMouse(Screen(to));
		rt.RunFrames(2);
		TestInput::MouseUp();
		rt.RunFrames(2);
		return carriedX;
	}
};

TEST(MergeBoardTest, AFingerDragsAPieceOntoItsTwinAndTheyMerge) {
	WatchedBoard b;
	Mergeable& piece = b.Put(0, 0);
	b.Put(1, 0);
	b.rt.RunFrames(1);
	EXPECT_NEAR(b.Drag({0, 0.2f, 0}, {1, 0.2f, 0}, piece), 0.5f, 0.1f) << "the piece follows the finger";
	EXPECT_EQ(b.LevelIn(0), -1);
	EXPECT_EQ(b.LevelIn(1), 1);
	EXPECT_EQ(b.capacity.Count(), 1);
	EXPECT_EQ(Haptics::Played(), std::vector<HapticPreset>{HapticPreset::Success});
}

TEST(MergeBoardTest, APieceLetGoOverALockedSlotGoesBackToItsOwn) {
	WatchedBoard b;
	Mergeable& piece = b.Put(0, 0);
	b.slots[2]->Lock();
	b.rt.RunFrames(1);
	b.Drag({0, 0.2f, 0}, {2, 0.2f, 0}, piece);
	EXPECT_EQ(b.LevelIn(0), 0);
	EXPECT_FLOAT_EQ(piece.GetTransform().Position().x, 0.0f);
	EXPECT_FLOAT_EQ(piece.GetTransform().Position().y, 0.0f);
}

// A crate behind a lid that has not reopened yet (the first moments after a load) stays in its
// slot: carried away, its old slot would still count it and the next save would keep it twice.
TEST(MergeBoardTest, APieceInALockedSlotCannotBePickedUp) {
	WatchedBoard b;
	Mergeable& piece = b.Put(0, 0);
	b.slots[0]->Lock();
	b.rt.RunFrames(1);
	EXPECT_FLOAT_EQ(b.Drag({0, 0.2f, 0}, {1, 0.2f, 0}, piece), 0.0f);
	EXPECT_EQ(b.LevelIn(0), 0);
	EXPECT_EQ(b.LevelIn(1), -1);
}

TEST(MergeBoardTest, ASocketBlockReadsItsPriceInDollarsAndThousands) {
	const struct {
		int price;
		const char* label;
	} cases[] = {{999, "$999"}, {1000, "$1K"}, {1500, "$1K"}, {120000, "$120K"}, {100, "$100"}};
	for (const auto& c : cases)
		EXPECT_EQ(SocketBlock::PriceLabel(c.price), c.label) << c.price;
}

TEST(MergeBoardTest, ASocketBlockLocksItsSlotsUntilBoughtAndRefusesShortMoney) {
	Board b;
	EXPECT_EQ(b.capacity.Capacity(), 4);
	Board::Lid lid = b.AddLid({1, 2}, 999);
	EXPECT_EQ(lid.label->text, "$999");
	EXPECT_FALSE(b.slots[1]->Unlocked());
	EXPECT_EQ(b.capacity.Capacity(), 2);
	Mergeable& piece = b.Put(0, 0);
	b.slots[1]->Place(piece.GetObject());
	EXPECT_EQ(b.LevelIn(1), -1) << "a locked slot takes nothing";
	EXPECT_EQ(b.LevelIn(0), 0);

	SaveData::SetMoney(998.5f);
	lid.block->Buy();
	EXPECT_TRUE(lid.block->Pulsing());
	b.rt.RunSeconds(0.18f);
	EXPECT_NEAR(lid.label->color.g, 0.0f, 0.2f) << "turning red";
	EXPECT_GT(lid.label->GetTransform().LocalScale().x, 1.2f);
	b.rt.RunSeconds(1.5f);
	EXPECT_FALSE(lid.block->Pulsing()) << "two pulses of 0.4 s";
	EXPECT_EQ(lid.label->color, Color::White());
	EXPECT_FLOAT_EQ(lid.label->GetTransform().LocalScale().x, 1.0f);
	EXPECT_FLOAT_EQ(SaveData::Money(), 998.5f);
	EXPECT_FALSE(b.slots[1]->Unlocked());
	EXPECT_TRUE(Haptics::Played().empty());
	EXPECT_EQ(lid.saver->OnSave(), "True");

	SaveData::SetMoney(1000.0f);
	lid.block->Buy();
	EXPECT_FLOAT_EQ(SaveData::Money(), 1.0f);
	EXPECT_EQ(Haptics::Played(), std::vector<HapticPreset>{HapticPreset::SoftImpact});
	EXPECT_TRUE(b.slots[1]->Unlocked() && b.slots[2]->Unlocked());
	EXPECT_EQ(b.capacity.Capacity(), 4);
	EXPECT_FALSE(lid.block->Object().ActiveSelf());
	EXPECT_FALSE(lid.block->ui.Get()->ActiveSelf());
	EXPECT_EQ(lid.saver->OnSave(), "False");
	b.slots[1]->Place(piece.GetObject());
	EXPECT_EQ(b.LevelIn(1), 0) << "the opened slot takes the piece";
}

// A saved record opens the block a quarter second after loading, or leaves it locked.
TEST(MergeBoardTest, ASavedBlockRecordOpensOnlyWhenItSaysFalse) {
	const struct {
		const char* record;
		bool opens;
		bool malformed;
	} cases[] = {{"False", true, false}, {"false", true, false}, {"True", false, false},
	             {"", false, true},      {"0", false, true},     {"yes", false, true}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.record);
		if (c.malformed) ExpectLog(LogLevel::Warning, SaveBlock::MalformedLine);
		Board b;
		Board::Lid lid = b.AddLid({1}, 100);
		lid.saver->OnLoad(c.record);
		b.rt.RunSeconds(0.2f);
		EXPECT_FALSE(b.slots[1]->Unlocked()) << "not before the quarter second";
		b.rt.RunSeconds(0.1f);
		EXPECT_EQ(b.slots[1]->Unlocked(), c.opens);
		EXPECT_EQ(lid.saver->OnSave(), c.opens ? "False" : "True");
	}
}

// One launch of the board on a data folder shared with the next.
RuntimeOptions OnDisk(const std::string& dir) {
	RuntimeOptions o = TestRuntime::DefaultOptions();
	o.dataDir = dir;
	return o;
}

struct RelaunchCase {
	const char* name;
	std::vector<int> start; // the level in each slot before the drop, -1 free
	int from, to;           // a drop of slot `from`'s piece on slot `to` (3 is the bin)
	const char* record;
};

// Whatever the player made of the board, the next launch shows the same pieces in the same slots,
// and only those: the worker upgrade's level adds none on top.
TEST(MergeBoardTest, TheBoardComesBackAfterARelaunchAsTheLastDropLeftIt) {
	const RelaunchCase cases[] = {
	    {"moved", {0, -1, -1, -1}, 0, 2, "-,-,0,-"},        {"merged", {0, 0, -1, -1}, 0, 1, "-,1,-,-"},
	    {"swapped", {0, 1, -1, -1}, 0, 1, "1,0,-,-"},       {"binned", {1, 2, -1, -1}, 0, 3, "-,2,-,-"},
	    {"top tiers stay", {2, 2, 1, -1}, 0, 1, "2,2,1,-"},
	};
	for (const RelaunchCase& c : cases) {
		SCOPED_TRACE(c.name);
		TempDir dir;
		std::vector<int> left;
		{
			Board first(4, OnDisk(dir.Path()));
			for (int i = 0; i < 4; ++i)
				if (c.start[static_cast<size_t>(i)] >= 0) first.Put(i, c.start[static_cast<size_t>(i)]);
			first.slots[c.to]->OnDrop.Invoke(first.slots[c.from]->active.Get()->GetObject());
			first.rt.RunFrames(1);
			left = first.Levels();
			EXPECT_EQ(first.saver->OnSave(), c.record);
		} // the runtime's end saves
		Board second(4, OnDisk(dir.Path()));
		second.worker.key = SlotManager::PlayerKey;
		second.worker.level = second.worker.maxLevel;
		EXPECT_EQ(second.Levels(), left);
		const int taken =
		    static_cast<int>(std::count_if(left.begin(), left.end(), [](int l) { return l >= 0; }));
		EXPECT_EQ(second.Pieces(), taken);
		EXPECT_EQ(second.capacity.Count(), taken);
		for (int i = 0; i < 4; ++i)
			if (Placeable* p = second.slots[i]->active.Get()) {
				EXPECT_FLOAT_EQ(p->GetTransform().Position().x, static_cast<float>(i)) << "rests on its slot";
			}
		EXPECT_EQ(second.saver->OnSave(), c.record) << "saving again right away changes nothing";
	}
}

// A record this game did not write: each field that names no tier leaves its slot free, the rest
// come back, and the record gets one line however many fields are wrong.
TEST(MergeBoardTest, AMalformedBoardRecordLeavesItsSlotsFreeWithOneLine) {
	const struct {
		const char* record;
		std::vector<int> levels;
		bool malformed;
	} cases[] = {
	    {"0,-,2,-", {0, -1, 2, -1}, false},   {"1", {1, -1, -1, -1}, false},
	    {"x,1,-,-", {-1, 1, -1, -1}, true},   {"3,-1,999,0", {-1, -1, -1, 0}, true},
	    {"1.5,,+,-", {-1, -1, -1, -1}, true}, {"", {-1, -1, -1, -1}, true},
	    {"0,0,0,0,0", {0, 0, 0, 0}, true},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.record);
		if (c.malformed) ExpectLog(LogLevel::Warning, SaveBoard::MalformedLine);
		Board b;
		b.saver->OnLoad(c.record);
		EXPECT_EQ(b.Levels(), c.levels);
		EXPECT_EQ(b.rt.Log().Count(LogLevel::Warning), c.malformed ? 1 : 0);
	}
}

// The slot's number shows the piece's level + 1 and hides with the piece; -1 and 999 leave it be.
TEST(MergeBoardTest, ASlotsNumberFollowsItsPiece) {
	Board b;
	SceneObject& plate = b.rt.Create("Plate");
	auto& label = plate.AddComponent<Ui::Text>();
	SceneObject& slot = b.slots[0]->GetObject();
	slot.SetActive(false); // wired before it wakes, as a scene builds it
	auto& graphics = slot.AddComponent<SlotGraphics>();
	graphics.texts = {plate.GetHandle()};
	graphics.levelTexts = {HandleOf(label)};
	slot.SetActive(true);
	EXPECT_FALSE(plate.ActiveSelf()) << "empty at creation";
	Mergeable& piece = b.Put(0, 1);
	EXPECT_TRUE(plate.ActiveSelf());
	EXPECT_EQ(label.text, "2");
	Mergeable& twin = b.Put(1, 1);
	b.slots[0]->Place(twin.GetObject());
	EXPECT_EQ(label.text, "3") << "merged up";
	b.slots[0]->active.Get()->level = SlotGraphics::NoNumberEither;
	graphics.OnSlotUpdate();
	EXPECT_EQ(label.text, "3");
	b.slots[3]->Remove(b.slots[0]->active.Get()->GetObject());
	EXPECT_FALSE(plate.ActiveSelf());
	(void)piece;
}

// The badge reads the tier new pieces come at, and its picture; other upgrades change nothing.
TEST(MergeBoardTest, TheBuyBadgeShowsTheTierOfTheWorkerUpgrade) {
	Board b;
	b.manager->levelsToSpawnBetterPlayer = {1, 5, 10};
	b.worker.key = "Player";
	b.worker.level = 7;
	SceneObject& o = b.rt.Create("Badge");
	auto& badge = o.AddComponent<ButtonBuy>();
	auto& text = o.AddComponent<Ui::Text>();
	SceneObject& picture = b.rt.Create("Picture");
	auto& image = picture.AddComponent<Ui::Image>();
	badge.upgrade = &b.worker;
	badge.levelText = HandleOf(text);
	badge.renderImage = HandleOf(image);
	badge.renderPerLevel = {{"Circle", Color::Red()}, {"Star", Color::Green()}, {"Coin", Color::Blue()}};
	b.rt.RunFrames(1);
	EXPECT_EQ(text.text, "lvl2");
	EXPECT_EQ(image.sprite, "Star");
	b.worker.level = 10;
	Upgrade other;
	other.key = "income";
	TamrokGame::EventSystem::EventManager::TriggerEvent(std::string_view("OnUpgrade"), other);
	EXPECT_EQ(text.text, "lvl2");
	TamrokGame::EventSystem::EventManager::TriggerEvent(std::string_view("OnUpgrade"), b.worker);
	EXPECT_EQ(text.text, "lvl3");
	EXPECT_EQ(image.color, Color::Blue());
}

// The tiers as the data gives them: each piece carries its tier's index, whatever its maker set.
TEST(MergeBoardTest, TiersGiveEveryPieceItsIndexAsItsLevel) {
	Board b;
	b.tiers.MakePieces([](const Spawnable&, int) { return Piece(0); });
	for (int level = 0; level < 3; ++level) {
		SceneObject* o = Instantiate(b.tiers.spawnableObjects[static_cast<size_t>(level)].piece).Get();
		ASSERT_NE(o, nullptr);
		EXPECT_EQ(o->GetComponent<Mergeable>()->level, level);
	}
}

TEST(MergeBoardTest, FewerTemplatesThanThresholdsIsASetUpError) {
	ExpectLog(LogLevel::Error, "4 tier thresholds but only 3 piece templates");
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	SceneObject& m = rt.Create("Board");
	m.SetActive(false);
	SlotManager& manager = m.AddComponent<SlotManager>();
	manager.playerTemplates = {Piece(0), Piece(1), Piece(2)};
	manager.levelsToSpawnBetterPlayer = {2, 4, 8, 16};
	m.SetActive(true);
	rt.RunFrames(1);
}

} // namespace
