#pragma once
// Helpers shared by the whole game: flights that carry an object onto another, possibly moving,
// object (every carried item, note and basket), the linear Map used by upgrades, rounding to a step,
// list picks and shuffles, and small vector conversions.

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/util/Rng.h"

namespace Engine {
class AudioSource;
class Rig;
class SkinnedMeshRenderer;
class TwoBoneIKConstraint;
} // namespace Engine

namespace ExtensionMethods {

// The shape of a hop, with no clock or scene: the straight line from start to goal, lifted by a
// parabola peaking `strength` above it at t = 0.5. Horizontal progress is clamped to [0, 1].
struct JumpArc {
	Engine::Vec3 start;
	Engine::Vec3 end;
	float strength = 0.0f;
	Engine::Vec3 Evaluate(float t) const;
};

// Tweens that chase a target: a progress value from 0 to 1 over `time` scaled seconds (default
// easing), reading the target every update, so a walking guest or growing stack is reached at t = 1.
// MoveTo and RotateTo simply stop when either side is gone.
Engine::Tw::Sequence MoveTo(Engine::Transform& moved, Engine::Transform& target, float time);
// Linked to `moved`: destroying it (or killing its tweens) kills the flight and its completion never
// runs. The goal is the target's position plus the world `offset`.
Engine::Tw::Sequence JumpTo(Engine::Transform& moved, Engine::Transform& target, float strength, float time,
                            Engine::Vec3 offset = {});
Engine::Tw::Sequence RotateTo(Engine::Transform& moved, Engine::Transform& target, float time);
// Blends shape `index` from its weight toward `value` (0..100): each update sets current + t × (value −
// current), current being the weight read in that update. Stops without failing once the renderer
// is gone.
Engine::Tw::Sequence BlendShape(Engine::SkinnedMeshRenderer& renderer, int index, float value, float time);
// Turns about the vertical axis only, toward (target.x, own height, target.z).
Engine::Tw::Tween DOLookAtXZ(Engine::Transform& moved, Engine::Vec3 target, float time);
// Weight tweens on an animation rig or a two-bone constraint (default easing), and a volume tween
// with an out-cubic easing; each dies with its component.
Engine::Tw::Tween DOWeight(Engine::Rig& rig, float weight, float time);
Engine::Tw::Tween DOWeight(Engine::TwoBoneIKConstraint& constraint, float weight, float time);
Engine::Tw::Tween DOVolume(Engine::AudioSource& source, float volume, float time);

// (value − fromSource) ÷ (toSource − fromSource) × (toTarget − fromTarget) + fromTarget, unclamped.
inline float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget) {
	return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}
inline float Map(int value, float fromSource, float toSource, float fromTarget, float toTarget) {
	return Map(static_cast<float>(value), fromSource, toSource, fromTarget, toTarget);
}
// value ÷ step rounded ties-to-even, times step, truncated to a 32-bit integer.
double Round(double value, int roundTo);
// value ÷ step rounded down, times step, truncated: 19 with step 5 gives 15, −1 gives −5.
float Round(float value, int roundTo);
// Uniform in [range.x, range.y], both ends included, from the engine's generator.
float GetRandomValue(Engine::Vec2 range);
// Whether bit `layer` (mod 32) of the mask is set.
inline bool Contains(uint32_t mask, int layer) {
	return (mask >> (static_cast<unsigned>(layer) & 31u)) & 1u;
}

inline Engine::Vec3 ToVector3XZ(Engine::Vec2 v) {
	return {v.x, 0, v.y};
}
inline Engine::Vec3 ToVector3XY(Engine::Vec2 v) {
	return {v.x, v.y, 0};
}
inline Engine::Vec3 ToVector3YZ(Engine::Vec2 v) {
	return {0, v.x, v.y};
}
Engine::Vec3 GetMeanVector(const std::vector<Engine::Vec3>& points); // zero for none
void SetLocalY(Engine::Transform& transform, float y);

// A uniformly chosen element, or the type's default for an empty list.
template <class T> T Random(const std::vector<T>& list) {
	if (list.empty()) return T{};
	return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}
// Removes and returns the first element; the default when empty.
template <class T> T Dequeue(std::vector<T>& list) {
	if (list.empty()) return T{};
	T first = std::move(list.front());
	list.erase(list.begin());
	return first;
}

// The shuffle generator: its own, apart from the engine's, made once per runtime.
Engine::Rng& ShuffleRng();
// In place, from the end: for n from the count down to 2, swap element n − 1 with a uniform k < n.
template <class T> void Shuffle(std::vector<T>& list) {
	for (size_t n = list.size(); n > 1; --n) {
		size_t k = static_cast<size_t>(ShuffleRng().Range(0, static_cast<int>(n)));
		std::swap(list[k], list[n - 1]);
	}
}
template <class T> std::vector<T> ShuffleAlloc(const std::vector<T>& list) {
	std::vector<T> copy = list;
	Shuffle(copy);
	return copy;
}
template <class T, class... V> bool IsOneOf(const T& value, const V&... values) {
	return ((value == values) || ...);
}
template <class T, class... V> bool IsNotOneOf(const T& value, const V&... values) {
	return !IsOneOf(value, values...);
}

} // namespace ExtensionMethods
