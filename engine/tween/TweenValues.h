#pragma once
// Reading start values from, and writing eased values to, what a tween animates. Pure apart from
// the transform or accessor they are handed; the timeline logic lives in TweenSystem.

#include "engine/tween/TweenRecord.h"

namespace Engine::Tw::Detail {

// The eased progress of `loop` at loop time u in [0, 1] (a Yoyo loop runs its odd loops backward).
// Inline: it runs for every tween every pass.
inline float EasedProgress(const TweenRecord& r, int loop, double u) {
	const float t = static_cast<float>((r.loopType == LoopType::Yoyo && loop % 2 == 1) ? 1.0 - u : u);
	if (r.hasCurve) return r.extra->curve->Evaluate(t);
	// The two eases nearly every tween uses, without the general dispatch.
	if (r.ease == Ease::Linear) return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : t);
	if (r.ease == Ease::OutQuad) return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : t * (2.0f - t));
	return Evaluate(r.ease, t, r.overshoot);
}

// Records start and end from the current value and the arguments (relative, From, shake path).
void ReadStartValues(TweenRecord& r, Transform* tr);

// Writes the value at eased progress `eased` of `loop` (Incremental loops shift by whole changes).
// Progress 1 writes the end exactly; punches and shakes end exactly where they began.
void ApplyValue(const TweenRecord& r, int loop, float eased, Transform* tr);

// Spherical interpolation that keeps going past the ends, so Back and Elastic overshoot rotations.
Quat SlerpUnclamped(Quat a, Quat b, float t);

} // namespace Engine::Tw::Detail
