#pragma once
// Puts items from the player's stack onto a tray: every 0.5 s, the topmost carried item of the
// first of the tray's filter kinds that the stack holds (a tray without filters takes nothing).
// The first item of a visit moves in its first counted step.

#include "game/world/ArcadeIdleTriggers/PlayerZone.h"
#include "game/world/MachineSystem/Tray.h"

class TrayInputTrigger : public PlayerZone {
public:
	float timeBetween = 0.5f;  // seconds between items, > 0
	Engine::Handle<Tray> tray; // inspector

protected:
	void OnPlayerExited() override { timer = 0.0f; }
	bool CanMove(Stackpack& stack) const override;
	void CountStep(Stackpack& stack, float stepTime) override;

private:
	Resource* TakeFromStack(Stackpack& stack, const Tray& target) const;
	void FlyOntoTray(Resource& item, Tray& target, Stackpack& stack);

	float timer = 0.0f;
};
