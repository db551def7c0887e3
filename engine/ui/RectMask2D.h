#pragma once
// Clips the drawing and hit testing of its object and everything below it to its rect (a scroll
// view's viewport, a progress bar's window).

#include "engine/core/Component.h"

namespace Engine::Ui {

class RectMask2D : public Component {};

} // namespace Engine::Ui
