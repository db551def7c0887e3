#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/Crowd.h"
#include "engine/nav/CrowdTuning.h"
#include "engine/nav/NavMeshBuilder.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine::Nav;

constexpr float Step = 0.02f;
constexpr float MaxRadius = 1.0f;

// A 60 m x 40 m lot with a few sheds and a fence, big enough for a crowd to spread and to bunch.
NavBuildInput Lot() {
	NavBuildInput input;
	input.surfaces.push_back({{{0, -0.1f, 0}, {30, 0.1f, 20}, 0}, NavArea::Walkable});
	for (int i = 0; i < 4; ++i)
		input.obstacles.push_back({{-18.0f + 12.0f * i, 1.5f, -8}, {1.5f, 1.5f, 1.0f}, 20.0f * i});
	input.obstacles.push_back({{0, 1, 8}, {12, 1, 0.15f}, 0});
	return input;
}

// The baked lot as Detour's mesh and a query for snapping points.
struct Mesh {
	std::vector<unsigned char> tile = NavMeshBuilder::Build(Lot()).tile;
	std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{dtAllocNavMesh(), dtFreeNavMesh};
	std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{dtAllocNavMeshQuery(),
	                                                                 dtFreeNavMeshQuery};
	dtQueryFilter filter;

	Mesh() {
		EXPECT_FALSE(dtStatusFailed(mesh->init(tile.data(), static_cast<int>(tile.size()), 0)));
		EXPECT_FALSE(dtStatusFailed(query->init(mesh.get(), 2048)));
	}
	// The mesh point nearest (x, z) and its polygon.
	std::pair<dtPolyRef, std::array<float, 3>> Snap(float x, float z) const {
		const float at[3] = {x, 0, z}, extents[3] = {4, 4, 4};
		std::pair<dtPolyRef, std::array<float, 3>> found{};
		query->findNearestPoly(at, extents, &filter, &found.first, found.second.data());
		return found;
	}
};

dtCrowdAgentParams Params(float radius, float height, float speed, int avoidanceType) {
	AgentParams ours;
	ours.radius = radius;
	ours.height = height;
	ours.speed = speed;
	dtCrowdAgentParams p = CrowdTuning::ToCrowdParams(ours, 0);
	p.obstacleAvoidanceType = static_cast<unsigned char>(avoidanceType);
	return p;
}

// --- neighbours -----------------------------------------------------------------------------------

struct Layout {
	const char* name;
	int agents;
	float spread;     // metres across the square they stand in
	float lineLength; // > 0: half of them also strung along a line this long
	bool stacked;     // every third stands on a floor 3 m up, out of the others' reach
};

// The spread-out crowd, one packed far past 32 in reach, one with a long line stretching the grid,
// and one with agents above the others.
const Layout Layouts[] = {
    {"Scattered", 120, 38.0f, 0.0f, false},
    {"PackedTight", 80, 4.0f, 0.0f, false},
    {"AlongALongLine", 100, 6.0f, 55.0f, false},
    {"OnTwoFloors", 90, 10.0f, 0.0f, true},
};

class NeighbourTest : public testing::TestWithParam<Layout> {};

// Each walker's neighbours are the nearest six within its reach that overlap it in height, nearest
// first, as a search through every agent finds them; agents standing out of the update count too.
TEST_P(NeighbourTest, AreTheNearestInReachAsASearchOfEveryAgentFindsThem) {
	const Layout& layout = GetParam();
	Mesh lot;
	Crowd crowd;
	ASSERT_TRUE(crowd.Init(MaxRadius, *lot.mesh));
	std::mt19937 random(5);
	std::uniform_real_distribution<float> across(-layout.spread / 2, layout.spread / 2);
	for (int i = 0; i < layout.agents; ++i) {
		float x = across(random), z = across(random);
		if (layout.lineLength > 0 && i % 2 == 1)
			x = -layout.lineLength / 2 + layout.lineLength * i / layout.agents;
		const auto [ref, at] = lot.Snap(x, z);
		ASSERT_NE(ref, 0u);
		const int slot =
		    crowd.AddAgent(at.data(), Params(0.3f + 0.1f * static_cast<float>(i % 3), 2.0f, 0.0f, 0));
		// Agents are found at the height they stand, whether or not the mesh is there.
		if (layout.stacked && i % 3 == 0) crowd.EditableAgent(slot).npos[1] += 3.0f;
		if (i % 7 == 0) crowd.EditableAgent(slot).state = DT_CROWDAGENT_STATE_INVALID;
	}
	crowd.RemoveAgent(1);
	std::vector<std::array<float, 3>> before;
	for (int slot = 0; slot < crowd.SlotCount(); ++slot) {
		const float* p = crowd.Agent(slot).npos;
		before.push_back({p[0], p[1], p[2]});
	}
	crowd.Update(Step);

	int checked = 0, full = 0;
	for (int slot = 0; slot < crowd.SlotCount(); ++slot) {
		const dtCrowdAgent& ag = crowd.Agent(slot);
		if (!ag.active || ag.state != DT_CROWDAGENT_STATE_WALKING) continue;
		std::vector<dtCrowdNeighbour> expected;
		for (int other = 0; other < crowd.SlotCount(); ++other) {
			const dtCrowdAgent& b = crowd.Agent(other);
			if (other == slot || !b.active) continue;
			float diff[3];
			dtVsub(diff, before[static_cast<size_t>(slot)].data(), before[static_cast<size_t>(other)].data());
			if (std::fabs(diff[1]) >= (ag.params.height + b.params.height) / 2) continue;
			diff[1] = 0;
			if (dtVlenSqr(diff) <= dtSqr(ag.params.collisionQueryRange))
				expected.push_back({other, dtVlenSqr(diff)});
		}
		std::stable_sort(
		    expected.begin(), expected.end(),
		    [](const dtCrowdNeighbour& a, const dtCrowdNeighbour& b) { return a.dist < b.dist; });
		expected.resize(std::min<size_t>(expected.size(), DT_CROWDAGENT_MAX_NEIGHBOURS));
		ASSERT_EQ(ag.nneis, static_cast<int>(expected.size())) << "slot " << slot;
		for (int j = 0; j < ag.nneis; ++j) {
			EXPECT_EQ(ag.neis[j].dist, expected[static_cast<size_t>(j)].dist) << "slot " << slot << " #" << j;
			// Equally near neighbours may come in either order.
			if (ag.neis[j].dist != expected[static_cast<size_t>(j)].dist) continue;
			EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
			                        [&](const dtCrowdNeighbour& e) {
				                        return e.idx == ag.neis[j].idx && e.dist == ag.neis[j].dist;
			                        }))
			    << "slot " << slot << " #" << j;
		}
		++checked;
		full += ag.nneis == DT_CROWDAGENT_MAX_NEIGHBOURS;
	}
	EXPECT_GT(checked, layout.agents / 2);
	if (layout.spread < 10) {
		EXPECT_GT(full, 0); // the dense layouts did fill some lists
	}
}

INSTANTIATE_TEST_SUITE_P(Layouts, NeighbourTest, testing::ValuesIn(Layouts),
                         testing::PrintToStringParamName());

// --- walking --------------------------------------------------------------------------------------

// The same agents, settings and orders given to this crowd and to DetourCrowd walk exactly alike:
// setting off, slowing at their ends, steering round sheds and each other, pushed apart, sent
// elsewhere, told to stand, and some leaving. The crowd stays sparse enough that no agent has 32
// others in reach, where DetourCrowd stops looking.
TEST(CrowdTest, WalksExactlyAsDetourCrowdWalks) {
	Mesh lot;
	Crowd ours;
	ASSERT_TRUE(ours.Init(MaxRadius, *lot.mesh));
	std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> theirs{dtAllocCrowd(), dtFreeCrowd};
	constexpr int Agents = 60;
	ASSERT_TRUE(theirs->init(Agents, MaxRadius, lot.mesh.get()));
	for (int i = 0; i < CrowdTuning::AvoidanceSettingsCount; ++i) {
		const dtObstacleAvoidanceParams settings = CrowdTuning::AvoidanceSettings(i);
		ours.SetAvoidanceSettings(i, settings);
		theirs->setObstacleAvoidanceParams(i, &settings);
	}
	std::mt19937 random(9);
	std::uniform_real_distribution<float> x(-28, 28), z(-18, 18);
	auto sendBoth = [&](int slot) {
		const auto [ref, at] = lot.Snap(x(random), z(random));
		ours.RequestMoveTarget(slot, ref, at.data());
		theirs->requestMoveTarget(slot, ref, at.data());
	};
	for (int i = 0; i < Agents; ++i) {
		const auto [ref, at] = lot.Snap(x(random), z(random));
		const dtCrowdAgentParams p =
		    Params(0.35f + 0.05f * static_cast<float>(i % 3), 2.0f, 2.0f + (i % 4) * 0.5f, i % 8);
		ASSERT_EQ(ours.AddAgent(at.data(), p), i);
		ASSERT_EQ(theirs->addAgent(at.data(), &p), i);
		sendBoth(i);
	}
	int compared = 0;
	for (int frame = 1; frame <= 1500; ++frame) {
		if (frame % 40 == 0) sendBoth(frame / 40 % Agents);
		if (frame % 150 == 0) {
			ours.ResetMoveTarget(frame / 150);
			theirs->resetMoveTarget(frame / 150);
		}
		if (frame == 700) {
			for (int slot : {3, 17, 42}) {
				ours.RemoveAgent(slot);
				theirs->removeAgent(slot);
			}
		}
		ours.Update(Step);
		theirs->update(Step, nullptr);
		for (int slot = 0; slot < Agents; ++slot) {
			const dtCrowdAgent& a = ours.Agent(slot);
			const dtCrowdAgent& b = *theirs->getAgent(slot);
			ASSERT_EQ(a.active, b.active);
			if (!a.active) continue;
			ASSERT_TRUE(a.npos[0] == b.npos[0] && a.npos[1] == b.npos[1] && a.npos[2] == b.npos[2])
			    << "slot " << slot << " frame " << frame;
			ASSERT_EQ(a.vel[0], b.vel[0]) << "slot " << slot << " frame " << frame;
			ASSERT_EQ(a.targetState, b.targetState) << "slot " << slot << " frame " << frame;
			ASSERT_EQ(a.nneis, b.nneis) << "slot " << slot << " frame " << frame;
			++compared;
		}
	}
	EXPECT_GT(compared, 1500 * 50);
}

// Walkers whose avoidance settings are spaced out sample on alternate updates, half of them each
// time by slot, and hold their velocity between; others sample every update.
TEST(CrowdTest, SpacedOutAvoidanceSamplesInTurnsAndHoldsBetween) {
	Mesh lot;
	Crowd crowd;
	ASSERT_TRUE(crowd.Init(MaxRadius, *lot.mesh));
	crowd.SetAvoidanceSettings(0, CrowdTuning::AvoidanceSettings(0));
	crowd.SetAvoidanceSettings(1, CrowdTuning::AvoidanceSettings(0), 2);
	std::vector<int> slots;
	for (int i = 0; i < 4; ++i) {
		const auto [ref, at] = lot.Snap(-10.0f + 2.0f * i, 12);
		slots.push_back(crowd.AddAgent(at.data(), Params(0.4f, 2.0f, 3.0f, i < 3 ? 1 : 0)));
	}
	std::vector<int> sampled(slots.size(), 0);
	for (int update = 0; update < 40; ++update) {
		// A new way each update, so every fresh sample differs from the last.
		for (int slot : slots) {
			const auto [ref, at] = lot.Snap(update % 2 ? 20.0f : -20.0f, update % 3 ? -15.0f : 15.0f);
			crowd.RequestMoveTarget(slot, ref, at.data());
		}
		std::vector<std::array<float, 3>> before;
		for (int slot : slots)
			before.push_back(
			    {crowd.Agent(slot).nvel[0], crowd.Agent(slot).nvel[1], crowd.Agent(slot).nvel[2]});
		crowd.Update(Step);
		for (size_t i = 0; i < slots.size(); ++i) {
			const float* now = crowd.Agent(slots[i]).nvel;
			const bool changed = now[0] != before[i][0] || now[2] != before[i][2];
			sampled[i] += changed;
			if (i < 3) {
				EXPECT_EQ(changed, (update + slots[i]) % 2 == 0) << "slot " << i << " update " << update;
			}
		}
	}
	EXPECT_EQ(sampled[3], 40); // every update
	for (size_t i = 0; i < 3; ++i)
		EXPECT_EQ(sampled[i], 20) << "slot " << i;
}

// Such a walker also looks for its neighbours on its sampling updates only, keeping the last list
// between; agents coming or going, or the walker being placed, make it look again at once.
TEST(CrowdTest, SpacedOutWalkersFindNeighboursInTurnsUnlessAgentsComeGoOrArePlaced) {
	Mesh lot;
	Crowd crowd;
	ASSERT_TRUE(crowd.Init(MaxRadius, *lot.mesh));
	crowd.SetAvoidanceSettings(1, CrowdTuning::AvoidanceSettings(0), 2);
	const auto add = [&](float x, int avoidanceType) {
		const auto [ref, at] = lot.Snap(x, 12);
		return crowd.AddAgent(at.data(), Params(0.4f, 2.0f, 3.0f, avoidanceType));
	};
	const int walker = add(0, 1); // slot 0: samples on even updates
	const int beside = add(1, 0);
	const int farOff = add(-10, 0);
	const auto neighbours = [&] {
		const dtCrowdAgent& ag = crowd.Agent(walker);
		std::vector<int> slots;
		for (int j = 0; j < ag.nneis; ++j)
			slots.push_back(ag.neis[j].idx);
		std::sort(slots.begin(), slots.end());
		return slots;
	};
	crowd.Update(Step); // 0
	EXPECT_EQ(neighbours(), std::vector<int>{beside});

	crowd.EditableAgent(farOff).npos[0] = -1.5f; // into reach, unseen until the walker samples
	crowd.EditableAgent(farOff).npos[2] = 12.0f;
	crowd.Update(Step); // 1
	EXPECT_EQ(neighbours(), std::vector<int>{beside});
	EXPECT_EQ(crowd.Agent(beside).nneis, 2); // the others look every update
	crowd.Update(Step);                      // 2
	EXPECT_EQ(neighbours(), (std::vector<int>{beside, farOff}));

	const int newcomer = add(0.5f, 0);
	crowd.Update(Step); // 3
	EXPECT_EQ(neighbours(), (std::vector<int>{beside, farOff, newcomer}));

	crowd.Update(Step); // 4
	crowd.Place(walker, crowd.Agent(walker).corridor.getFirstPoly(), crowd.Agent(walker).npos);
	crowd.Update(Step); // 5
	EXPECT_EQ(neighbours(), (std::vector<int>{beside, farOff, newcomer}));

	crowd.Update(Step); // 6
	crowd.RemoveAgent(beside);
	crowd.Update(Step); // 7
	EXPECT_EQ(neighbours(), (std::vector<int>{farOff, newcomer}));
}

} // namespace
