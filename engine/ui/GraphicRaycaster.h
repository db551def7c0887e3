#pragma once
// Marks a canvas as taking pointer events. A canvas without one only shows (world-space labels,
// fades); its graphics are never hit and never block the world behind them.

#include "engine/core/Component.h"

namespace Engine::Ui {

class GraphicRaycaster : public Component {
protected:
	// Tell the UiSystem, which keeps which canvases take raycasts between hit tests.
	void OnEnable() override;
	void OnDisable() override;
};

} // namespace Engine::Ui
