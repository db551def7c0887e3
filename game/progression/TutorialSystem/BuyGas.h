#pragma once
// Step: fill the can at the pump. The pump is shown at once, its circle pulses and its nozzle is
// outlined; done when the pump raises "OnGasTankFull".

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

class BuyGas : public TutorialStepChecker {
public:
	static constexpr std::string_view EventName = "OnGasTankFull";

	Engine::Handle<Engine::SceneObject> camTank;
	Engine::Handle<Engine::SceneObject> circle;
	Engine::Handle<Engine::SceneObject> nozzle; // carries the outline effect

	// Heard on the bus: the step is done.
	void Next();

protected:
	void OnEnable() override;
	void OnDisable() override;
	void FirstFrame() override;

private:
	void SetOutline(bool on);
};
