#pragma once
// A sprite from the UI's sprite atlas (or a plain quad) tinted by its colour: stretched, 9-sliced
// (corners keep their size in canvas units) or partly filled (progress bars, cooldown dials).

#include <string>

#include "engine/graphics/ImageFill.h"
#include "engine/ui/Graphic.h"

namespace Engine::Ui {

using Engine::FillMethod;

// Numbers as scene data stores them.
enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };

class Image : public Graphic {
public:
	std::string sprite; // a SpriteAtlas name (SpriteAtlas::RoundedBox, ...); empty: a plain quad
	ImageType type = ImageType::Simple;
	FillMethod fillMethod = FillMethod::Horizontal;
	int fillOrigin = 0; // see ImageFill: horizontal 0 left; vertical 0 bottom; radial 0 bottom, 1 right...
	bool fillClockwise = true;
	bool preserveAspect = false;       // fit the sprite's aspect inside the rect, centred
	float pixelsPerUnitMultiplier = 1; // sliced corners: canvas units per sprite pixel, > 0

	float FillAmount() const { return fillAmount; }
	void SetFillAmount(float value) { fillAmount = Clamp01(value); } // clamped to [0, 1]

private:
	float fillAmount = 1.0f;
};

} // namespace Engine::Ui
