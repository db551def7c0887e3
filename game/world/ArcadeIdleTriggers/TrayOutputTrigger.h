#pragma once
// Takes items from a tray onto the player's stack: every 0.5 s the tray's top item while the stack
// has room. It forgets the player only when the stack's own contact shape (tagged "Stackpack")
// leaves, so the countdown restarts with the next visit.

#include "game/world/ArcadeIdleTriggers/PlayerZone.h"
#include "game/world/MachineSystem/Tray.h"

class TrayOutputTrigger : public PlayerZone {
public:
	float timeBetween = 0.5f;  // seconds between items, > 0
	Engine::Handle<Tray> tray; // inspector

protected:
	void OnTriggerExit(Engine::Collider& other) override;
	bool CanMove(Stackpack& stack) const override;
	void CountStep(Stackpack& stack, float stepTime) override;

private:
	float timer = 0.0f;
};
