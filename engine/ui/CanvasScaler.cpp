/*
 * Computes an overlay canvas's scale factor from the screen and reference sizes, keeping the last
 * answer.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace Engine::Ui {

float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
	if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
	const float logWidth = std::log2(screen.x / reference.x);
	const float logHeight = std::log2(screen.y / reference.y);
	return std::exp2(LerpUnclamped(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
	// The fields are public and can change without notice, so the inputs themselves are compared;
	// a change in one recomputes the factor.
	if (!last.known || screen != last.screen || referenceResolution != last.reference ||
	    matchWidthOrHeight != last.match)
		last = {true, screen, referenceResolution, matchWidthOrHeight,
		        ScaleWithScreenSize(screen, referenceResolution, matchWidthOrHeight)};
	return last.factor;
}

} // namespace Engine::Ui
