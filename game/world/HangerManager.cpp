/*
 * Holds the rails as handles, so a destroyed rail stays listed but is skipped by the queries. A
 * rail gets in through the scan in Start or through AddHanger, whichever comes first.
 */
#include "game/world/HangerManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/framework/ExtensionMethods.h"

void HangerManager::Start() {
	// Cleared before the scan, so a rail that registered earlier is not listed twice.
	hangers.clear();
	for (Hanger* h : Engine::FindObjectsOfType<Hanger>())
		hangers.push_back(Engine::HandleOf(*h));
}

void HangerManager::AddHanger(Hanger& hanger) {
	auto h = Engine::HandleOf(hanger);
	if (std::find(hangers.begin(), hangers.end(), h) == hangers.end()) hangers.push_back(h);
}

std::vector<const ResourceSO*> HangerManager::GetPossibleResources() const {
	std::vector<const ResourceSO*> kinds;
	for (const auto& h : hangers)
		if (Hanger* rail = h.Get())
			for (const ResourceSO* kind : rail->filters)
				if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
	return kinds;
}

Hanger* HangerManager::GetRandomHangerWithStocks() const {
	std::vector<Hanger*> stocked;
	for (const auto& h : hangers)
		if (Hanger* rail = h.Get(); rail && rail->HasItem()) stocked.push_back(rail);
	return ExtensionMethods::Random(stocked);
}
