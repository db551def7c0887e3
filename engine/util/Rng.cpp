#include "engine/util/Rng.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr uint64_t Multiplier = 6364136223846793005ull;
} // namespace

void Rng::Seed(uint64_t seed, uint64_t stream) {
	state = 0;
	increment = (stream << 1u) | 1u;
	NextU32();
	state += seed;
	NextU32();
}

uint32_t Rng::NextU32() {
	uint64_t old = state;
	state = old * Multiplier + increment;
	auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
	auto rotation = static_cast<uint32_t>(old >> 59u);
	return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Rng::Range(int min, int maxExclusive) {
	if (min >= maxExclusive) return min;
	auto bound = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
	// Rejecting the lowest (2^32 mod bound) outputs leaves a multiple of bound: no modulo bias.
	uint32_t threshold = (0u - bound) % bound;
	uint32_t draw = NextU32();
	while (draw < threshold)
		draw = NextU32();
	return static_cast<int>(static_cast<int64_t>(min) + draw % bound);
}

float Rng::Value() {
	constexpr float Steps = 16777215.0f; // 2^24 - 1: every step is an exact float, 1 included
	return static_cast<float>(NextU32() >> 8u) / Steps;
}

float Rng::Range(float min, float maxInclusive) {
	double t = Value();
	auto value = static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * t);
	// Rounding can step a hair past either bound; the bounds are promised.
	return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

glm::vec2 Rng::InsideUnitCircle() {
	// Rejection from the square keeps the disc uniform; about 1.27 tries per point. Draws are taken
	// in separate statements: argument order is unspecified and would differ between compilers.
	for (;;) {
		glm::vec2 p;
		p.x = Range(-1.0f, 1.0f);
		p.y = Range(-1.0f, 1.0f);
		if (p.x * p.x + p.y * p.y <= 1.0f) return p;
	}
}

glm::vec3 Rng::InsideUnitSphere() {
	for (;;) {
		glm::vec3 p;
		p.x = Range(-1.0f, 1.0f);
		p.y = Range(-1.0f, 1.0f);
		p.z = Range(-1.0f, 1.0f);
		if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
	}
}

glm::vec3 Rng::OnUnitSphere() {
	// Points too near the centre have no reliable direction after normalising.
	for (;;) {
		glm::vec3 p = InsideUnitSphere();
		float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
		if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
	}
}

} // namespace Engine
