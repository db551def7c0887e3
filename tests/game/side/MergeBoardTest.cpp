#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/side/MergeSystem/Mergeable.h"
#include "game/side/MergeSystem/PieceDragger.h"
#include "game/side/MergeSystem/Slot.h"
#include "game/side/MergeSystem/SlotManager.h"
#include "game/side/MergeSystem/SlotSpawnSetting.h"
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
	SlotSpawnSetting tiers{{{Piece(0)}, {Piece(1)}, {Piece(2)}}};
	UpgradeCapacity capacity;
	Upgrade worker;
	std::vector<Slot*> slots;
	SlotManager* manager = nullptr;

	explicit Board(int count = 4) {
		rt.Build([](SceneBuildContext&) {});
		Physics::SetLayerName(PieceLayer, PieceDragger::PlaceableLayer);
		SceneObject& m = rt.Create("Board");
		m.SetActive(false);
		manager = &m.AddComponent<SlotManager>();
		m.AddComponent<PieceDragger>();
		manager->playerCapacity = &capacity;
		manager->playerUpgrade = &worker;
		manager->parent = HandleOf(m.GetTransform());
		manager->playerTemplates = {Piece(0), Piece(1), Piece(2)};
		for (int i = 0; i < count; ++i) {
			SceneObject& o = rt.Create("Slot" + std::to_string(i), {static_cast<float>(i), 0, 0});
			o.AddComponent<BoxCollider>().size = {1, 0.1f, 1};
			Slot& s = o.AddComponent<Slot>();
			s.OnDrop.AddPersistent(HandleOf(s), i == count - 1 ? &Slot::Remove : &Slot::Place);
			s.setting = &tiers;
			s.refTransform = HandleOf(o.GetTransform());
			slots.push_back(&s);
			manager->slots.push_back(HandleOf(s));
		}
		m.SetActive(true);
		rt.RunFrames(1);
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
	int pieces = 0;
	b.rt.Get().VisitObjects(false, [&](SceneObject& o) {
		pieces += o.GetComponent<Mergeable>() ? 1 : 0;
		return true;
	});
	EXPECT_EQ(pieces, 0);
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
