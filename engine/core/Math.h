/*
 * Supplies the arithmetic the rest of the engine builds positions, rotations and colours from. The
 * short component formulas are written inline here, mostly constexpr, while normalising,
 * quaternion products, interpolation and text or GLM conversion are only declared. Compound
 * assignments go through the matching binary operators, so each formula stands in one place and a
 * change to it reaches both forms. The types hold no shared state, and apart from the compound
 * assignments, Vec3's writable index and Encapsulate, their members leave the value they are
 * called on unchanged.
 */
#pragma once
// Value types for the game's maths: vectors, rotations and colours, passed by value, with free
// functions in the manner of a small maths header. Space is Y up, +z forward, +x right; Euler angles
// are degrees, applied Z, then X, then Y, so Euler(0, 90, 0) turns +z into +x. Radians inside.

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Engine {

inline constexpr float Pi = 3.14159265358979323846f;
// A multiplier, not a function: 90 * Deg2Rad is about 1.5708, and multiplying that by Rad2Deg
// gives 90 again within float rounding.
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1e-5f;

struct Vec2 {
	float x = 0, y = 0;

	constexpr Vec2() = default;
	constexpr Vec2(float x, float y) : x(x), y(y) {}
	static constexpr Vec2 Zero() { return {0, 0}; }
	static constexpr Vec2 One() { return {1, 1}; }

	constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
	constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
	constexpr Vec2 operator-() const { return {-x, -y}; }
	constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
	// A zero divisor is not treated specially: a nonzero component becomes infinite and a zero one
	// NaN, as in plain float division.
	constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
	// The operand is a copy, so v += v doubles v correctly even though v is being overwritten.
	Vec2& operator+=(Vec2 o) { return *this = *this + o; }
	Vec2& operator-=(Vec2 o) { return *this = *this - o; }
	Vec2& operator*=(float s) { return *this = *this * s; }
	// Exact comparison of each component, without tolerance: values that differ only by rounding
	// are unequal, and a NaN makes a vector unequal even to itself.
	constexpr bool operator==(const Vec2&) const = default;
	float Magnitude() const { return std::sqrt(x * x + y * y); }
	// Spares the square root when only comparing lengths. For (3, 4) this is 25 while Magnitude is
	// 5, so a limit compared with it must be squared too.
	float SqrMagnitude() const { return x * x + y * y; }
	Vec2 Normalized() const;
};
// The member operator only accepts the scalar on the right; this lets 2.0f * v compile as well.
inline constexpr Vec2 operator*(float s, Vec2 v) {
	return v * s;
}

struct Vec3 {
	float x = 0, y = 0, z = 0;

	constexpr Vec3() = default;
	constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
	static constexpr Vec3 Zero() { return {0, 0, 0}; }
	static constexpr Vec3 One() { return {1, 1, 1}; }
	static constexpr Vec3 Up() { return {0, 1, 0}; }
	static constexpr Vec3 Down() { return {0, -1, 0}; }
	static constexpr Vec3 Forward() { return {0, 0, 1}; }
	static constexpr Vec3 Back() { return {0, 0, -1}; }
	static constexpr Vec3 Right() { return {1, 0, 0}; }
	static constexpr Vec3 Left() { return {-1, 0, 0}; }

	constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
	constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
	constexpr Vec3 operator-() const { return {-x, -y, -z}; }
	constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
	constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
	Vec3& operator+=(Vec3 o) { return *this = *this + o; }
	Vec3& operator-=(Vec3 o) { return *this = *this - o; }
	Vec3& operator*=(float s) { return *this = *this * s; }
	Vec3& operator/=(float s) { return *this = *this / s; }
	constexpr bool operator==(const Vec3&) const = default;
	// Index 0 is x, 1 is y and every other value, negatives included, gives z, so callers keep i
	// within 0 to 2. Returning a reference lets v[1] = 3 write y.
	float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
	float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
	float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
	// Can be constexpr because it only multiplies and adds, whereas Magnitude calls std::sqrt.
	constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
	Vec3 Normalized() const;
};
inline constexpr Vec3 operator*(float s, Vec3 v) {
	return v * s;
}

struct Vec4 {
	float x = 0, y = 0, z = 0, w = 0;
	constexpr bool operator==(const Vec4&) const = default;
};

// A unit rotation. Operator * composes (a * b applies b first) and rotates vectors.
struct Quat {
	// With w at 1 a default-built Quat is the identity, so an unset rotation leaves vectors as
	// they are. All zeros would not be a rotation.
	float x = 0, y = 0, z = 0, w = 1;

	static constexpr Quat Identity() { return {0, 0, 0, 1}; }
	static Quat Euler(float xDeg, float yDeg, float zDeg);
	static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
	static Quat AngleAxis(float degrees, Vec3 axis);
	static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up()); // identity for a zero forward
	static Quat FromToRotation(Vec3 from, Vec3 to);

	Vec3 EulerAngles() const; // degrees, each in [0, 360)
	// This is the conjugate, which equals the inverse only at unit length. For (0, 0, 0, 2) it
	// returns w = 2, while the true inverse has w = 0.5, so normalise a drifted rotation first.
	Quat Inverse() const { return {-x, -y, -z, w}; }
	Quat operator*(Quat o) const;
	Vec3 operator*(Vec3 v) const;
	// Compares components, not rotations: q and its negation turn vectors the same way but are
	// unequal here.
	constexpr bool operator==(const Quat&) const = default;
};

struct Color {
	// Alpha starts at 1, so a default colour is opaque black and equals Black(), not Clear().
	float r = 0, g = 0, b = 0, a = 1;

	static constexpr Color White() { return {1, 1, 1, 1}; }
	static constexpr Color Black() { return {0, 0, 0, 1}; }
	static constexpr Color Clear() { return {0, 0, 0, 0}; }
	static constexpr Color Red() { return {1, 0, 0, 1}; }
	static constexpr Color Green() { return {0, 1, 0, 1}; }
	static constexpr Color Blue() { return {0, 0, 1, 1}; }
	static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
	static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
	// From "#RRGGBB" or "#RRGGBBAA"; nullopt-like fallback: white when malformed.
	static Color FromHex(std::string_view hex, bool* ok = nullptr);

	// Alpha is scaled with the rest and nothing is clamped: White() * 0.5f is half transparent
	// grey, and White() * 2.0f has every channel at 2. To dim a colour without fading it, restore
	// a afterwards.
	constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
	constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
	constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
	constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned box given by centre and half extents.
struct Bounds {
	Vec3 center;
	// Half the size along each axis, and not negative, or Min would lie above Max. Centre (0, 0,
	// 0) with extents (1, 2, 3) spans (-1, -2, -3) to (1, 2, 3) and has Size (2, 4, 6).
	Vec3 extents;
	Vec3 Min() const { return center - extents; }
	Vec3 Max() const { return center + extents; }
	Vec3 Size() const { return extents * 2.0f; }
	bool Contains(Vec3 p) const;
	bool Intersects(const Bounds& o) const;
	void Encapsulate(Vec3 p);
};

struct Ray {
	Vec3 origin;
	Vec3 direction; // unit length
	// The argument is a true distance only because direction has length 1; a negative one gives a
	// point behind the origin. From (0, 1, 0) along +z, 5 gives (0, 1, 5).
	Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// --- free functions -------------------------------------------------------------------------

float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float Distance(Vec3 a, Vec3 b);
float Distance(Vec2 a, Vec2 b);
Vec3 Lerp(Vec3 a, Vec3 b, float t); // t clamped to [0, 1]
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Color Lerp(Color a, Color b, float t);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
Vec3 Scale(Vec3 a, Vec3 b); // component-wise product
Vec3 ClampMagnitude(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);
float Angle(Vec3 from, Vec3 to);                  // degrees, [0, 180]
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis); // degrees, (-180, 180]

float Dot(Quat a, Quat b);
float Angle(Quat a, Quat b);         // degrees
Quat Slerp(Quat a, Quat b, float t); // t clamped
Quat Nlerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Quat Normalize(Quat q);

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
// Keep the three arguments of one type: Clamp(2, 0.0f, 1.0f) is ambiguous, since neither overload
// fits every argument better.
int Clamp(int v, int lo, int hi);
float Lerp(float a, float b, float t); // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v); // clamped; 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target); // degrees, shortest signed difference
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);

glm::vec3 ToGlm(Vec3 v);
Vec3 FromGlm(glm::vec3 v);
// GLM's quaternion constructor takes w first while Quat lists it last, so convert through these
// functions rather than copying values by position.
glm::quat ToGlm(Quat q);
Quat FromGlm(glm::quat q);

// Translation, rotation and scale as a column-major matrix (for rendering and transform chains).
glm::mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

std::string ToString(Vec3 v); // "(1.00, 2.00, 3.00)", always '.'
std::string ToString(Vec2 v); // "(1.00, 2.00)"

} // namespace Engine
