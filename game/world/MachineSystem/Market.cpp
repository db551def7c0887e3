/*
 * Hands out shop trays from the bound list, passing over handles that no longer resolve.
 */
#include "game/world/MachineSystem/Market.h"

#include "game/framework/ExtensionMethods.h"

Tray* Market::GetRandomTray() const {
	std::vector<Tray*> live;
	for (const auto& h : trays)
		if (Tray* t = h.Get(); t && t->IsActiveAndEnabled()) live.push_back(t);
	return ExtensionMethods::Random(live);
}

Tray* Market::GetTrayByFilter(const ResourceSO* filter) const {
	Tray* accepting = nullptr;
	for (const auto& h : trays) {
		Tray* t = h.Get();
		if (!t || !t->HasFilter(filter)) continue;
		if (t->HasItem()) return t;
		// The first empty match is only remembered, since a stocked tray may follow.
		if (!accepting) accepting = t;
	}
	return accepting;
}
