#include "engine/physics/WorldShape.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/physics/ConvexHull.h"

namespace Engine {

namespace {

constexpr float ZeroScale = 1e-6f;

inline float Dot3(Vec3 a, Vec3 b) {
	return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Column(const glm::mat3& m, int i) {
	return {m[i].x, m[i].y, m[i].z};
}

Vec3 Mul(const glm::mat3& m, Vec3 v) {
	return FromGlm(m * ToGlm(v));
}

Vec3 MulTransposed(const glm::mat3& m, Vec3 v) {
	return {Dot3(Column(m, 0), v), Dot3(Column(m, 1), v), Dot3(Column(m, 2), v)};
}

// Extents of a local box after the linear map: each world axis gathers |m_ij| × half_j.
Vec3 MappedExtents(const glm::mat3& m, Vec3 half) {
	Vec3 e;
	for (int row = 0; row < 3; ++row)
		e[row] =
		    std::fabs(m[0][row]) * half.x + std::fabs(m[1][row]) * half.y + std::fabs(m[2][row]) * half.z;
	return e;
}

// std::fmin and std::fmax as the C library answers them, bit for bit (the first argument on a tie,
// the number when one is NaN, the second when both are), inline: the library calls cost more than
// placing the rest of a capsule.
float Lower(float x, float y) {
	if (x <= y) return x;
	if (x > y) return y;
	return std::isnan(y) && !std::isnan(x) ? x : y;
}

float Higher(float x, float y) {
	if (x >= y) return x;
	if (x < y) return y;
	return std::isnan(y) && !std::isnan(x) ? x : y;
}

} // namespace

bool WorldShape::SetTransform(const glm::mat4& m) {
	linear = glm::mat3(m);
	origin = {m[3].x, m[3].y, m[3].z};
	degenerate = false;
	for (int i = 0; i < 3; ++i)
		if (Column(linear, i).SqrMagnitude() < ZeroScale * ZeroScale) degenerate = true;
	return !degenerate;
}

Vec3 WorldShape::ToWorld(Vec3 local) const {
	return origin + Mul(linear, local);
}

void WorldShape::Translate(Vec3 delta) {
	origin += delta;
	p0 += delta;
	p1 += delta;
	bounds.center += delta;
}

void WorldShape::FinishBounds() {
	switch (kind) {
	case ShapeKind::Box:
		bounds = {ToWorld(center), MappedExtents(linear, halfExtents)};
		break;
	case ShapeKind::Hull:
		bounds = {ToWorld(hull->LocalBounds().center), MappedExtents(linear, hull->LocalBounds().extents)};
		break;
	case ShapeKind::Sphere:
	case ShapeKind::Capsule: {
		Vec3 lo{Lower(p0.x, p1.x), Lower(p0.y, p1.y), Lower(p0.z, p1.z)};
		Vec3 hi{Higher(p0.x, p1.x), Higher(p0.y, p1.y), Higher(p0.z, p1.z)};
		bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec3(radius, radius, radius)};
		break;
	}
	}
}

Vec3 WorldShape::Support(Vec3 d) const {
	switch (kind) {
	case ShapeKind::Box: {
		Vec3 local = MulTransposed(linear, d);
		Vec3 corner{local.x >= 0 ? halfExtents.x : -halfExtents.x,
		            local.y >= 0 ? halfExtents.y : -halfExtents.y,
		            local.z >= 0 ? halfExtents.z : -halfExtents.z};
		return ToWorld(center + corner);
	}
	case ShapeKind::Hull:
		return ToWorld(hull->Support(MulTransposed(linear, d)));
	case ShapeKind::Sphere:
	case ShapeKind::Capsule: {
		Vec3 end = Dot3(d, p1 - p0) > 0 ? p1 : p0;
		float len = d.Magnitude();
		return len > 0 ? end + d * (radius / len) : end;
	}
	}
	return origin;
}

Vec3 WorldShape::Centre() const {
	switch (kind) {
	case ShapeKind::Box:
		return ToWorld(center);
	case ShapeKind::Hull:
		return ToWorld(hull->LocalBounds().center);
	default:
		return (p0 + p1) * 0.5f;
	}
}

} // namespace Engine
