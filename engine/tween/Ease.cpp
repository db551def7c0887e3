#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Engine::Tw {

namespace {

// The "out" and "in-out" forms are derived from the "in" form by mirroring, so each family is
// written once and the endpoints stay exact.
float In(Ease family, float t, float s) {
	switch (family) {
	case Ease::InSine:
		return 1.0f - std::cos(t * Pi * 0.5f);
	case Ease::InQuad:
		return t * t;
	case Ease::InCubic:
		return t * t * t;
	case Ease::InQuart:
		return t * t * t * t;
	case Ease::InQuint:
		return t * t * t * t * t;
	case Ease::InExpo:
		return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
	case Ease::InCirc:
		return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
	case Ease::InBack:
		return t * t * ((s + 1.0f) * t - s);
	case Ease::InElastic: {
		if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
		constexpr float Period = 0.3f;
		const float u = t - 1.0f;
		return -std::pow(2.0f, 10.0f * u) * std::sin((u - Period / 4.0f) * (2.0f * Pi) / Period);
	}
	case Ease::InBounce: {
		// In-bounce is the mirrored out-bounce.
		float u = 1.0f - t;
		float out;
		if (u < 1.0f / 2.75f) {
			out = 7.5625f * u * u;
		} else if (u < 2.0f / 2.75f) {
			u -= 1.5f / 2.75f;
			out = 7.5625f * u * u + 0.75f;
		} else if (u < 2.5f / 2.75f) {
			u -= 2.25f / 2.75f;
			out = 7.5625f * u * u + 0.9375f;
		} else {
			u -= 2.625f / 2.75f;
			out = 7.5625f * u * u + 0.984375f;
		}
		return 1.0f - out;
	}
	default:
		return t;
	}
}

float Out(Ease inFamily, float t, float s) {
	return 1.0f - In(inFamily, 1.0f - t, s);
}

float InOut(Ease inFamily, float t, float s) {
	if (t < 0.5f) return 0.5f * In(inFamily, 2.0f * t, s);
	return 0.5f + 0.5f * Out(inFamily, 2.0f * t - 1.0f, s);
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
	// Exact ends for every family, whatever the float rounding inside the formulas.
	if (t <= 0.0f) return 0.0f;
	if (t >= 1.0f) return 1.0f;
	if (ease == Ease::Linear) return t;
	// Families are laid out In, Out, InOut from InSine on.
	const int offset = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
	const Ease family = static_cast<Ease>(static_cast<int>(Ease::InSine) + offset / 3 * 3);
	float s = overshoot;
	if (ease == Ease::InOutBack) s *= 1.525f; // keeps the in-out overshoot the size of the one-sided ones
	if (ease == Ease::InOutElastic) {
		// The in-out elastic has its own longer period.
		constexpr float Period = 0.45f;
		const float u = 2.0f * t - 1.0f;
		const float k = (2.0f * Pi) / Period;
		if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - Period / 4.0f) * k);
		return 0.5f * std::pow(2.0f, -10.0f * u) * std::sin((u - Period / 4.0f) * k) + 1.0f;
	}
	switch (offset % 3) {
	case 0:
		return In(family, t, s);
	case 1:
		return Out(family, t, s);
	default:
		return InOut(family, t, s);
	}
}

} // namespace Engine::Tw
