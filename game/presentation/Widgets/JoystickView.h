#pragma once
// Draws the floating joystick while a drag steers the player: a ring where the drag began and a
// knob following the finger, clamped to the ring. Hidden otherwise.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Joystick.h"
#include "engine/ui/RectTransform.h"

class JoystickView : public Engine::Component {
public:
	Engine::Handle<Engine::Joystick> joystick;      // inspector: the player's stick
	Engine::Handle<Engine::Ui::RectTransform> ring; // inspector
	Engine::Handle<Engine::Ui::RectTransform> knob; // inspector

protected:
	void LateUpdate(float dt) override;
};
