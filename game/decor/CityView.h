#pragma once
// The parent of the skyline's tiles; where it stands is where the city is.

#include "engine/core/Component.h"

namespace Game::Views::Gameplay {

class CityView : public Engine::Component {};

} // namespace Game::Views::Gameplay
