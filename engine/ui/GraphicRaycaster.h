#pragma once
// Marks a canvas as taking pointer events. A canvas without one only shows (world-space labels,
// fades); its graphics are never hit and never block the world behind them.

#include "engine/core/Component.h"

namespace Engine::Ui {

class GraphicRaycaster : public Component {};

} // namespace Engine::Ui
