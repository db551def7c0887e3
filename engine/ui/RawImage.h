#pragma once
// Any GL texture (a render target, a photo) over the rect, through a uv window.

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {

class RawImage : public Graphic {
public:
	unsigned texture = 0;    // GL texture name (RGBA); 0 draws a plain quad
	Rect uvRect{0, 0, 1, 1}; // texture coordinates shown
};

} // namespace Engine::Ui
