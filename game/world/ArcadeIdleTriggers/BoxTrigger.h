#pragma once
// The zone around a dropped box: while the player stands in it with room in the stack, one item
// every 0.2 s comes out of the box and hops, folded, onto the pile. A refused item goes back in.

#include "engine/core/Event.h"
#include "game/world/ArcadeIdleTriggers/Box.h"
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"

class BoxTrigger : public PlayerZone {
public:
	static constexpr float Period = 0.2f;

	Engine::Handle<Box> box; // inspector
	Engine::Event<> onPlayerEnter, onPlayerExit;

protected:
	void OnPlayerEntered() override { onPlayerEnter.Invoke(); }
	void OnPlayerExited() override { onPlayerExit.Invoke(); }
	bool CanMove(Stackpack& stack) const override { return stack.HasSpace(); }
	void CountStep(Stackpack& stack, float stepTime) override;

private:
	float timer = 0.0f;
};
