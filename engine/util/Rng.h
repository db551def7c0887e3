#pragma once
// A seedable PCG32 generator (64-bit state, 32-bit output). The same seed gives the same draws on
// every platform and build, which the fixed-seed tests and the headless day depend on. Each owner
// (the runtime's random facade, the game's shuffle generator) keeps its own instance; nothing here
// is global.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/util/Assert.h"

namespace Engine {

class Rng {
public:
	explicit Rng(uint64_t seed = 1) { Seed(seed, DefaultStream); }
	// A second, independent sequence for the same seed (any stream value works).
	Rng(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

	// Restarts the sequence; InitState(s) draws exactly what Rng(s) would.
	void InitState(uint32_t seed) { Seed(seed, DefaultStream); }

	uint32_t NextU32();

	// Whole numbers in [min, maxExclusive), unbiased; min >= maxExclusive returns min.
	int Range(int min, int maxExclusive);
	// A float between min and maxInclusive, both ends reachable (24-bit steps); the order of the
	// bounds does not matter.
	float Range(float min, float maxInclusive);
	float Value(); // [0, 1], both ends included

	glm::vec2 InsideUnitCircle(); // uniform over the disc, radius <= 1
	glm::vec3 InsideUnitSphere(); // uniform over the ball, radius <= 1
	glm::vec3 OnUnitSphere();     // uniform direction, length 1

	// Fisher–Yates through Range, so a seed fixes the order. At most INT_MAX elements.
	template <class T> void Shuffle(std::vector<T>& items) {
		ENGINE_ASSERT(items.size() <= static_cast<size_t>(INT32_MAX), "Shuffle: too many items");
		for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
			using std::swap;
			swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(Range(0, i + 1))]);
		}
	}

private:
	// Every generator shares one stream unless told otherwise, so a seed alone names a run.
	static constexpr uint64_t DefaultStream = 0xda3e39cb94b95bdbull;
	void Seed(uint64_t seed, uint64_t stream);

	uint64_t state = 0;
	uint64_t increment = 1; // odd; selects the stream
};

} // namespace Engine
