#pragma once
// The upgrade screen's panel: it slides in whenever the screen is shown, and Exit slides it out
// before hiding the screen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}

class CanvasManager : public Engine::Component {
public:
	Engine::Handle<Engine::SceneObject> upgradePanel; // inspector: the sliding panel

	void Exit();

protected:
	void OnEnable() override;
};
