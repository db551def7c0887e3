#pragma once
// The merge board: its slots in the order free ones are filled, the piece templates by tier, and
// the worker upgrade ("Player") whose every raise drops a new piece into the first free open slot.
// The board keeps its capacity asset at open slots / taken slots, so the upgrade button goes grey
// while every open slot is taken. The pieces on the board are kept across launches by SaveBoard.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

namespace Engine {
class Transform;
}
namespace TamrokGame::UpgradeSystem {
class Upgrade;
class UpgradeCapacity;
} // namespace TamrokGame::UpgradeSystem

namespace TamrokGame::SlotSystem {

class Slot;

class SlotManager : public TamrokGame::Singleton::SingletonBehaviour<SlotManager> {
public:
	static constexpr const char* PlayerKey = "Player";

	UpgradeSystem::Upgrade* playerUpgrade = nullptr;
	UpgradeSystem::UpgradeCapacity* playerCapacity = nullptr;
	Engine::Handle<Engine::Transform> parent;
	std::vector<Engine::Prefab> playerTemplates;
	std::vector<Engine::Handle<Slot>> slots;
	std::vector<int> levelsToSpawnBetterPlayer;

	void SpawnPlayer();
	// A piece of the tier in the slot, made under `parent`, and the slots counted again.
	void SpawnIn(Slot& slot, int tier);
	Slot* GetAvailableSlot() const;
	int GetCurrentPlayerLevelIndex() const;
	int GetCurrentPlayerMinLevel() const;
	int GetCurrentPlayerMaxLevel() const;
	void CountSlots();

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnUpgrade(UpgradeSystem::Upgrade& upgrade);
};

} // namespace TamrokGame::SlotSystem
