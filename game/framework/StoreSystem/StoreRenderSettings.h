#pragma once
// How the store's page views look: the page dots' colours (and two values no view reads yet).

#include "engine/core/Math.h"

namespace TamrokGame::StoreSystem {

struct StoreRenderSettings {
	int maxItemsPerPage = 9;
	Engine::Color dotColor = Engine::Color::White();
	Engine::Color dotSelectedColor = Engine::Color::Green();
	Engine::Color arrowColor = Engine::Color::White();
};

} // namespace TamrokGame::StoreSystem
