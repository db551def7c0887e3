/*
 * Builds the tweens that move, turn and reweight scene things, and holds the rounding, averaging
 * and shuffle-generator helpers. The chasing tweens share Progress and capture handles, so each
 * update looks its objects up again and does nothing once the moved one is gone. DOWeight and
 * DOVolume go through TweenField instead, which drives a single float member.
 */
#include "game/framework/ExtensionMethods.h"

#include "engine/anim/Rig.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace ExtensionMethods {

using Engine::Handle;
using Engine::Transform;
using Engine::Vec3;

Vec3 JumpArc::Evaluate(float t) const {
	// Only x and z use the clamped c; height follows the raw t, so an overshooting ease also
	// overshoots in y. The lift is 0 at t = 0, 0.75 at 0.25, 1 at 0.5 and 0 again at 1.
	float c = Engine::Clamp01(t);
	float lift = 1.0f - (2.0f * std::fabs(0.5f - t)) * (2.0f * std::fabs(0.5f - t));
	return {start.x + c * (end.x - start.x), start.y + (end.y - start.y) * t + strength * lift,
	        start.z + c * (end.z - start.z)};
}

namespace {
// A sequence holding one 0..1 progress tween that calls `step` with t each update.
Engine::Tw::Sequence Progress(float time, std::function<void(float)> step) {
	Engine::Tw::Sequence seq = Engine::Tw::NewSequence();
	// The step receives the eased value, which may leave 0..1 with some easings; steps that must
	// stay in range clamp it themselves.
	seq.Append(Engine::Tw::Float(0.0f, 1.0f, time, std::move(step)).SetEase(Engine::Tw::DefaultEase()));
	return seq;
}
} // namespace

Engine::Tw::Sequence MoveTo(Transform& moved, Transform& target, float time) {
	// Read when the tween is built, not when it first runs: a move made in between is overwritten
	// by the first update.
	Vec3 start = moved.Position();
	Handle<Transform> m(&moved), g(&target);
	return Progress(time, [m, g, start](float t) {
		Transform* mt = m.Get();
		Transform* gt = g.Get();
		if (!mt || !gt) return;
		mt->SetPosition(start + (gt->Position() - start) * Engine::Clamp01(t));
	});
}

Engine::Tw::Sequence JumpTo(Transform& moved, Transform& target, float strength, float time, Vec3 offset) {
	Vec3 start = moved.Position();
	Handle<Transform> m(&moved), g(&target);
	// Remembers the last goal, so a target that vanishes mid-flight still has somewhere to land.
	auto lastGoal = std::make_shared<Vec3>(target.Position() + offset);
	Engine::Tw::Sequence seq = Progress(time, [m, g, start, strength, offset, lastGoal](float t) {
		Transform* mt = m.Get();
		if (!mt) return;
		if (Transform* gt = g.Get()) *lastGoal = gt->Position() + offset;
		mt->SetPosition(JumpArc{start, *lastGoal, strength}.Evaluate(t));
	});
	// Progress sees only a callback and knows no object, so the ties to `moved` are set here.
	// MoveTo and RotateTo have no such ties and rely on their null checks.
	seq.SetTarget(Engine::AnyHandle(m));
	seq.SetLink(moved.GetObject());
	return seq;
}

Engine::Tw::Sequence RotateTo(Transform& moved, Transform& target, float time) {
	Engine::Quat start = moved.Rotation();
	Handle<Transform> m(&moved), g(&target);
	return Progress(time, [m, g, start](float t) {
		Transform* mt = m.Get();
		Transform* gt = g.Get();
		if (!mt || !gt) return;
		mt->SetRotation(Engine::Nlerp(start, gt->Rotation(), Engine::Clamp01(t)));
	});
}

Engine::Tw::Sequence BlendShape(Engine::SkinnedMeshRenderer& renderer, int index, float value, float time) {
	Handle<Engine::SkinnedMeshRenderer> r(&renderer);
	return Progress(time, [r, index, value](float t) {
		Engine::SkinnedMeshRenderer* mr = r.Get();
		if (!mr) return;
		// Because the weight is read back, steps compound: from 0 toward 100, updates at t = 0.5
		// and 0.75 give 50 and then 87.5. The curve therefore depends on the number of updates,
		// but t = 1 lands on the value.
		const float current = mr->GetBlendShapeWeight(index);
		mr->SetBlendShapeWeight(index, current + Engine::Clamp01(t) * (value - current));
	});
}

Engine::Tw::Tween DOLookAtXZ(Transform& moved, Vec3 target, float time) {
	return Engine::Tw::DOLookAt(moved, {target.x, moved.Position().y, target.z}, time);
}

namespace {
template <class C> Engine::Tw::Tween TweenField(C& component, float C::*field, float to, float time) {
	// Getter and setter both go through the handle, so a component destroyed mid-tween reads as 0
	// and is not written. The same handle is given to the tween as its target.
	Handle<C> h(&component);
	return Engine::Tw::To<float>(
	    Engine::AnyHandle(h), [h, field] { return h.Get() ? h.Get()->*field : 0.0f; },
	    [h, field](float v) {
		    if (C* c = h.Get()) c->*field = v;
	    },
	    to, time);
}
} // namespace

Engine::Tw::Tween DOWeight(Engine::Rig& rig, float weight, float time) {
	return TweenField(rig, &Engine::Rig::weight, weight, time);
}

Engine::Tw::Tween DOWeight(Engine::TwoBoneIKConstraint& constraint, float weight, float time) {
	return TweenField(constraint, &Engine::TwoBoneIKConstraint::weight, weight, time);
}

Engine::Tw::Tween DOVolume(Engine::AudioSource& source, float volume, float time) {
	return TweenField(source, &Engine::AudioSource::volume, volume, time).SetEase(Engine::Tw::Ease::OutCubic);
}

double Round(double value, int roundTo) {
	// A tie goes to the even step: 12.5 with step 5 is 2.5 steps and gives 10, while 17.5 gives
	// 20. The step must not be 0 and the product must fit 32 bits, or the cast is undefined.
	return static_cast<double>(static_cast<int32_t>(std::nearbyint(value / roundTo) * roundTo));
}

float Round(float value, int roundTo) {
	// Floors where the double overload rounds to nearest, so the argument's type decides the
	// result: 19 with step 5 is 15 as a float but 20 as a double. The same limits on step and
	// range apply.
	return static_cast<float>(
	    static_cast<int32_t>(std::floor(value / static_cast<float>(roundTo)) * static_cast<float>(roundTo)));
}

float GetRandomValue(Engine::Vec2 range) {
	return Engine::Random::Range(range.x, range.y);
}

Vec3 GetMeanVector(const std::vector<Vec3>& points) {
	// Without this an empty list would divide by zero.
	if (points.empty()) return {};
	Vec3 sum;
	for (Vec3 p : points)
		sum += p;
	return sum / static_cast<float>(points.size());
}

void SetLocalY(Transform& transform, float y) {
	Vec3 p = transform.LocalPosition();
	p.y = y;
	transform.SetLocalPosition(p);
}

namespace {
struct ShuffleGenerator : Engine::RuntimeSystem {
	// Apart from the engine's generator, so shuffles do not shift other draws; seeded from the
	// runtime's seed, so a headless day still replays exactly.
	Engine::Rng rng{Engine::Runtime::Current().Options().seed * 2654435761u + 17u};
};
} // namespace

Engine::Rng& ShuffleRng() {
	// All shuffles of a runtime draw from this one state, so adding or reordering a shuffle
	// changes the results of those after it.
	return Engine::Runtime::Current().Get<ShuffleGenerator>().rng;
}

} // namespace ExtensionMethods
