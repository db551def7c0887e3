#pragma once
// Designer curves: an AnimationCurve maps a time to a value through Hermite segments between keys (speed
// ramps, scale pops); a Gradient maps 0..1 to a colour (fades, heat tints). Both are plain data edited
// in scene builders, evaluated without a scene. Keys may be stored in any order; evaluation sorts
// them by time on the fly, so a builder can append keys as it likes.

#include <vector>

namespace Engine {

struct Keyframe {
	float time = 0.0f;
	float value = 0.0f;
	float inTangent = 0.0f;  // slope arriving at the key, value per unit time
	float outTangent = 0.0f; // slope leaving the key; an infinite one holds the value until the next key
};

class AnimationCurve {
public:
	std::vector<Keyframe> keys;

	// Hermite between the two keys around `time`; before the first key the first value, after the
	// last key the last value; no keys → 0, one key → its value.
	float Evaluate(float time) const;

	// Straight from (t0, v0) to (t1, v1): both tangents are the slope.
	static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
	// Flat at both ends (tangents 0): a smooth start and stop.
	static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
	static AnimationCurve Constant(float timeStart, float timeEnd, float value);
};

// A colour with straight (not premultiplied) alpha, channels 0..1. core's Color converts to and from it.
struct GradientColor {
	float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
	bool operator==(const GradientColor&) const = default;
};

struct GradientColorKey {
	GradientColor color; // alpha ignored: alpha comes from the alpha keys
	float time = 0.0f;   // 0..1
};

struct GradientAlphaKey {
	float alpha = 1.0f;
	float time = 0.0f; // 0..1
};

class Gradient {
public:
	std::vector<GradientColorKey> colorKeys;
	std::vector<GradientAlphaKey> alphaKeys;

	// Colour and alpha blend linearly between their own neighbouring keys and hold the end values
	// outside them. No colour keys → white; no alpha keys → opaque.
	GradientColor Evaluate(float time) const;
};

} // namespace Engine
