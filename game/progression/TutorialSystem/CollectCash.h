#pragma once
// Step: take one more banknote, so the player watches the money counter go up. Done on the next
// "OnMoneyCollected".

#include <string_view>

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class CollectCash : public TutorialStepChecker {
public:
	static constexpr std::string_view OnMoneyCollectedEvent = "OnMoneyCollected";

	Engine::Handle<Engine::Transform> cashLayout; // not read

	void OnMoneyCollected();

protected:
	void OnEnable() override;
	void OnDisable() override;
};
