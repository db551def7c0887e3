/*
 * Turns the Transform shortcuts into tween records. The public functions choose a Kind and hand
 * over to a few small builders, which create the record through Make and then fill in what that
 * Kind needs: the end argument in four channels, and extra settings in count, aux and fadeOut. The
 * aux slots have no fixed meaning, so whoever reads them must go by the Kind. The transform's
 * current values are not read here. With no current TweenSystem, Make returns null and the caller
 * gets an empty handle.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tw {

using Detail::Kind;
using Detail::TweenRecord;

namespace {

constexpr uint8_t AllAxes = 7; // bit 0 x, bit 1 y, bit 2 z

// Returns the record so that the caller can add settings for its Kind, and hands the tween back
// through out. With no system, out keeps the value it came with.
TweenRecord* Make(Transform& tr, Kind kind, Channels endArg, float duration, Tween& out,
                  uint8_t mask = AllAxes) {
	TweenSystem* sys = TweenSystem::Current();
	if (!sys) return nullptr;
	const TweenId id = sys->Create(kind, duration);
	TweenRecord& r = *sys->Find(id);
	r.driven = HandleOf(tr);
	r.target = r.driven;
	r.endArg = endArg;
	r.axisMask = mask;
	out = Tween(id);
	if (!tr.IsAlive()) sys->CheckTargets(r); // dead on arrival: gone before it could run
	return &r;
}

Tween Vec3Tween(Transform& tr, Kind kind, Vec3 to, float duration, uint8_t mask = AllAxes) {
	Tween t;
	Make(tr, kind, {to.x, to.y, to.z, 0}, duration, t, mask);
	return t;
}

// The axis must be 0, 1 or 2, and it picks both the channel and the mask bit. Axis 1 with to = 5
// gives the channels {0, 5, 0, 0} and mask 2; the mask marks the zeros for x and z as unused, not
// as end values.
Tween AxisTween(Transform& tr, Kind kind, int axis, float to, float duration) {
	Channels end{};
	end[static_cast<size_t>(axis)] = to;
	Tween t;
	Make(tr, kind, end, duration, t, static_cast<uint8_t>(1 << axis));
	return t;
}

Tween QuatTween(Transform& tr, Kind kind, Quat to, float duration) {
	Tween t;
	// A quaternion needs all four channels, and the mask keeps its default because single axes
	// make no sense for it.
	Make(tr, kind, {to.x, to.y, to.z, to.w}, duration, t);
	return t;
}

Sequence Jump(Transform& tr, Kind kind, Vec3 end, float power, int numJumps, float duration) {
	Tween hop;
	TweenRecord* r = Make(tr, kind, {end.x, end.y, end.z, 0}, duration, hop);
	// r is still used after this call creates a second record, so existing records must stay where
	// they are in memory when one is added.
	Sequence seq = NewSequence();
	if (!r) return seq;
	// The hop runs linear because the sequence around it carries the default ease; easing both
	// would bend the timing twice.
	r->ease = Ease::Linear;
	r->aux[0] = power;
	r->count = std::max(1, numJumps);
	seq.Append(hop).SetTarget(HandleOf(tr)).SetEase(DefaultEase());
	return seq;
}

Tween Punch(Transform& tr, Kind kind, Vec3 punch, float duration, int vibrato, float elasticity) {
	Tween t;
	if (TweenRecord* r = Make(tr, kind, {punch.x, punch.y, punch.z, 0}, duration, t)) {
		// At least one swing per second, so a vibrato of 0 counts as 1. Elasticity is held to
		// 0..1, and 1.5 becomes 1.
		r->count = std::max(1, vibrato);
		r->aux[1] = std::clamp(elasticity, 0.0f, 1.0f);
	}
	return t;
}

Tween Shake(Transform& tr, Kind kind, float duration, float strength, int vibrato, float randomness,
            bool fadeOut) {
	Tween t;
	// A shake has no end value, so the channels stay zero and its size travels in aux[0].
	if (TweenRecord* r = Make(tr, kind, {}, duration, t)) {
		r->count = std::max(1, vibrato);
		r->aux[0] = strength;
		// Held to a half turn at most, so 270 becomes 180.
		r->aux[1] = std::clamp(randomness, 0.0f, 180.0f);
		r->fadeOut = fadeOut;
	}
	return t;
}

} // namespace

Tween DOMove(Transform& tr, Vec3 to, float duration) {
	return Vec3Tween(tr, Kind::Position, to, duration);
}
// In the single-axis forms the index 0, 1 or 2 stands for x, y or z, matching the mask bits.
Tween DOMoveX(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::Position, 0, to, duration);
}
Tween DOMoveY(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::Position, 1, to, duration);
}
Tween DOMoveZ(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::Position, 2, to, duration);
}
Tween DOLocalMove(Transform& tr, Vec3 to, float duration) {
	return Vec3Tween(tr, Kind::LocalPosition, to, duration);
}
Tween DOLocalMoveX(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::LocalPosition, 0, to, duration);
}
Tween DOLocalMoveY(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::LocalPosition, 1, to, duration);
}
Tween DOLocalMoveZ(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::LocalPosition, 2, to, duration);
}

Sequence DOJump(Transform& tr, Vec3 end, float power, int numJumps, float duration) {
	return Jump(tr, Kind::Jump, end, power, numJumps, duration);
}
Sequence DOLocalJump(Transform& tr, Vec3 end, float power, int numJumps, float duration) {
	return Jump(tr, Kind::LocalJump, end, power, numJumps, duration);
}

Tween DOScale(Transform& tr, Vec3 to, float duration) {
	return Vec3Tween(tr, Kind::Scale, to, duration);
}
Tween DOScale(Transform& tr, float to, float duration) {
	return Vec3Tween(tr, Kind::Scale, {to, to, to}, duration);
}
Tween DOScaleX(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::Scale, 0, to, duration);
}
Tween DOScaleY(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::Scale, 1, to, duration);
}
Tween DOScaleZ(Transform& tr, float to, float duration) {
	return AxisTween(tr, Kind::Scale, 2, to, duration);
}

Tween DORotate(Transform& tr, Vec3 eulerDegrees, float duration, RotateMode mode) {
	// The Euler angles are kept as given, so 720 stays two full turns. As a quaternion it would be
	// the same rotation as 0 and the turns would be lost.
	if (mode == RotateMode::FastBeyond360) return Vec3Tween(tr, Kind::EulerRotation, eulerDegrees, duration);
	return QuatTween(tr, Kind::Rotation, Quat::Euler(eulerDegrees), duration);
}
Tween DOLocalRotate(Transform& tr, Vec3 eulerDegrees, float duration, RotateMode mode) {
	if (mode == RotateMode::FastBeyond360)
		return Vec3Tween(tr, Kind::LocalEulerRotation, eulerDegrees, duration);
	return QuatTween(tr, Kind::LocalRotation, Quat::Euler(eulerDegrees), duration);
}
Tween DORotateQuaternion(Transform& tr, Quat to, float duration) {
	// The quaternion is stored as passed, with no normalising here.
	return QuatTween(tr, Kind::Rotation, to, duration);
}
Tween DOLocalRotateQuaternion(Transform& tr, Quat to, float duration) {
	return QuatTween(tr, Kind::LocalRotation, to, duration);
}

Tween DOLookAt(Transform& tr, Vec3 towards, float duration, AxisConstraint constraint, Vec3 up) {
	Tween t;
	if (TweenRecord* r = Make(tr, Kind::LookAt, {towards.x, towards.y, towards.z, 0}, duration, t)) {
		// The up vector fills aux[0] to aux[2], and aux[3] is a flag: 1 for the Y constraint, 0
		// for anything else. The point itself is copied, so the tween does not follow an object
		// that moves later.
		r->aux[0] = up.x;
		r->aux[1] = up.y;
		r->aux[2] = up.z;
		r->aux[3] = constraint == AxisConstraint::Y ? 1.0f : 0.0f;
	}
	return t;
}

Tween DOPunchScale(Transform& tr, Vec3 punch, float duration, int vibrato, float elasticity) {
	return Punch(tr, Kind::PunchScale, punch, duration, vibrato, elasticity);
}
Tween DOPunchPosition(Transform& tr, Vec3 punch, float duration, int vibrato, float elasticity) {
	return Punch(tr, Kind::PunchPosition, punch, duration, vibrato, elasticity);
}
Tween DOShakeScale(Transform& tr, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
	return Shake(tr, Kind::ShakeScale, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakePosition(Transform& tr, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
	return Shake(tr, Kind::ShakePosition, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& tr, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
	// The settings are packed as for the other shakes; only the Kind tells that strength is in
	// degrees.
	return Shake(tr, Kind::ShakeRotation, duration, strength, vibrato, randomness, fadeOut);
}

} // namespace Engine::Tw
