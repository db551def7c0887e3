/*
 * Evaluates keyed curves and colour gradients at a given time. Both go through FindBracket, a
 * single pass that picks the neighbouring keys without sorting or changing the stored ones; curves
 * then blend with Hermite and gradients with the linear BlendKeys. Nothing is cached, so keys may
 * be edited between calls, and each evaluation costs time linear in the number of keys.
 */
#include "engine/util/Curve.h"

#include <cmath>

namespace Engine {

namespace {

// The keys on either side of `time` without sorting: `before` has the greatest time <= `time`
// (the later one in storage on a tie), `after` the least time > `time`. Either may be null.
template <class Key> struct Bracket {
	const Key* before = nullptr;
	const Key* after = nullptr;
};

// Two keys at the same time form a step: just before it `after` is the one stored first, and from
// that time on `before` is the one stored last. The pointers refer into `keys`, so they hold only
// while the vector is unchanged.
template <class Key> Bracket<Key> FindBracket(const std::vector<Key>& keys, float time) {
	Bracket<Key> bracket;
	for (const Key& key : keys) {
		if (key.time <= time) {
			if (!bracket.before || key.time >= bracket.before->time) bracket.before = &key;
		} else if (!bracket.after || key.time < bracket.after->time) {
			bracket.after = &key;
		}
	}
	return bracket;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
	// A non-finite tangent on either side of the segment holds the left value; in the polynomial,
	// infinity times a zero weight would give NaN.
	if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
	// Greater than zero, because FindBracket guarantees a.time <= time < b.time.
	float span = b.time - a.time;
	float s = (time - a.time) / span;
	float s2 = s * s;
	float s3 = s2 * s;
	// Tangents are slopes per unit time, so they are scaled by the span to suit s in 0..1. With
	// flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, a weight of 0.15625 for b and the
	// value 1.5625.
	return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
	       (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

template <class Key, class Read>
float BlendKeys(const std::vector<Key>& keys, float time, float fallback, Read read) {
	auto [before, after] = FindBracket(keys, time);
	if (!before && !after) return fallback;
	if (!after) return read(*before);
	if (!before) return read(*after);
	float s = (time - before->time) / (after->time - before->time);
	return read(*before) + (read(*after) - read(*before)) * s;
}

} // namespace

float AnimationCurve::Evaluate(float time) const {
	auto [before, after] = FindBracket(keys, time);
	if (!before && !after) return 0.0f;
	if (!after) return before->value;
	if (!before) return after->value;
	return Hermite(*before, *after, time);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
	// With equal times the slope would divide by zero; 0 is enough, as no time falls between the
	// two keys.
	float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
	return {{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
	return {{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
	return {{{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}}};
}

GradientColor Gradient::Evaluate(float time) const {
	GradientColor c;
	c.r = BlendKeys(colorKeys, time, 1.0f, [](const GradientColorKey& k) { return k.color.r; });
	c.g = BlendKeys(colorKeys, time, 1.0f, [](const GradientColorKey& k) { return k.color.g; });
	c.b = BlendKeys(colorKeys, time, 1.0f, [](const GradientColorKey& k) { return k.color.b; });
	c.a = BlendKeys(alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
	return c;
}

} // namespace Engine
