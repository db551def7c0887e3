/*
 * Levels become stat values by mapping them from a range that starts at 1 onto the caller's from
 * and to. Requirements look up, in a list of couples, which level of another upgrade is needed.
 * Capacities tell their listeners about changes made through the setters.
 */
#include "game/framework/UpgradeSystem/Upgrade.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "game/framework/ExtensionMethods.h"

namespace TamrokGame::UpgradeSystem {

float Upgrade::Evaluate(float from, float to) const {
	if (infinite) return static_cast<float>(level);
	return ExtensionMethods::Map(static_cast<float>(level), 1.0f, static_cast<float>(maxLevel), from, to);
}

// Expects `from` to be no greater than `to`, as the lower limit is tested first.
float Upgrade::Evaluate(float from, float to, float max) const {
	float v = ExtensionMethods::Map(static_cast<float>(level), 1.0f, max, from, to);
	if (v < from) return from;
	if (v > to) return to;
	return v;
}

float Upgrade::Evaluate(int from, int to, int max) const {
	return Evaluate(static_cast<float>(from), static_cast<float>(to), static_cast<float>(max));
}

void Upgrade::Read(Engine::AssetReader& r) {
	// The asset's name is put in first as the default key, so it must be set before the record's
	// own key is read.
	key = name;
	r.Field("key", key);
	r.Field("displayName", displayName);
	r.Field("icon", icon);
	r.Field("disabledIcon", disabledIcon);
	r.Field("maxLevel", maxLevel);
	r.Field("infinite", infinite);
}

void LevelCouple::Read(Engine::AssetReader& r) {
	r.Field("Item1", Item1);
	r.Field("Item2", Item2);
}

bool UpgradeRequirement::Evaluate(int currentLevel) const {
	const Upgrade* u = upgrade.Get();
	int needed = GetItem2(currentLevel);
	// Without an upgrade to look at, the requirement holds only when no level is needed.
	return !u ? needed <= 0 : u->level >= needed;
}

// The last matching couple wins, so the list has to run in ascending Item1 order. With couples (1,
// 2) and (5, 4), level 3 gives 2, level 5 gives 4 and level 0 gives 0.
int UpgradeRequirement::GetItem2(int level) const {
	int found = 0;
	for (const auto& c : levels)
		if (level >= c.Item1) found = c.Item2;
	return found;
}

// The reverse lookup, relying on ascending Item2: with (1, 2) and (5, 4), level 3 gives 1 and
// level 4 gives 5.
int UpgradeRequirement::GetItem1(int level) const {
	int found = 0;
	for (const auto& c : levels)
		if (level >= c.Item2) found = c.Item1;
	return found;
}

void UpgradeRequirement::Read(Engine::AssetReader& r) {
	r.Field("upgrade", upgrade);
	r.Field("levels", levels);
}

void UpgradeCapacity::SetCount(int value) {
	count = value;
	OnChange.Invoke(*this);
}

void UpgradeCapacity::SetCapacity(int value) {
	capacity = value;
	OnChange.Invoke(*this);
}

// Fills the fields directly, not through the setters, so loading does not fire OnChange.
void UpgradeCapacity::Read(Engine::AssetReader& r) {
	r.Field("count", count);
	r.Field("capacity", capacity);
}

void RegisterUpgradeAssets(Engine::AssetSystem& assets) {
	assets.Register<Upgrade>("upgrades");
	assets.Register<UpgradeRequirement>("upgrade_requirements");
	assets.Register<UpgradeCapacity>("upgrade_capacities");
}

} // namespace TamrokGame::UpgradeSystem
