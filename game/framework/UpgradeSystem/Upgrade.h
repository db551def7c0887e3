#pragma once
// Everything the player can improve (walking speed, stack and bag capacity, work speed, the value of
// notes, room level, the merge grid's worker) is an Upgrade asset with a persistent level, read and
// written under its `key`. Stats read `level` or Evaluate and recompute on "OnUpgrade", which the
// caller of a raise announces.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"

namespace Engine {
class AssetSystem;
}

namespace TamrokGame::UpgradeSystem {

class Upgrade : public Engine::Asset {
public:
	std::string key;         // preference key of the level, and the name the manager finds it by
	std::string displayName; // fills the button template's "displayName"
	std::string icon;
	std::string disabledIcon;
	int level = 1; // run-time: loaded from the store when the manager comes up
	int maxLevel = 20;
	bool infinite = false; // no maximum

	// Map(level, 1, maxLevel, from, to) unclamped; the level itself when infinite.
	float Evaluate(float from, float to) const;
	// Map(level, 1, max, from, to), then below `from` gives `from`, else above `to` gives `to`.
	float Evaluate(float from, float to, float max) const;
	float Evaluate(int from, int to, int max) const;
	bool IsMaxed() const { return !infinite && level >= maxLevel; }

	void Read(Engine::AssetReader& reader) override;
};

struct LevelCouple {
	int Item1 = 0;
	int Item2 = 0;
	void Read(Engine::AssetReader& reader);
};

// From level Item1 on (of whatever asks), `upgrade` must be at least at level Item2.
class UpgradeRequirement : public Engine::Asset {
public:
	Engine::AssetRef<Upgrade> upgrade;
	std::vector<LevelCouple> levels;

	bool Evaluate(int currentLevel) const;
	int GetItem2(int level) const; // 0 when no couple applies
	int GetItem1(int level) const; // 0 when no couple applies

	void Read(Engine::AssetReader& reader) override;
};

// A count of bought slots against their capacity; setting either announces OnChange.
class UpgradeCapacity : public Engine::Asset {
public:
	int count = 0;
	int capacity = 0;
	Engine::Event<UpgradeCapacity&> OnChange;

	int Count() const { return count; }
	void SetCount(int value);
	int Capacity() const { return capacity; }
	void SetCapacity(int value);
	bool IsMaxed() const { return count >= capacity; }

	void Read(Engine::AssetReader& reader) override;
};

// Binds the upgrade asset files ("upgrades.json", "upgrade_requirements.json", "upgrade_capacities.json").
void RegisterUpgradeAssets(Engine::AssetSystem& assets);

} // namespace TamrokGame::UpgradeSystem
