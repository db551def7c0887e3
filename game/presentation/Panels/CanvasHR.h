#pragma once
// The staff panel: tabs along its top, one sub-panel per tab named after the tab's key. Shown, it
// slides in and always opens on the first tab; Exit slides it out before hiding the screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}
class ButtonHR;

class CanvasHR : public Engine::Component {
public:
	std::vector<Engine::Handle<ButtonHR>> buttonHRs;                // inspector: tabs, first opens
	std::vector<Engine::Handle<Engine::SceneObject>> upgradePanels; // inspector: named by tab key
	Engine::Handle<Engine::SceneObject> upgradePanel;               // inspector: the sliding panel

	void Exit();
	// Deselects every other tab and shows only the sub-panel named `key` (none, for an unknown key).
	void OnSelect(const std::string& key);

protected:
	void OnEnable() override;
};
