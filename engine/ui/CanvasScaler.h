#pragma once
// Scales an overlay canvas with the screen so layouts authored for the reference phone screen keep
// their proportions on any screen. The factor blends the width and height ratios logarithmically:
// 2^lerp(log2(w / refW), log2(h / refH), match), so a screen twice as wide and half as tall at
// match 0.5 keeps a factor of 1.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Ui {

class CanvasScaler : public Component {
public:
	Vec2 referenceResolution{1125, 2436}; // pixels, both > 0
	float matchWidthOrHeight = 0.5f;      // 0 follows the width, 1 the height

	float ScaleFactorFor(Vec2 screen) const;
};

// The pure rule; 1 for degenerate sizes.
float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

} // namespace Engine::Ui
