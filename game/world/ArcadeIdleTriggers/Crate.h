#pragma once
// An endless crate of one kind: while the player stands by it with room in the stack, one new item
// every 0.2 s hops onto the pile. The lid opens while someone is there; the timer keeps its part
// across visits.

#include "engine/core/Event.h"
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"

class Crate : public PlayerZone {
public:
	static constexpr float Period = 0.2f;
	static constexpr float LidSeconds = 0.5f;
	static constexpr float LidOpenDegrees = 75.0f;

	const ResourceSO* resourceSO = nullptr;     // inspector; none: the crate gives nothing
	Engine::Handle<Engine::Transform> crateLid; // inspector; optional
	Engine::Event<> onPlayerEnter, onPlayerExit;

	float Timer() const { return timer; }

protected:
	void OnPlayerEntered() override;
	void OnPlayerExited() override;
	bool CanMove(Stackpack& stack) const override { return stack.HasSpace(); }
	void CountStep(Stackpack& stack, float stepTime) override;

private:
	void TurnLid(float degrees);

	float timer = 0.0f;
};
