#pragma once
// Step: send the tanker off through the exit zone, whose circle pulses; done when the zone raises
// "OnTruckExit".

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class ReturnFuelTruck : public TutorialStepChecker {
public:
	static constexpr std::string_view EventName = "OnTruckExit";

	Engine::Handle<Engine::SceneObject> truckNozzle; // not read
	Engine::Handle<Engine::SceneObject> circle;

	// Heard on the bus: the step is done.
	void Next();

protected:
	void OnEnable() override;
	void OnDisable() override;
	void FirstFrame() override;
};
