#pragma once
// The screen the game draws to: its size in pixels (the runtime's), its pixel density and the safe
// area clear of notches and rounded corners (the whole screen unless overridden on the UiSystem).

#include "engine/ui/Rect.h"

namespace Engine {

struct Screen {
	static constexpr float DefaultDpi = 160.0f; // when the display does not say

	static int Width();
	static int Height();
	static float Dpi();
	static Ui::Rect SafeArea(); // pixels from the bottom-left
};

} // namespace Engine
