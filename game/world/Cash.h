#pragma once
// A banknote lying on a money pile (or thrown, or dropped by a wagon). Touched by the player it
// hops onto them while shrinking, then pays its value through one fly-to-HUD money token and is
// gone. Its value is fixed at that moment: the base money plus a tenth of it per income upgrade
// level above 1. Notes thrown into areas and the ones a caught player drops are made uncollectable.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/world/PlayerSeams.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class Cash : public Engine::Component, public ICollectableNote {
public:
	static constexpr std::string_view OnMoneyCollectedEvent = "OnMoneyCollected";
	static constexpr float JumpStrength = 2.0f;
	static constexpr float JumpSeconds = 0.5f;

	// Inspector, in the scene's order.
	const TamrokGame::UpgradeSystem::Upgrade* incomeUpgrade = nullptr; // may be absent
	float money = 10.0f;                                               // base value
	Engine::Event<> onMoneyCollected;
	bool isCollectable = true;

	// Switches the note's contact shape, when it has one.
	void ToggleCollision(bool toggle);
	void SetCollectable(bool collectable) override { isCollectable = collectable; }
	bool IsCollecting() const { return collecting; }
	// What the note pays when collected now: the base money raised by the income upgrade.
	float Value() const;

protected:
	void OnTriggerEnter(Engine::Collider& other) override;

private:
	void Collected();

	bool collecting = false; // touched; its flight to the player runs
};

// money × (1 + (incomeLevel − 1) ÷ 10): level 1 pays the base value.
float NoteValue(float money, int incomeLevel);
