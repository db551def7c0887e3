/*
 * Implements the arithmetic behind the vector, quaternion, colour, bounds and scalar helpers.
 * Quaternion products, axis turns, slerp and matrices convert to glm and back, while the rest is
 * computed directly. Angles go in and out in degrees and are radians only inside. Nothing here
 * keeps state between calls, and many degenerate inputs give a fixed fallback such as zero or
 * identity.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Vec2 Vec2::Normalized() const {
	float m = Magnitude();
	return m > Epsilon ? *this / m : Vec2{};
}

// Anything no longer than Epsilon becomes exact zero, so the rotation builders below can detect a
// missing direction by comparing SqrMagnitude with 0.
Vec3 Vec3::Normalized() const {
	float m = Magnitude();
	return m > Epsilon ? *this / m : Vec3{};
}

glm::vec3 ToGlm(Vec3 v) {
	return {v.x, v.y, v.z};
}
Vec3 FromGlm(glm::vec3 v) {
	return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quat q) {
	// The glm constructor takes w first, while Quat lists it last.
	return glm::quat(q.w, q.x, q.y, q.z);
}
Quat FromGlm(glm::quat q) {
	return {q.x, q.y, q.z, q.w};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
	Vec3 n = axis.Normalized();
	if (n.SqrMagnitude() == 0.0f) return Identity();
	return FromGlm(glm::angleAxis(degrees * Deg2Rad, ToGlm(n)));
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
	// Z first, then X, then Y: q = qy * qx * qz.
	return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
}

Quat Quat::operator*(Quat o) const {
	return FromGlm(ToGlm(*this) * ToGlm(o));
}

Vec3 Quat::operator*(Vec3 v) const {
	return FromGlm(ToGlm(*this) * ToGlm(v));
}

// Maps an angle into 0 up to but excluding 360. fmod keeps the sign, so -90 becomes 270; values
// within 1e-4 of either end snap to 0, which stops rounding noise from reading as a full turn.
static float Wrap360(float degrees) {
	float d = std::fmod(degrees, 360.0f);
	if (d < 0) d += 360.0f;
	if (d >= 360.0f - 1e-4f) d = 0.0f;
	if (std::fabs(d) < 1e-4f) d = 0.0f;
	return d;
}

Vec3 Quat::EulerAngles() const {
	// Inverse of q = qy * qx * qz: read the rotation matrix of the quaternion.
	glm::mat3 m = glm::mat3_cast(ToGlm(*this));
	// m[col][row]. Forward axis column 2, up axis column 1, right column 0.
	float sx = -m[2][1]; // -m21 (row 1, col 2)
	// Rounding can push the sine just past 1, where asin would return NaN.
	sx = std::clamp(sx, -1.0f, 1.0f);
	float x = std::asin(sx);
	float y, z;
	// The limit is reached at about 89.2 degrees of pitch; beyond it both atan2 arguments shrink
	// towards zero and y and z can't be separated.
	if (std::fabs(sx) < 0.9999f) {
		y = std::atan2(m[2][0], m[2][2]);
		z = std::atan2(m[0][1], m[1][1]);
	} else {
		// Gimbal lock: fold the whole turn into y.
		y = std::atan2(-m[0][2], m[0][0]);
		z = 0.0f;
	}
	return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

// Builds the right, up and forward columns of a rotation matrix. The given up is only a hint: the
// real one is recomputed from forward and right, so the axes stay perpendicular.
Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
	Vec3 f = forward.Normalized();
	if (f.SqrMagnitude() == 0.0f) return Identity();
	Vec3 r = Cross(up, f).Normalized();
	if (r.SqrMagnitude() == 0.0f) {
		// Looking straight along up: pick any perpendicular right.
		r = Cross(Vec3::Forward(), f).Normalized();
		// Reached when up and the look direction both run along Forward, which makes the second
		// cross product zero too.
		if (r.SqrMagnitude() == 0.0f) r = Vec3::Right();
	}
	Vec3 u = Cross(f, r);
	glm::mat3 m(ToGlm(r), ToGlm(u), ToGlm(f));
	return Normalize(FromGlm(glm::quat_cast(m)));
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
	Vec3 a = from.Normalized(), b = to.Normalized();
	if (a.SqrMagnitude() == 0 || b.SqrMagnitude() == 0) return Identity();
	float d = Dot(a, b);
	if (d > 0.999999f) return Identity();
	// For opposite directions the cross product and 1 + d both vanish, so a half turn about some
	// perpendicular axis is used; Up replaces Right when a lies along Right.
	if (d < -0.999999f) {
		Vec3 axis = Cross(Vec3::Right(), a);
		if (axis.SqrMagnitude() < 1e-6f) axis = Cross(Vec3::Up(), a);
		return AngleAxis(180.0f, axis);
	}
	Vec3 c = Cross(a, b);
	// The cross product has length sin and 1 + d is 1 + cos, which is the half-angle quaternion
	// before scaling. At 90 degrees both are 1, giving 0.707 each after Normalize.
	return Normalize({c.x, c.y, c.z, 1.0f + d});
}

// Accepts six or eight hex digits with an optional leading #; without the last pair alpha stays
// 255. Bad input returns White with ok false, so only ok tells it from a real white.
Color Color::FromHex(std::string_view hex, bool* ok) {
	if (ok) *ok = false;
	if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
	if (hex.size() != 6 && hex.size() != 8) return White();
	unsigned v[4] = {0, 0, 0, 255};
	for (size_t i = 0; i < hex.size() / 2; ++i) {
		unsigned byte = 0;
		for (int k = 0; k < 2; ++k) {
			char c = hex[i * 2 + k];
			int d = (c >= '0' && c <= '9')   ? c - '0'
			        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
			        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
			                                 : -1;
			if (d < 0) return White();
			// Two digits build one byte: "80" gives 8 * 16 + 0 = 128.
			byte = byte * 16 + static_cast<unsigned>(d);
		}
		v[i] = byte;
	}
	if (ok) *ok = true;
	return {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

bool Bounds::Contains(Vec3 p) const {
	Vec3 lo = Min(), hi = Max();
	return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
	Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
	return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::Encapsulate(Vec3 p) {
	Vec3 lo = Min(), hi = Max();
	lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
	hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
	center = (lo + hi) * 0.5f;
	extents = (hi - lo) * 0.5f;
}

float Dot(Vec3 a, Vec3 b) {
	return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b) {
	return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Distance(Vec3 a, Vec3 b) {
	return (a - b).Magnitude();
}
float Distance(Vec2 a, Vec2 b) {
	return (a - b).Magnitude();
}
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
	return a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
	return LerpUnclamped(a, b, Clamp01(t));
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
	return a + (b - a) * Clamp01(t);
}
Color Lerp(Color a, Color b, float t) {
	return a + (b - a) * Clamp01(t);
}
Vec3 Scale(Vec3 a, Vec3 b) {
	return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
	Vec3 d = target - current;
	float m = d.Magnitude();
	// Arriving returns the exact target, and the zero test prevents a division by zero when
	// maxDelta is negative.
	if (m <= maxDelta || m == 0.0f) return target;
	return current + d / m * maxDelta;
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
	float m = v.Magnitude();
	return m > maxLength && m > 0 ? v / m * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 n) {
	float sq = n.SqrMagnitude();
	if (sq < 1e-12f) return v;
	// Dividing by the squared length lets n have any length.
	return v - n * (Dot(v, n) / sq);
}

float Angle(Vec3 from, Vec3 to) {
	float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
	if (denom < 1e-15f) return 0.0f;
	return std::acos(Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

// Positive when the turn follows the cross product along axis: x to y about z is 90, y to x is
// -90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
	float a = Angle(from, to);
	Vec3 c = Cross(from, to);
	float s = Dot(axis, c) < 0 ? -1.0f : 1.0f;
	return a * s;
}

float Dot(Quat a, Quat b) {
	return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// q and -q are the same rotation, hence the absolute value. Differences under about 0.16 degrees
// read as 0.
float Angle(Quat a, Quat b) {
	float d = std::min(std::fabs(Dot(a, b)), 1.0f);
	return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quat Normalize(Quat q) {
	float m = std::sqrt(Dot(q, q));
	if (m < 1e-12f) return Quat::Identity();
	return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quat Slerp(Quat a, Quat b, float t) {
	return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t)));
}

Quat Nlerp(Quat a, Quat b, float t) {
	t = Clamp01(t);
	// Flipping b keeps the blend on the shorter arc.
	if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
	return Normalize(
	    {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
	float angle = Angle(from, to);
	if (angle == 0.0f || angle <= maxDegrees) return to;
	// With 90 degrees to go and a limit of 30, t is 1/3. A negative limit stays at from, because
	// Slerp clamps t.
	return Slerp(from, to, maxDegrees / angle);
}

float Clamp(float v, float lo, float hi) {
	return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
	return Clamp(v, 0.0f, 1.0f);
}
int Clamp(int v, int lo, int hi) {
	return v < lo ? lo : (v > hi ? hi : v);
}
float LerpUnclamped(float a, float b, float t) {
	return a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
	return LerpUnclamped(a, b, Clamp01(t));
}
float InverseLerp(float a, float b, float v) {
	return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
	if (std::fabs(target - current) <= maxDelta) return target;
	return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
	// floor makes negatives wrap upwards: -30 with length 360 gives 330. The length must not be 0.
	return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
	t = Repeat(t, length * 2.0f);
	// With length 3, t = 4 folds back to 2.
	return length - std::fabs(t - length);
}

// The shortest signed turn, above -180 and up to 180: from 350 to 10 is 20, and the reverse is
// -20.
float DeltaAngle(float current, float target) {
	float d = Repeat(target - current, 360.0f);
	if (d > 180.0f) d -= 360.0f;
	return d;
}

float LerpAngle(float a, float b, float t) {
	// The result isn't wrapped: 350 to 10 ends at 370.
	return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Approximately(float a, float b) {
	// The tolerance is relative for values above 1 and a flat 1e-6 below.
	return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

// Points are scaled first, then rotated, then moved.
glm::mat4 TRS(Vec3 position, Quat rotation, Vec3 scale) {
	glm::mat4 m = glm::translate(glm::mat4(1.0f), ToGlm(position));
	m *= glm::mat4_cast(ToGlm(rotation));
	return glm::scale(m, ToGlm(scale));
}

std::string ToString(Vec3 v) {
	char buf[96];
	std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
	return buf;
}

std::string ToString(Vec2 v) {
	char buf[64];
	std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
	return buf;
}

} // namespace Engine
