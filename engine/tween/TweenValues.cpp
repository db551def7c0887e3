/*
 * Turns a tween's arguments into start and end values, and turns eased progress back into a
 * transform pose or an accessor value. ReadStartValues must run before ApplyValue, which works
 * from the start and end it leaves in the record. Shakes also get a random path at that point, so
 * later writes sample one fixed path instead of drawing new noise. Rotation kinds blend
 * quaternions, while Euler kinds blend three angles and convert the result.
 */
#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Engine::Tw::Detail {

namespace {

Channels Pack(Vec3 v) {
	return {v.x, v.y, v.z, 0};
}
Channels Pack(Quat q) {
	return {q.x, q.y, q.z, q.w};
}
Vec3 ToVec3(const Channels& c) {
	return {c[0], c[1], c[2]};
}
Quat ToQuat(const Channels& c) {
	return {c[0], c[1], c[2], c[3]};
}

// start and end from the current value: the given end, or current + end when relative; From swaps.
void SetFromCurrent(TweenRecord& r, const Channels& current) {
	// With a current value of 2 and an endArg of 3, a plain tween runs 2 to 3 and a relative one 2
	// to 5; From reverses these. endArg itself is left alone.
	r.start = current;
	for (int i = 0; i < 4; ++i)
		r.end[i] = r.relative ? current[i] + r.endArg[i] : r.endArg[i];
	if (r.from) std::swap(r.start, r.end);
}

void SetRotationFromCurrent(TweenRecord& r, Quat current) {
	const Quat arg = ToQuat(r.endArg);
	r.start = Pack(current);
	// The argument multiplies on the right, so a relative turn is about the object's own axes.
	r.end = Pack(r.relative ? current * arg : arg);
	if (r.from) std::swap(r.start, r.end);
}

// Offsets a shake passes through: zero at both ends, each point turned back from the previous one
// by up to `randomness` degrees, shrinking towards the end when it fades out.
void BuildShakePath(TweenRecord& r) {
	const float strength = r.aux[0];
	const float randomness = r.aux[1];
	// A count of 10 over 0.5 seconds gives 5 segments and 6 points. The minimum of 2 leaves at
	// least one point between the resting ends.
	const int segments = std::max(2, static_cast<int>(std::lround(r.count * r.duration)));
	auto& path = r.GetExtra().path;
	// The loop below fills only the points between the ends, so the first and last stay zero.
	path.assign(static_cast<size_t>(segments) + 1, Vec3::Zero());
	Vec3 dir = Random::OnUnitSphere();
	for (int i = 1; i < segments; ++i) {
		if (i > 1)
			dir = Quat::AngleAxis(Random::Range(-randomness, randomness), Random::OnUnitSphere()) * (-dir);
		// With 5 segments, points 1 to 4 get 0.8, 0.6, 0.4 and 0.2 of the strength.
		const float fade = r.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
		path[static_cast<size_t>(i)] = dir * (strength * fade);
	}
}

Vec3 ShakeOffset(const TweenRecord& r, float eased) {
	const auto& path = r.extra->path;
	// The clamp keeps an overshooting ease inside the path. With 6 points, an eased value of 0.5
	// gives s = 2.5, halfway between points 2 and 3.
	const float s = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
	// Capped so that i + 1 exists: at eased 1, i is the last but one and f is 1, which picks the
	// last point.
	const size_t i = std::min(static_cast<size_t>(s), path.size() - 2);
	const float f = s - static_cast<float>(i);
	return path[i] * (1.0f - f) + path[i + 1] * f;
}

// A punch swings past its rest point once per segment, each swing smaller, back swings scaled by
// elasticity, and is at rest again at the end.
Vec3 PunchOffset(const TweenRecord& r, float eased) {
	const int segments = std::max(1, static_cast<int>(std::lround(r.count * r.duration)));
	// One segment is half a sine wave, so swings alternate in sign. With 5 segments the first peak
	// is at eased 0.1 with 0.9 of the punch, the second at 0.3 with 0.7 of it times the
	// elasticity, the other way.
	float swing = std::sin(eased * static_cast<float>(segments) * Pi);
	if (swing < 0) swing *= r.aux[1];
	return ToVec3(r.endArg) * (std::max(0.0f, 1.0f - eased) * swing);
}

} // namespace

Quat SlerpUnclamped(Quat a, Quat b, float t) {
	float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
	// q and −q are the same rotation; flipping one when the dot product is negative takes the
	// shorter way round.
	if (d < 0) {
		b = {-b.x, -b.y, -b.z, -b.w};
		d = -d;
	}
	float wa, wb;
	// Here the quaternions are under about 2 degrees apart and sin(theta) nears zero, so linear
	// weights replace the division; Normalize below restores unit length.
	if (d > 0.9995f) {
		wa = 1.0f - t;
		wb = t;
	} else {
		const float theta = std::acos(std::min(d, 1.0f));
		const float s = std::sin(theta);
		wa = std::sin((1.0f - t) * theta) / s;
		wb = std::sin(t * theta) / s;
	}
	return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

// The transform kinds dereference tr unchecked; Custom, DelayedCall and Sequence don't touch it.
void ReadStartValues(TweenRecord& r, Transform* tr) {
	switch (r.kind) {
	case Kind::Position:
		SetFromCurrent(r, Pack(tr->Position()));
		break;
	case Kind::LocalPosition:
		SetFromCurrent(r, Pack(tr->LocalPosition()));
		break;
	case Kind::Scale:
		SetFromCurrent(r, Pack(tr->LocalScale()));
		break;
	case Kind::Rotation:
		SetRotationFromCurrent(r, tr->Rotation());
		break;
	case Kind::LocalRotation:
		SetRotationFromCurrent(r, tr->LocalRotation());
		break;
	case Kind::EulerRotation:
		SetFromCurrent(r, Pack(tr->EulerAngles()));
		break;
	case Kind::LocalEulerRotation:
		SetFromCurrent(r, Pack(tr->LocalEulerAngles()));
		break;
	case Kind::LookAt: {
		const Quat current = tr->Rotation();
		// The direction is taken once, from where the object stands now; moving it later doesn't
		// change the end rotation.
		Vec3 dir = ToVec3(r.endArg) - tr->Position();
		if (r.aux[3] != 0) dir.y = 0; // AxisConstraint::Y
		r.start = Pack(current);
		// A target at the object's own position gives no direction, so the end becomes the current
		// rotation and the tween turns nothing.
		r.end = dir.SqrMagnitude() > Epsilon * Epsilon
		            ? Pack(Quat::LookRotation(dir, Vec3(r.aux[0], r.aux[1], r.aux[2])))
		            : Pack(current);
		break;
	}
	case Kind::Jump:
	case Kind::LocalJump: {
		const Vec3 current = r.kind == Kind::Jump ? tr->Position() : tr->LocalPosition();
		r.start = Pack(current);
		r.end = r.relative ? Pack(current + ToVec3(r.endArg)) : r.endArg;
		break;
	}
	case Kind::PunchPosition:
	case Kind::ShakePosition:
		// Punches and shakes keep only the rest value; ApplyValue adds an offset to it.
		r.start = Pack(tr->LocalPosition());
		break;
	case Kind::PunchScale:
	case Kind::ShakeScale:
		r.start = Pack(tr->LocalScale());
		break;
	case Kind::ShakeRotation:
		r.start = Pack(tr->LocalRotation());
		break;
	case Kind::Custom: {
		Channels current = r.start;
		// Without a getter the start stored by MakeValueTween is used; otherwise the live value is
		// read now, so changes made during the delay count.
		if (!r.fixedStart && r.extra && r.extra->accessor && r.extra->accessor->CanGet())
			current = r.extra->accessor->Get();
		SetFromCurrent(r, current);
		break;
	}
	case Kind::DelayedCall:
	case Kind::Sequence:
		break;
	}
	if (r.kind == Kind::ShakePosition || r.kind == Kind::ShakeScale || r.kind == Kind::ShakeRotation)
		BuildShakePath(r);
}

namespace {

// The exact-ended lerp a(1 − e) + b·e, shifted by whole changes on Incremental loops.
Vec3 Lerp3(const TweenRecord& r, int loop, float e) {
	const float k = 1.0f - e;
	if (r.loopType != LoopType::Incremental || loop == 0)
		return {r.start[0] * k + r.end[0] * e, r.start[1] * k + r.end[1] * e, r.start[2] * k + r.end[2] * e};
	// From 0 to 10, loop 2 shifts both ends by 20, so e = 0.5 gives 25.
	const float n = static_cast<float>(loop);
	auto at = [&](int i) {
		const float shift = (r.end[i] - r.start[i]) * n;
		return (r.start[i] + shift) * k + (r.end[i] + shift) * e;
	};
	return {at(0), at(1), at(2)};
}

Vec3 Masked(const TweenRecord& r, Vec3 value, Vec3 current) {
	// Bits 0 to 2 stand for x, y and z: a mask of 5 writes x and z and keeps the current y.
	if (r.axisMask == 7) return value;
	for (int i = 0; i < 3; ++i)
		if (!(r.axisMask & (1 << i))) value[i] = current[i];
	return value;
}

Quat RotationAt(const TweenRecord& r, float e) {
	if (e >= 1.0f) return ToQuat(r.end);
	if (e <= 0.0f) return ToQuat(r.start);
	return SlerpUnclamped(ToQuat(r.start), ToQuat(r.end), e);
}

Vec3 JumpAt(const TweenRecord& r, float e) {
	Vec3 p = Lerp3(r, 0, e);
	const float hops = e * static_cast<float>(r.count);
	// With a count of 2, e = 0.25 is the top of the first hop and e = 0.5 its landing. An ease
	// that dips below zero gets no lift.
	const float f = hops >= 0 ? hops - static_cast<float>(static_cast<int>(hops)) : 0.0f;
	const float lift = 1.0f - (1.0f - 2.0f * f) * (1.0f - 2.0f * f); // 0 at each landing, 1 at each top
	p.y += r.aux[0] * lift;
	return p;
}

} // namespace

void ApplyValue(const TweenRecord& r, int loop, float e, Transform* tr) {
	switch (r.kind) {
	case Kind::Position: {
		const Vec3 v = Lerp3(r, loop, e);
		// A masked axis keeps what the object has at this moment, not its start value; with all
		// axes open the position isn't read.
		tr->SetPosition(r.axisMask == 7 ? v : Masked(r, v, tr->Position()));
		break;
	}
	case Kind::LocalPosition:
		tr->SetLocalPosition(Masked(r, Lerp3(r, loop, e), tr->LocalPosition()));
		break;
	case Kind::Scale:
		tr->SetLocalScale(Masked(r, Lerp3(r, loop, e), tr->LocalScale()));
		break;
	case Kind::Rotation:
	case Kind::LookAt:
		tr->SetRotation(RotationAt(r, e));
		break;
	case Kind::LocalRotation:
		tr->SetLocalRotation(RotationAt(r, e));
		break;
	case Kind::EulerRotation:
		// Blending angles lets 0 to 360 make a full turn, which as quaternions would be no turn at
		// all.
		tr->SetRotation(Quat::Euler(Lerp3(r, loop, e)));
		break;
	case Kind::LocalEulerRotation:
		tr->SetLocalRotation(Quat::Euler(Lerp3(r, loop, e)));
		break;
	case Kind::Jump:
		tr->SetPosition(JumpAt(r, e));
		break;
	case Kind::LocalJump:
		tr->SetLocalPosition(JumpAt(r, e));
		break;
	case Kind::PunchPosition:
		tr->SetLocalPosition(e >= 1.0f ? ToVec3(r.start) : ToVec3(r.start) + PunchOffset(r, e));
		break;
	case Kind::PunchScale:
		tr->SetLocalScale(e >= 1.0f ? ToVec3(r.start) : ToVec3(r.start) + PunchOffset(r, e));
		break;
	case Kind::ShakePosition:
		tr->SetLocalPosition(e >= 1.0f ? ToVec3(r.start) : ToVec3(r.start) + ShakeOffset(r, e));
		break;
	case Kind::ShakeScale:
		tr->SetLocalScale(e >= 1.0f ? ToVec3(r.start) : ToVec3(r.start) + ShakeOffset(r, e));
		break;
	case Kind::ShakeRotation:
		// The offset is taken as Euler angles and turns the start about its own axes.
		tr->SetLocalRotation(e >= 1.0f ? ToQuat(r.start) : ToQuat(r.start) * Quat::Euler(ShakeOffset(r, e)));
		break;
	case Kind::Custom: {
		if (!r.extra || !r.extra->accessor) break;
		Channels v{};
		const bool incremental = r.loopType == LoopType::Incremental && loop > 0;
		// Only the channels in use are computed; the others reach the accessor as zero.
		for (int i = 0; i < r.channels; ++i) {
			const float shift = incremental ? (r.end[i] - r.start[i]) * static_cast<float>(loop) : 0.0f;
			v[static_cast<size_t>(i)] = (r.start[i] + shift) * (1.0f - e) + (r.end[i] + shift) * e;
		}
		r.extra->accessor->Set(v);
		break;
	}
	case Kind::DelayedCall:
	case Kind::Sequence:
		break;
	}
}

} // namespace Engine::Tw::Detail
