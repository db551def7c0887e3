#include "content/scenes/TruckStopWorkshop.h"

#include <string>

#include "content/scenes/common/Stage.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/side/MergeSystem/Mergeable.h"
#include "game/side/MergeSystem/PieceDragger.h"
#include "game/side/MergeSystem/Slot.h"
#include "game/side/MergeSystem/SlotManager.h"
#include "game/side/MergeSystem/SlotSpawnSetting.h"

namespace Content {

using namespace Engine;
using namespace TamrokGame::SlotSystem;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeCapacity;

namespace {

constexpr int Rows = 3;
constexpr int Columns = 4;
constexpr float Pitch = 1.2f;
constexpr int PlaceableLayer = 9;
constexpr int TierCount = 5;

// A tier's piece: a cube growing from 0.4 m to 0.8 m and warming in colour with its level.
Prefab TierPiece(int level) {
	return {"MergePiece" + std::to_string(level + 1), [level](SceneObject& o) {
		        const float size = 0.4f + 0.1f * static_cast<float>(level);
		        const float warm = static_cast<float>(level) / (TierCount - 1);
		        Prop(o, "Cube", {0, size / 2, 0}, Vec3{size, size, size}, PrimitiveType::Cube,
		             {0.3f + 0.6f * warm, 0.6f, 0.9f - 0.6f * warm, 1});
		        o.SetLayer(PlaceableLayer);
		        auto& box = o.AddComponent<BoxCollider>();
		        box.center = {0, size / 2, 0};
		        box.size = Vec3{size, size, size};
		        o.AddComponent<Mergeable>().level = level;
	        }};
}

// The tiers live as long as the program: every board's slots read them.
const SlotSpawnSetting& Tiers() {
	static const SlotSpawnSetting tiers = [] {
		SlotSpawnSetting s;
		for (int i = 0; i < TierCount; ++i)
			s.spawnableObjects.push_back({TierPiece(i)});
		return s;
	}();
	return tiers;
}

Slot& BuildSlot(SceneObject& board, std::string name, Vec3 local, Color color, bool bin = false) {
	SceneObject& o = Child(board, std::move(name), local);
	Prop(o, "Pad", {0, 0.02f, 0}, {1, 0.04f, 1}, PrimitiveType::Cube, color);
	auto& box = o.AddComponent<BoxCollider>();
	box.size = {1, 0.1f, 1};
	Slot& slot = o.AddComponent<Slot>();
	slot.setting = &Tiers();
	slot.refTransform = HandleOf(Child(o, "Ref", {0, 0.05f, 0}).GetTransform());
	slot.OnDrop.AddPersistent(HandleOf(slot), bin ? &Slot::Remove : &Slot::Place);
	return slot;
}

} // namespace

void BuildTruckStopMergeBoard(SceneBuildContext&, SceneObject& workshop) {
	Physics::SetLayerName(PlaceableLayer, PieceDragger::PlaceableLayer);
	SceneObject& board = Child(workshop, "MergeBoard", {0, 0.1f, 0});
	auto& manager = board.AddComponent<SlotManager>();
	manager.playerUpgrade = Assets<Upgrade>::Find("merge_player");
	manager.playerCapacity = Assets<UpgradeCapacity>::Find("merge_slots");
	manager.parent = HandleOf(Child(board, "Pieces", {}).GetTransform());
	manager.levelsToSpawnBetterPlayer = {2, 4, 8, 16};
	for (const Spawnable& tier : Tiers().spawnableObjects)
		manager.playerTemplates.push_back(tier.piece);
	for (int r = 0; r < Rows; ++r)
		for (int c = 0; c < Columns; ++c) {
			const Vec3 at{(static_cast<float>(c) - 1.5f) * Pitch, 0, (1.0f - static_cast<float>(r)) * Pitch};
			Slot& slot =
			    BuildSlot(board, "Slot_" + std::to_string(r * Columns + c + 1), at, {0.8f, 0.8f, 0.75f, 1});
			manager.slots.push_back(HandleOf(slot));
		}
	BuildSlot(board, "Bin", {2.6f, 0, -Pitch}, {0.7f, 0.25f, 0.2f, 1}, true);
	board.AddComponent<PieceDragger>();
}

} // namespace Content
