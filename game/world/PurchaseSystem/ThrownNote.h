#pragma once
// A banknote thrown from the player into a paying area. The money has already left the store when
// the note is thrown; the note either lands (and its area is credited) or is refunded to the store,
// exactly once. A refund happens when the flight is killed, when the note is destroyed before it
// lands (a scene unload, a restart, a quit), or when the area is gone by the time it lands, so no
// thrown money is ever lost or counted twice.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class Player;

class ThrownNote : public Engine::Component {
public:
	static constexpr float JumpPower = 1.0f;
	static constexpr float FlightSeconds = 0.25f;

	// Called on landing with the amount; true when an area took it, false to refund it.
	using Land = std::function<bool(int amount)>;
	// Called after a refund (the paying zone takes the amount back into its tally).
	using Refunded = std::function<void(int amount)>;

	// Makes a note from the player's note template (a bare object when it has none) at the player,
	// with no rotation, and jumps it to `goal`: power 1, one jump, 0.25 s. The note is destroyed on
	// landing, before `land` runs.
	static void Throw(const Player& player, Engine::Vec3 goal, int amount, Land land, Refunded refunded = {});

	int Amount() const { return amount; }
	bool IsSettled() const { return settled; }

	// Gives the money back to the store unless the note already landed or was refunded.
	void Refund();

protected:
	void OnDestroy() override { Refund(); }

private:
	void Landed();

	int amount = 0;       // whole money carried, > 0
	bool settled = false; // landed or refunded
	Land land;
	Refunded refunded;
};
