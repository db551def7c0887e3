#pragma once
// Unlocks a staff tab whenever the panel opens while the part of the site it needs is there
// (`objectToCheck` active), and locks it otherwise, even if it was open before.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}
class ButtonHR;

class HRPanelButton : public Engine::Component {
public:
	Engine::Handle<Engine::SceneObject> objectToCheck; // inspector
	Engine::Handle<ButtonHR> buttonHR;                 // the tab on the same object

protected:
	void Awake() override;
	void OnEnable() override;
};
