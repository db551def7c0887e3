#pragma once
// A screen (a UI canvas) that can be shown and hidden by name or by the bus events listed on it.
// Found on or below its object; without a canvas the component removes itself.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

namespace TamrokGame::UISystem {

class CanvasObject : public Engine::Component {
public:
	std::string name;                          // blank: the scene object's name
	Engine::Handle<Engine::Ui::Canvas> canvas; // empty: the first canvas on the object or below
	bool shouldStartActive = false;
	int priority = 0; // given to the canvas's sorting order
	std::vector<std::string> eventNamesToActivate;
	std::vector<std::string> eventNamesToDeactivate;

	void Init();
	void ActivateCanvas();
	void DeactivateCanvas();
	Engine::Ui::Canvas* Canvas() const { return canvas.Get(); }

protected:
	void Awake() override;
};

} // namespace TamrokGame::UISystem
