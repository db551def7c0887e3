#pragma once
// Keeps a tray topped up: while the tray has room, one item every `fillInterval` seconds of
// physics time, popping in at the next slot. The timer stands still while the tray is full, so an
// item taken is replaced when the interrupted interval completes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/MachineSystem/Tray.h"

class TrayAutoFiller : public Engine::Component {
public:
	static constexpr float PopSeconds = 0.25f;

	Engine::Handle<Tray> tray;                  // inspector
	float fillInterval = 1.0f;                  // seconds, > 0
	std::vector<const ResourceSO*> resourceSOs; // inspector: kinds to create; expected to pass the filters

protected:
	void FixedUpdate(float stepTime) override;

private:
	void Fill(Tray& target);

	float timer = 0.0f; // physics seconds towards the next item
};
