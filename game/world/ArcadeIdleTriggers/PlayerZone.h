#pragma once
// The base of the floor zones that move items between the player's carried stack and the world.
// While a contact shape tagged "Player" stands inside, the zone remembers that player's stack and,
// in each physics step its condition holds, counts time toward its next move. Staff, tagged
// otherwise, are ignored; a "Player" shape without a Player component moves nothing.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/world/StorageSystem/Stackpack.h"

class PlayerZone : public Engine::Component {
public:
	static constexpr std::string_view ExitLine = "Stackpack exited tray trigger";

	Engine::Handle<Stackpack> stackpack; // the stack of the player inside; null when none

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

	virtual void OnPlayerEntered() {}
	virtual void OnPlayerExited() {}
	virtual bool CanMove(Stackpack& stack) const = 0;
	// One counted step: advance the timer and, when due, move one item.
	virtual void CountStep(Stackpack& stack, float stepTime) = 0;

	// Rebuilds the remembered stack's layout, forgets it and writes the exit line.
	void ForgetStack();

	// Accumulating ticks: true (and the timer back at 0) once it passes `period`.
	static bool Accumulate(float& timer, float stepTime, float period);
	// Counting-down ticks: true (and the timer set to `period`) once it reaches 0.
	static bool CountDown(float& timer, float stepTime, float period);
};

// The carried stack of the player owning `other`, when `other` is tagged "Player".
Stackpack* PlayerStackOf(Engine::Collider& other);
