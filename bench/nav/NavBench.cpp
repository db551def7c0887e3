// Navigation costs on a level-sized mesh: the bake, and one frame of agents walking to random points,
// through NavWorld and through a bare DetourCrowd with the same agents and settings, so what our layer
// (its own crowd included) costs or saves against Detour's reads straight off the two lines.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include "engine/nav/CrowdTuning.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavWorld.h"

namespace {

using namespace Engine::Nav;

constexpr float Step = 0.02f;
constexpr int WarmUpSteps = 50;
constexpr int MeasuredSteps = 1500; // the same frames for both lines, 30 s of walking
constexpr int DestinationCount = 4096;
constexpr float ArrivedDistance = 1.0f;

// A 60 m x 40 m lot with 40 boxes: a 8 x 4 grid of turned sheds and a row of long fences.
NavBuildInput Level() {
	NavBuildInput input;
	input.surfaces.push_back({{{0, -0.1f, 0}, {30, 0.1f, 20}, 0}, NavArea::Walkable});
	std::mt19937 random(7);
	std::uniform_real_distribution<float> size(0.5f, 1.5f), yaw(0.0f, 90.0f);
	for (int i = 0; i < 8; ++i)
		for (int j = 0; j < 4; ++j)
			input.obstacles.push_back({{-26.25f + 7.5f * i, 1.5f, -15 + 10.0f * j},
			                           {size(random), 1.5f, size(random)},
			                           yaw(random)});
	for (int i = 0; i < 8; ++i)
		input.obstacles.push_back({{-26 + 7.5f * i, 1, 5}, {2.5f, 1, 0.15f}, 0});
	return input;
}

std::mt19937& PointRandom() {
	static std::mt19937 random(11);
	return random;
}
float RandomUnit() {
	return std::uniform_real_distribution<float>(0.0f, 1.0f)(PointRandom());
}

struct Point {
	dtPolyRef ref;
	float pos[3];
};

struct BareMesh {
	std::vector<unsigned char> tile;
	dtNavMesh* mesh = nullptr;
	dtNavMeshQuery* query = nullptr;

	explicit BareMesh(const NavMeshData& data)
	    : tile(data.tile), mesh(dtAllocNavMesh()), query(dtAllocNavMeshQuery()) {
		mesh->init(tile.data(), static_cast<int>(tile.size()), 0);
		query->init(mesh, 2048);
	}
	~BareMesh() {
		dtFreeNavMeshQuery(query);
		dtFreeNavMesh(mesh);
	}

	// The start point as NavWorld::AddAgent snaps it.
	Point Snapped(const Point& p) const {
		dtQueryFilter filter;
		const float extents[3] = {NavWorld::PlacementDistance, NavWorld::PlacementDistance,
		                          NavWorld::PlacementDistance};
		Point snapped{};
		query->findNearestPoly(p.pos, extents, &filter, &snapped.ref, snapped.pos);
		return snapped;
	}

	// Snaps the goal as NavWorld::SetDestination does, so both crowds get exactly the same targets.
	void RequestMove(dtCrowd& crowd, int idx, const Point& goal) const {
		dtQueryFilter filter;
		dtPolyRef ref = 0;
		float nearest[3];
		query->findNearestPoly(goal.pos, &NavWorld::DestinationExtents[0], &filter, &ref, nearest);
		crowd.requestMoveTarget(idx, ref, nearest);
	}

	std::vector<Point> RandomPoints(int count, unsigned seed) const {
		PointRandom().seed(seed);
		dtQueryFilter filter;
		std::vector<Point> points(static_cast<size_t>(count));
		for (Point& p : points)
			query->findRandomPoint(&filter, RandomUnit, &p.ref, p.pos);
		return points;
	}
};

const NavMeshData& LevelMesh() {
	static const NavMeshData data = NavMeshBuilder::Build(Level());
	return data;
}

float FlatDistance(const float* a, const float* b) {
	return std::hypot(a[0] - b[0], a[2] - b[2]);
}

void BM_NavBuild(benchmark::State& state) {
	const NavBuildInput input = Level();
	for (auto _ : state)
		benchmark::DoNotOptimize(NavMeshBuilder::Build(input));
	state.counters["polygons"] = LevelMesh().polygonCount;
}

// Agents walking from random points to random points, each taking the next point once within
// ArrivedDistance of its goal: through NavWorld.
struct WorldRun {
	const BareMesh& points;
	const std::vector<Point>& goals;
	NavWorld world{LevelMesh()};
	std::vector<AgentId> ids;
	std::vector<size_t> goalOf;
	size_t cursor = 0;

	WorldRun(const BareMesh& points, const std::vector<Point>& starts, const std::vector<Point>& goals)
	    : points(points), goals(goals) {
		for (const Point& start : starts) {
			ids.push_back(*world.AddAgent(ToVec(start.pos)));
			goalOf.push_back(cursor);
			world.SetDestination(ids.back(), ToVec(goals[cursor++ % goals.size()].pos));
		}
	}
	static glm::vec3 ToVec(const float* p) { return {p[0], p[1], p[2]}; }
	glm::vec3 Position(size_t i) const { return *world.Position(ids[i]); }

	void Frame() {
		for (size_t i = 0; i < ids.size(); ++i) {
			const glm::vec3 p = Position(i);
			if (FlatDistance(&p[0], goals[goalOf[i] % goals.size()].pos) > ArrivedDistance) continue;
			goalOf[i] = cursor;
			world.SetDestination(ids[i], ToVec(goals[cursor++ % goals.size()].pos));
		}
		world.Update(Step);
	}
};

// The same agents, settings and goals straight on a DetourCrowd. Starts and goals are snapped as
// NavWorld snaps them, so both runs see identical inputs and should walk identically.
struct BareRun {
	const BareMesh& bare;
	const std::vector<Point>& goals;
	std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{dtAllocCrowd(), dtFreeCrowd};
	std::vector<size_t> goalOf;
	size_t cursor = 0;

	BareRun(const BareMesh& bare, const std::vector<Point>& starts, const std::vector<Point>& goals)
	    : bare(bare), goals(goals) {
		const NavWorldSettings settings;
		crowd->init(settings.maxAgents, settings.maxAgentRadius, bare.mesh);
		for (int i = 0; i < CrowdTuning::AvoidanceSettingsCount; ++i) {
			const dtObstacleAvoidanceParams settings = CrowdTuning::AvoidanceSettings(i);
			crowd->setObstacleAvoidanceParams(i, &settings);
		}
		const dtCrowdAgentParams params = CrowdTuning::ToCrowdParams(AgentParams{}, 0);
		for (const Point& start : starts) {
			const int idx = crowd->addAgent(bare.Snapped(start).pos, &params);
			goalOf.push_back(cursor);
			bare.RequestMove(*crowd, idx, goals[cursor++ % goals.size()]);
		}
	}
	glm::vec3 Position(size_t i) const { return WorldRun::ToVec(crowd->getAgent(static_cast<int>(i))->npos); }

	void Frame() {
		for (size_t i = 0; i < goalOf.size(); ++i) {
			const float* p = crowd->getAgent(static_cast<int>(i))->npos;
			if (FlatDistance(p, goals[goalOf[i] % goals.size()].pos) > ArrivedDistance) continue;
			goalOf[i] = cursor;
			bare.RequestMove(*crowd, static_cast<int>(i), goals[cursor++ % goals.size()]);
		}
		crowd->update(Step, nullptr);
	}
};

template <class Run> double TimedFrame(Run& run) {
	const auto start = std::chrono::steady_clock::now();
	run.Frame();
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One frame through NavWorld (the reported time) and one straight on DetourCrowd, alternated frame by
// frame so load on the machine hits both alike.
void BM_NavUpdate(benchmark::State& state) {
	const int count = static_cast<int>(state.range(0));
	const BareMesh bare(LevelMesh());
	const std::vector<Point> starts = bare.RandomPoints(count, 11);
	const std::vector<Point> goals = bare.RandomPoints(DestinationCount, 12);
	WorldRun ours(bare, starts, goals);
	BareRun theirs(bare, starts, goals);
	for (int i = 0; i < WarmUpSteps; ++i)
		ours.Frame(), theirs.Frame();

	double oursSeconds = 0, bareSeconds = 0;
	for (auto _ : state) {
		const double t = TimedFrame(ours);
		bareSeconds += TimedFrame(theirs);
		oursSeconds += t;
		state.SetIterationTime(t);
	}
	float drift = 0;
	for (size_t i = 0; i < starts.size(); ++i)
		drift = std::max(drift, glm::distance(ours.Position(i), theirs.Position(i)));
	const double frames = static_cast<double>(state.iterations());
	state.counters["agents/ms"] = count * frames / (oursSeconds * 1e3);
	state.counters["bare agents/ms"] = count * frames / (bareSeconds * 1e3);
	state.counters["overhead %"] = 100.0 * (oursSeconds / bareSeconds - 1.0);
	state.counters["drift m"] = drift; // 0 when both walked the same
}

BENCHMARK(BM_NavBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavUpdate)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(MeasuredSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
