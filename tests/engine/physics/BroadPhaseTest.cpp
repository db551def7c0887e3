// The broad phase against every pair tested directly, over random boxes that move between
// sweeps: the pairs it reports are exactly those whose grown boxes overlap with a body on at
// least one side, each once, however the bodies lie along the sweep axis (first, last, in the
// middle, none at all).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/WorldShape.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

constexpr float Margin = 0.01f;

struct SweepCase {
	const char* name;
	int boxes;
	int bodies;
	float bodyX; // where the bodies start along x (the statics spread over -20..20)
	unsigned seed;
};

const SweepCase SweepCases[] = {
    {"NoBodies", 60, 0, 0, 1},           {"OneBodyInTheMiddle", 60, 1, 0, 2},
    {"BodiesAtTheStart", 60, 3, -20, 3}, {"BodiesAtTheEnd", 60, 3, 20, 4},
    {"BodiesEverywhere", 80, 20, 0, 5},  {"OnlyBodies", 30, 30, 0, 6},
};

using Pairs = std::vector<std::pair<int, int>>;

// Both ways round, as the sweep's x test and its y and z test put them.
Pairs Direct(const std::vector<WorldShape>& shapes, const std::vector<int>& bodyOf) {
	Pairs out;
	for (size_t i = 0; i < shapes.size(); ++i)
		for (size_t j = i + 1; j < shapes.size(); ++j) {
			const WorldShape &a = shapes[i], &b = shapes[j];
			if (a.degenerate || b.degenerate || (bodyOf[i] < 0 && bodyOf[j] < 0)) continue;
			const Bounds &p = a.bounds, &q = b.bounds;
			const float startP = p.center.x - p.extents.x, startQ = q.center.x - q.extents.x;
			const bool x = startP <= startQ ? !(p.center.x + p.extents.x < startQ - Margin)
			                                : !(q.center.x + q.extents.x < startP - Margin);
			const bool yz = !(std::fabs(p.center.y - q.center.y) > p.extents.y + q.extents.y + Margin) &&
			                !(std::fabs(p.center.z - q.center.z) > p.extents.z + q.extents.z + Margin);
			if (x && yz) out.emplace_back(static_cast<int>(i), static_cast<int>(j));
		}
	return out;
}

class BroadPhaseTest : public testing::TestWithParam<SweepCase> {};

TEST_P(BroadPhaseTest, ReportsEveryOverlappingPairWithABodyOnce) {
	const SweepCase& c = GetParam();
	std::mt19937 random(c.seed);
	auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
	std::vector<WorldShape> shapes(static_cast<size_t>(c.boxes));
	std::vector<int> bodyOf(shapes.size(), -1);
	for (size_t i = 0; i < shapes.size(); ++i) {
		const bool body = static_cast<int>(i) < c.bodies;
		if (body) bodyOf[i] = static_cast<int>(i % 4); // some bodies own several boxes
		const float x = body ? c.bodyX + uniform(-3, 3) : uniform(-20, 20);
		shapes[i].bounds = {{x, uniform(-2, 2), uniform(-2, 2)},
		                    {uniform(0.2f, 3), uniform(0.2f, 2), uniform(0.2f, 2)}};
		shapes[i].degenerate = uniform(0, 1) < 0.05f;
	}
	BroadPhase broadPhase;
	for (int sweep = 0; sweep < 20; ++sweep) {
		Pairs found;
		broadPhase.Sweep(shapes, bodyOf, Margin,
		                 [&](int i, int j) { found.emplace_back(std::min(i, j), std::max(i, j)); });
		std::sort(found.begin(), found.end());
		EXPECT_EQ(found, Direct(shapes, bodyOf)) << "sweep " << sweep;
		for (size_t i = 0; i < shapes.size(); ++i) // bodies wander, statics stay
			if (bodyOf[i] >= 0)
				shapes[i].bounds.center += Vec3{uniform(-1.5f, 1.5f), uniform(-0.3f, 0.3f), 0};
	}
}

INSTANTIATE_TEST_SUITE_P(Scenes, BroadPhaseTest, testing::ValuesIn(SweepCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
