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

private:
	// The last answer and what it was worked out from: every layout pass asks, and the logarithms
	// cost more than the compare.
	struct Last {
		bool known = false;
		Vec2 screen, reference;
		float match = 0, factor = 1;
	};
	mutable Last last;
};

// The pure rule; 1 for degenerate sizes.
float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

} // namespace Engine::Ui
