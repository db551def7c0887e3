#pragma once
// One tab of the staff panel. Selected, it grows a little, tints its icon, underlines itself, drops
// its attention marker and tells the panel; deselected, it shrinks back. A locked tab shows its
// lock and cannot be pressed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Engine {
class SceneObject;
}
class CanvasHR;

class ButtonHR : public Engine::Component {
public:
	static constexpr float TweenSeconds = 0.25f;
	static constexpr float SelectedScale = 1.2f, DeselectedScale = 0.9f;

	std::vector<Engine::Color> colors; // inspector: [0] the icon when not selected, [1] selected
	Engine::Handle<CanvasHR> canvasHR;
	Engine::Handle<Engine::SceneObject> line; // the underline
	Engine::Handle<Engine::Ui::Image> icon;
	Engine::Handle<Engine::Ui::Image> iconLock;
	std::string key; // the name of this tab's sub-panel
	bool isLock = false;
	Engine::Handle<Engine::SceneObject> warnIcon;

	void OnSelect(); // the tab's click
	void OnDeselect();
	void Lock();
	void Unlock();

protected:
	void Awake() override;
	void OnEnable() override { ShowLock(); }

private:
	void ShowLock();
	void Animate(float scale, size_t colorIndex, float lineScale);

	Engine::Handle<Engine::Ui::Button> button; // on the same object
};
