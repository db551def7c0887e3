#pragma once
// Pops an object in from nothing to its made size, or out to nothing; `endAction` says whether it
// is shown first (Enable) and what happens once it has shrunk: exactly Disable hides it, exactly
// Destroy destroys it, anything else leaves it at size zero. The pops die with the object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/presentation/Motion/ToggleEndAction.h"

class ObjectScaleToggle : public Engine::Component {
public:
	static constexpr float DefaultSeconds = 0.25f;

	ToggleEndAction endAction = ToggleEndAction::None;
	Engine::Vec3 startScale; // the local scale when created

	void ToggleOn() { ToggleOn(DefaultSeconds); }
	void ToggleOn(float duration);
	void ToggleOff() { ToggleOff(DefaultSeconds); }
	void ToggleOff(float duration);

protected:
	void Awake() override;
};
