#pragma once
// Where the tutorial hand goes over a button: the centre of its rect in the canvas's space.

#include "engine/core/Math.h"

namespace Engine::Ui {
class Button;
}

Engine::Vec3 ButtonCentre(const Engine::Ui::Button& button);
