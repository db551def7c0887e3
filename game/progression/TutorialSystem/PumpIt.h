#pragma once
// Step: refuel the parked tanker. A camera cut shows it; done when the tanker raises
// "OnCarRefueled", which clears the cones off the way out.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class PumpIt : public TutorialStepChecker {
public:
	static constexpr std::string_view EventName = "OnCarRefueled";

	static constexpr float CutHideSeconds = 1.75f; // a longer look: the tanker and the way out

	Engine::Handle<Engine::SceneObject> camPump;
	std::vector<Engine::Handle<Engine::SceneObject>> marketObstacles; // hidden when done

	// Heard on the bus: the step is done.
	void Next();

protected:
	void OnEnable() override;
	void OnDisable() override;
	void FirstFrame() override;
};
