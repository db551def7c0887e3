#pragma once
// Saves how many items a tray holds; on load tops the tray up to that count with kinds drawn from
// its filters (which kinds were held is not kept). Only the missing items are made, so a tray that
// already holds some does not grow on every launch. A record that is not a whole number in
// 0 … MaxCount is ignored with a line (a hand-edited billion would make a billion items).

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"
#include "game/world/MachineSystem/Tray.h"

class TraySaver : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr std::string_view MalformedLine = "Malformed tray record: ";
	static constexpr int MaxCount = 1000; // far past any tray's capacity, upgrades included

	Engine::Handle<Tray> tray; // inspector

	std::string OnSave() override;
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }
};
