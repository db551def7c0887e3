#include "game/presentation/Gauges/CanvasAnger.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Assert.h"

int CanvasAnger::IndexOf(float anger) {
	// Clamped before the cast too, so an absurd reading cannot overflow the index.
	return std::clamp(static_cast<int>(std::floor(std::clamp(anger, -1.0f, 2.0f) * Steps)), 0, Steps - 1);
}

void CanvasAnger::SetAngerSprite(float anger) {
	const int index = IndexOf(anger);
	CHECK_OR_RETURN(index < static_cast<int>(angerSprites.size()), "CanvasAnger needs five anger sprites");
	if (Engine::Ui::Image* image = angerImage.Get()) image->sprite = angerSprites[static_cast<size_t>(index)];
}
