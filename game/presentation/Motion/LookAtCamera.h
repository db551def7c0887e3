#pragma once
// A billboard: each frame, after everything has moved, it faces the way the main camera looks, so
// a world label stays square to the screen.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LookAtCamera : public Engine::Component {
public:
	Engine::Handle<Engine::Camera> main; // taken at its first frame

protected:
	void Start() override;
	void LateUpdate(float deltaTime) override;
};
