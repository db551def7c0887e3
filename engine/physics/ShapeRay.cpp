// Boxes and hulls are cast in their local space: the local-to-world map is affine, so ray
// parameters carry over unchanged and face normals go back through the inverse transpose.
#include "engine/physics/ShapeRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/matrix.hpp>

#include "engine/physics/ConvexHull.h"

namespace Engine {

namespace {

struct LocalRay {
	Vec3 origin, direction;
	glm::mat3 inverse;
};

LocalRay ToLocal(const WorldShape& s, Vec3 origin, Vec3 direction) {
	glm::mat3 inverse = glm::inverse(s.linear);
	return {FromGlm(inverse * ToGlm(origin - s.origin)), FromGlm(inverse * ToGlm(direction)), inverse};
}

Vec3 WorldNormal(const LocalRay& ray, Vec3 localNormal) {
	return FromGlm(glm::transpose(ray.inverse) * ToGlm(localNormal)).Normalized();
}

// Clips the ray against half-spaces Dot(n, x) <= offset; entering by the plane that clips last.
class Clipper {
public:
	bool Clip(Vec3 n, float offset, Vec3 origin, Vec3 direction) {
		return Clip(n, Dot(n, direction), offset - Dot(n, origin));
	}
	// The same with the ray's rate towards the plane (denom) and its distance inside it (gap)
	// worked out by the caller.
	bool Clip(Vec3 n, float denom, float gap) {
		if (gap <= 0) startsInside = false;
		if (std::fabs(denom) < RayParallel) return gap >= 0;
		float t = gap / denom;
		if (denom < 0) {
			if (t > enter) {
				enter = t;
				normal = n;
			}
		} else {
			exit = std::min(exit, t);
		}
		return enter <= exit;
	}
	std::optional<std::pair<float, Vec3>> Result(float maxDistance) const {
		if (startsInside || enter > exit || enter < 0 || enter > maxDistance) return std::nullopt;
		return std::pair{enter, normal};
	}

private:
	float enter = -std::numeric_limits<float>::infinity();
	float exit = std::numeric_limits<float>::infinity();
	Vec3 normal;
	bool startsInside = true;
};

std::optional<ShapeHit> RayLocalPlanes(const WorldShape& s, Vec3 origin, Vec3 direction, float maxDistance) {
	const LocalRay ray = ToLocal(s, origin, direction);
	Clipper clip;
	bool open = true;
	if (s.kind == ShapeKind::Box) {
		// A face's normal is a local axis, so its dot products are that axis's coordinate.
		const Vec3 o = ray.origin - s.center;
		for (int axis = 0; axis < 3 && open; ++axis) {
			Vec3 n;
			n[axis] = 1;
			const float half = s.halfExtents[axis], d = ray.direction[axis], at = o[axis];
			open = clip.Clip(n, d, half - at) && clip.Clip(-n, -d, half + at);
		}
	} else {
		for (const HullPlane& p : s.hull->Planes()) {
			open = clip.Clip(p.normal, p.offset, ray.origin, ray.direction);
			if (!open) break;
		}
	}
	if (!open) return std::nullopt;
	auto hit = clip.Result(maxDistance);
	if (!hit) return std::nullopt;
	return ShapeHit{hit->first, WorldNormal(ray, hit->second)};
}

// Nearest entry into a sphere, ignoring rays that start inside it.
std::optional<ShapeHit> RaySphere(Vec3 centre, float radius, Vec3 origin, Vec3 direction) {
	Vec3 m = origin - centre;
	float b = Dot(m, direction), c = m.SqrMagnitude() - radius * radius;
	if (c <= 0 || b > 0) return std::nullopt;
	float disc = b * b - c;
	if (disc < 0) return std::nullopt;
	float t = -b - std::sqrt(disc);
	return ShapeHit{t, (origin + direction * t - centre) / radius};
}

float SegmentDistanceSq(Vec3 p, Vec3 a, Vec3 b) {
	Vec3 ab = b - a;
	float len = ab.SqrMagnitude();
	float t = len > 0 ? Clamp01(Dot(p - a, ab) / len) : 0.0f;
	return (p - (a + ab * t)).SqrMagnitude();
}

std::optional<ShapeHit> RayCapsule(const WorldShape& s, Vec3 origin, Vec3 direction) {
	if (SegmentDistanceSq(origin, s.p0, s.p1) <= s.radius * s.radius) return std::nullopt;
	std::optional<ShapeHit> best;
	auto keep = [&](std::optional<ShapeHit> hit) {
		if (hit && (!best || hit->distance < best->distance)) best = hit;
	};
	keep(RaySphere(s.p0, s.radius, origin, direction));
	keep(RaySphere(s.p1, s.radius, origin, direction));
	Vec3 axis = s.p1 - s.p0;
	float length = axis.Magnitude();
	if (length > 0) {
		axis /= length;
		Vec3 m = origin - s.p0;
		Vec3 dPerp = direction - axis * Dot(direction, axis), mPerp = m - axis * Dot(m, axis);
		float a = dPerp.SqrMagnitude(), b = Dot(mPerp, dPerp), c = mPerp.SqrMagnitude() - s.radius * s.radius;
		float disc = b * b - a * c;
		if (a > RayParallel && disc >= 0) {
			float t = (-b - std::sqrt(disc)) / a;
			float along = Dot(m + direction * t, axis);
			if (t >= 0 && along >= 0 && along <= length) keep(ShapeHit{t, (mPerp + dPerp * t) / s.radius});
		}
	}
	return best;
}

} // namespace

std::optional<ShapeHit> RayShape(const WorldShape& s, Vec3 origin, Vec3 direction, float maxDistance) {
	if (s.degenerate) return std::nullopt;
	std::optional<ShapeHit> hit;
	switch (s.kind) {
	case ShapeKind::Box:
	case ShapeKind::Hull:
		return RayLocalPlanes(s, origin, direction, maxDistance);
	case ShapeKind::Sphere:
		hit = RaySphere(s.p0, s.radius, origin, direction);
		break;
	case ShapeKind::Capsule:
		hit = RayCapsule(s, origin, direction);
		break;
	}
	if (hit && hit->distance > maxDistance) return std::nullopt;
	return hit;
}

} // namespace Engine
