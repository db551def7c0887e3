#include "engine/nav/Crowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>

namespace Engine::Nav {

namespace {

constexpr int PathLength = 256;           // polygons a corridor holds
constexpr int PathSearchNodes = 4096;     // the path queue's search
constexpr int LocalSearchNodes = 512;     // corridor and wall queries stay near the agent
constexpr int SlicedPathIterations = 100; // the path queue's share of one update
constexpr int QuickSearchIterations = 20; // the first look towards a new target
constexpr int QuickPathLength = 32;
constexpr int QueuedSearchesPerUpdate = 8; // the longest-waiting ones first
constexpr int PathCheckLookahead = 10;     // corridor polygons checked each update
constexpr float ReplanDelay = 1.0f;        // seconds before a short path that falls short is searched again
constexpr float ShortenEvery = 0.5f;       // seconds between one agent's corridor shortenings
constexpr int PushRounds = 4;
constexpr float PushShare = 0.7f; // of an overlap resolved each round
constexpr int MaxCircles = DT_CROWDAGENT_MAX_NEIGHBOURS;
constexpr int MaxSegments = 8;

bool HasTarget(const dtCrowdAgent& ag) {
	return ag.targetState != DT_CROWDAGENT_TARGET_NONE && ag.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

bool Walking(const dtCrowdAgent& ag) {
	return ag.state == DT_CROWDAGENT_STATE_WALKING;
}

void Integrate(dtCrowdAgent& ag, float dt) {
	const float maxDelta = ag.params.maxAcceleration * dt;
	float dv[3];
	dtVsub(dv, ag.nvel, ag.vel);
	const float ds = dtVlen(dv);
	if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
	dtVadd(ag.vel, ag.vel, dv);
	if (dtVlen(ag.vel) > 0.0001f)
		dtVmad(ag.npos, ag.npos, ag.vel, dt);
	else
		dtVset(ag.vel, 0, 0, 0);
}

// How far the path's end lies within `range`, or `range` when it lies beyond the corners in view.
float DistanceToGoal(const dtCrowdAgent& ag, float range) {
	if (!ag.ncorners) return range;
	if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return range;
	return dtMin(dtVdist2D(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]), range);
}

// Towards the next corner, bent early towards the one after it so turns are rounded.
void SmoothSteerDirection(const dtCrowdAgent& ag, float* dir) {
	if (!ag.ncorners) {
		dtVset(dir, 0, 0, 0);
		return;
	}
	const float* p0 = &ag.cornerVerts[0];
	const float* p1 = &ag.cornerVerts[dtMin(1, ag.ncorners - 1) * 3];
	float dir0[3], dir1[3];
	dtVsub(dir0, p0, ag.npos);
	dtVsub(dir1, p1, ag.npos);
	dir0[1] = 0;
	dir1[1] = 0;
	const float len0 = dtVlen(dir0);
	const float len1 = dtVlen(dir1);
	if (len1 > 0.001f) dtVscale(dir1, dir1, 1.0f / len1);
	dir[0] = dir0[0] - dir1[0] * len0 * 0.5f;
	dir[1] = 0;
	dir[2] = dir0[2] - dir1[2] * len0 * 0.5f;
	dtVnormalize(dir);
}

void StraightSteerDirection(const dtCrowdAgent& ag, float* dir) {
	if (!ag.ncorners) {
		dtVset(dir, 0, 0, 0);
		return;
	}
	dtVsub(dir, &ag.cornerVerts[0], ag.npos);
	dir[1] = 0;
	dtVnormalize(dir);
}

// Keeps the best `max` of `kept` and `item`, best first: an item beating the last kept goes before the
// first it beats or ties, else after them all (while there is room).
template <class T, class Beats> int KeepBest(const T& item, T* kept, int n, int max, Beats beats) {
	int at = n;
	if (n > 0 && beats(item, kept[n - 1])) {
		at = 0;
		while (beats(kept[at], item))
			++at;
		for (int i = dtMin(n, max - 1); i > at; --i)
			kept[i] = kept[i - 1];
	} else if (n >= max) {
		return n;
	}
	kept[at] = item;
	return dtMin(n + 1, max);
}

int AddNeighbour(int slot, float distSqr, dtCrowdNeighbour* neis, int n) {
	return KeepBest(dtCrowdNeighbour{slot, distSqr}, neis, n, DT_CROWDAGENT_MAX_NEIGHBOURS,
	                [](const dtCrowdNeighbour& a, const dtCrowdNeighbour& b) { return a.dist < b.dist; });
}

// The path searched from the corridor's end, put after the corridor walked meanwhile, with any
// there-and-back (A B A) cut out.
int JoinPaths(const dtPolyRef* walked, int nwalked, dtPolyRef* res, int nres, int maxRes) {
	if (nwalked <= 1) return nres;
	if ((nwalked - 1) + nres > maxRes) nres = maxRes - (nwalked - 1);
	std::memmove(res + nwalked - 1, res, sizeof(dtPolyRef) * static_cast<size_t>(nres));
	std::memcpy(res, walked, sizeof(dtPolyRef) * static_cast<size_t>(nwalked - 1));
	nres += nwalked - 1;
	for (int j = 0; j < nres; ++j) {
		if (j - 1 >= 0 && j + 1 < nres && res[j - 1] == res[j + 1]) {
			std::memmove(res + (j - 1), res + (j + 1),
			             sizeof(dtPolyRef) * static_cast<size_t>(nres - (j + 1)));
			nres -= 2;
			j -= 2;
		}
	}
	return nres;
}

} // namespace

// --- the neighbour grid ---------------------------------------------------------------------------

void Crowd::Grid::Clear() {
	items.clear();
}

void Crowd::Grid::Add(const dtCrowdAgent& ag, int slot) {
	items.push_back({ag.npos[0], ag.npos[1], ag.npos[2], ag.params.height, slot});
}

void Crowd::Grid::Sort(float smallestCell) {
	float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
	for (size_t i = 0; i < items.size(); ++i) {
		const Item& it = items[i];
		minX = i == 0 ? it.x : std::min(minX, it.x);
		maxX = i == 0 ? it.x : std::max(maxX, it.x);
		minZ = i == 0 ? it.z : std::min(minZ, it.z);
		maxZ = i == 0 ? it.z : std::max(maxZ, it.z);
	}
	// Cells wide enough that the grid has a few per agent however far, or along however long a line,
	// the crowd is spread.
	const float cells = 4.0f * static_cast<float>(items.size()) + 64.0f;
	const float size = std::max({smallestCell, std::sqrt((maxX - minX) * (maxZ - minZ) / cells),
	                             std::max(maxX - minX, maxZ - minZ) / cells});
	inverseCellSize = 1.0f / size;
	originX = minX;
	originZ = minZ;
	columns = static_cast<int>((maxX - minX) * inverseCellSize) + 1;
	rows = static_cast<int>((maxZ - minZ) * inverseCellSize) + 1;
	cellStart.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows) + 1, 0);
	cellOf.resize(items.size());
	for (size_t i = 0; i < items.size(); ++i) {
		cellOf[i] = Column(items[i].x) + Row(items[i].z) * columns;
		++cellStart[static_cast<size_t>(cellOf[i]) + 1];
	}
	for (size_t c = 1; c < cellStart.size(); ++c)
		cellStart[c] += cellStart[c - 1];
	// Counting sort by cell, each cell's agents in the order they were added.
	sorted.resize(items.size());
	cursor.assign(cellStart.begin(), cellStart.end() - 1);
	for (size_t i = 0; i < items.size(); ++i)
		sorted[static_cast<size_t>(cursor[static_cast<size_t>(cellOf[i])]++)] = items[i];
	items.swap(sorted);
}

int Crowd::Grid::Column(float x) const {
	return std::clamp(static_cast<int>((x - originX) * inverseCellSize), 0, columns - 1);
}

int Crowd::Grid::Row(float z) const {
	return std::clamp(static_cast<int>((z - originZ) * inverseCellSize), 0, rows - 1);
}

void Crowd::Grid::FindNeighbours(dtCrowdAgent& self, int selfSlot, float range) const {
	const float x = self.npos[0], y = self.npos[1], z = self.npos[2];
	const float height = self.params.height;
	const float rangeSqr = dtSqr(range);
	// Cells are clamped to the grid, which holds every agent: one past an edge has nobody beyond it.
	const int firstColumn = Column(x - range), lastColumn = Column(x + range);
	const int firstRow = Row(z - range), lastRow = Row(z + range);
	dtCrowdNeighbour found[DT_CROWDAGENT_MAX_NEIGHBOURS];
	int n = 0;
	// Those in reach are gathered without a branch each (in a crowd about half of the agents looked
	// at are out of reach, a coin toss the processor cannot predict), then ranked in the order met.
	constexpr int Batch = 32;
	dtCrowdNeighbour inReach[Batch];
	int m = 0;
	for (int row = firstRow; row <= lastRow; ++row) {
		// A row's cells in reach are one run of agents.
		const int rowStart = row * columns;
		const Item* it = items.data() + cellStart[static_cast<size_t>(rowStart + firstColumn)];
		const Item* end = items.data() + cellStart[static_cast<size_t>(rowStart + lastColumn) + 1];
		while (it != end) {
			for (const Item* stop = it + std::min<ptrdiff_t>(end - it, Batch - m); it != stop; ++it) {
				const float dx = x - it->x, dz = z - it->z;
				const float distSqr = dx * dx + dz * dz;
				inReach[m] = {it->slot, distSqr};
				m += static_cast<int>((distSqr <= rangeSqr) &
				                      (std::fabs(y - it->y) < (height + it->height) / 2.0f) &
				                      (it->slot != selfSlot));
			}
			if (m < Batch) continue;
			for (const dtCrowdNeighbour& nei : inReach)
				n = AddNeighbour(nei.idx, nei.dist, found, n);
			m = 0;
		}
	}
	for (int i = 0; i < m; ++i)
		n = AddNeighbour(inReach[i].idx, inReach[i].dist, found, n);
	std::copy(found, found + n, self.neis);
	self.nneis = n;
}

// --- the crowd ------------------------------------------------------------------------------------

Crowd::Crowd() = default;
Crowd::~Crowd() = default;

bool Crowd::Init(float maxAgentRadius, dtNavMesh& mesh) {
	dtVset(placementExtents, maxAgentRadius * 2.0f, maxAgentRadius * 1.5f, maxAgentRadius * 2.0f);
	cellSize = maxAgentRadius;
	avoidEvery.fill(1);
	for (dtObstacleAvoidanceParams& p : avoidance) {
		p = {};
		p.velBias = 0.4f;
		p.weightDesVel = 2.0f;
		p.weightCurVel = 0.75f;
		p.weightSide = 0.75f;
		p.weightToi = 2.5f;
		p.horizTime = 2.5f;
		p.gridSize = 33;
		p.adaptiveDivs = 7;
		p.adaptiveRings = 2;
		p.adaptiveDepth = 5;
	}
	merged.resize(PathLength);
	avoidanceQuery.reset(dtAllocObstacleAvoidanceQuery());
	query.reset(dtAllocNavMeshQuery());
	return avoidanceQuery && avoidanceQuery->init(MaxCircles, MaxSegments) && query &&
	       !dtStatusFailed(query->init(&mesh, LocalSearchNodes)) &&
	       pathQueue.init(PathLength, PathSearchNodes, &mesh);
}

void Crowd::SetAvoidanceSettings(int index, const dtObstacleAvoidanceParams& settings, int everyUpdates) {
	if (index < 0 || index >= MaxAvoidanceSettings) return;
	avoidance[static_cast<size_t>(index)] = settings;
	avoidEvery[static_cast<size_t>(index)] = std::max(everyUpdates, 1);
}

int Crowd::AddAgent(const float* position, const dtCrowdAgentParams& params) {
	int slot = 0;
	while (slot < SlotCount() && agents[static_cast<size_t>(slot)].active)
		++slot;
	if (slot == SlotCount()) {
		dtCrowdAgent& fresh = agents.emplace_back();
		fresh.active = false;
		fresh.corridor.init(PathLength);
	}
	dtCrowdAgent& ag = EditableAgent(slot);
	ag.params = params;
	float nearest[3];
	dtPolyRef ref = 0;
	dtVcopy(nearest, position);
	if (dtStatusFailed(query->findNearestPoly(position, placementExtents, &FilterOf(ag), &ref, nearest))) {
		dtVcopy(nearest, position);
		ref = 0;
	}
	Place(slot, ref, nearest);
	if (!ref) ag.state = DT_CROWDAGENT_STATE_INVALID;
	ag.targetState = DT_CROWDAGENT_TARGET_NONE;
	ag.active = true;
	presentChanged = true;
	return slot;
}

void Crowd::Place(int slot, dtPolyRef ref, const float* position) {
	dtCrowdAgent& ag = EditableAgent(slot);
	ag.corridor.reset(ref, position);
	ag.boundary.reset();
	ag.partial = false;
	ag.topologyOptTime = 0;
	ag.targetReplanTime = 0;
	ag.nneis = 0;
	if (static_cast<size_t>(slot) < neighboursFoundAfter.size())
		neighboursFoundAfter[static_cast<size_t>(slot)] = 0;
	ag.ncorners = 0;
	dtVset(ag.dvel, 0, 0, 0);
	dtVset(ag.nvel, 0, 0, 0);
	dtVset(ag.vel, 0, 0, 0);
	dtVset(ag.disp, 0, 0, 0);
	dtVcopy(ag.npos, position);
	ag.desiredSpeed = 0;
	ag.state = DT_CROWDAGENT_STATE_WALKING;
}

void Crowd::RemoveAgent(int slot) {
	if (slot < 0 || slot >= SlotCount()) return;
	EditableAgent(slot).active = false;
	presentChanged = true;
}

void Crowd::RequestMoveTarget(int slot, dtPolyRef ref, const float* position) {
	dtCrowdAgent& ag = EditableAgent(slot);
	ag.targetRef = ref;
	dtVcopy(ag.targetPos, position);
	ag.targetPathqRef = DT_PATHQ_INVALID;
	ag.targetReplan = false;
	ag.targetState = ref ? DT_CROWDAGENT_TARGET_REQUESTING : DT_CROWDAGENT_TARGET_FAILED;
}

void Crowd::ResetMoveTarget(int slot) {
	dtCrowdAgent& ag = EditableAgent(slot);
	ag.targetRef = 0;
	dtVset(ag.targetPos, 0, 0, 0);
	dtVset(ag.dvel, 0, 0, 0);
	ag.targetPathqRef = DT_PATHQ_INVALID;
	ag.targetReplan = false;
	ag.targetState = DT_CROWDAGENT_TARGET_NONE;
}

// The same target searched again, keeping what of the corridor still leads there.
void Crowd::Replan(dtCrowdAgent& ag) {
	ag.targetPathqRef = DT_PATHQ_INVALID;
	ag.targetReplan = true;
	ag.targetState = ag.targetRef ? DT_CROWDAGENT_TARGET_REQUESTING : DT_CROWDAGENT_TARGET_FAILED;
}

void Crowd::Update(float dt) {
	if (presentChanged) {
		present.clear();
		for (int slot = 0; slot < SlotCount(); ++slot)
			if (Agent(slot).active) present.push_back(slot);
		presentChanged = false;
		presentSince = updates;
		neighboursFoundAfter.resize(agents.size());
	}
	// Paths in one pass: each agent's path checked, a new target's quick search made, the full
	// searches due noted, and the time towards a corridor shortening counted. Each step reads and
	// writes only the agent's own record, so one pass does what a pass for each step would.
	dtCrowdAgent* queueing[QueuedSearchesPerUpdate];
	int nqueueing = 0;
	dtCrowdAgent* shortest = nullptr;
	int nshortest = 0;
	searching.clear();
	grid.Clear();
	for (int slot : present) {
		dtCrowdAgent& ag = EditableAgent(slot);
		if (Walking(ag)) CheckPath(ag, dt);
		if (ag.state != DT_CROWDAGENT_STATE_INVALID && HasTarget(ag)) {
			if (ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING) StartPath(ag);
			// The longest-waiting searches go first.
			if (ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE)
				nqueueing = KeepBest(&ag, queueing, nqueueing, QueuedSearchesPerUpdate,
				                     [](const dtCrowdAgent* a, const dtCrowdAgent* b) {
					                     return a->targetReplanTime > b->targetReplanTime;
				                     });
		}
		if (ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
		    ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH)
			searching.push_back(slot);
		// The walker longest without one gets its corridor shortened, one an update.
		if (Walking(ag) && HasTarget(ag) && (ag.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO)) {
			ag.topologyOptTime += dt;
			if (ag.topologyOptTime >= ShortenEvery)
				nshortest =
				    KeepBest(&ag, &shortest, nshortest, 1, [](const dtCrowdAgent* a, const dtCrowdAgent* b) {
					    return a->topologyOptTime > b->topologyOptTime;
				    });
		}
		grid.Add(ag, slot);
	}
	for (int i = 0; i < nqueueing; ++i) {
		dtCrowdAgent& ag = *queueing[i];
		ag.targetPathqRef = pathQueue.request(ag.corridor.getLastPoly(), ag.targetRef,
		                                      ag.corridor.getTarget(), ag.targetPos, &FilterOf(ag));
		if (ag.targetPathqRef != DT_PATHQ_INVALID) ag.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
	}
	pathQueue.update(SlicedPathIterations);
	for (int slot : searching) {
		dtCrowdAgent& ag = EditableAgent(slot);
		if (ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) TakePath(ag);
	}
	if (shortest) {
		shortest->corridor.optimizePathTopology(query.get(), &FilterOf(*shortest));
		shortest->topologyOptTime = 0;
	}

	grid.Sort(cellSize);
	for (int slot : present) {
		dtCrowdAgent& ag = EditableAgent(slot);
		if (Walking(ag)) Steer(ag, slot);
	}
	for (int slot : present) {
		dtCrowdAgent& ag = EditableAgent(slot);
		if (Walking(ag)) Avoid(ag, slot);
	}
	MoveAndPushApart(dt);
	++updates;
}

// An agent knocked off the mesh is put back on the nearest polygon (or left out of updates when there
// is none), and a corridor gone bad or falling short of its target is searched again.
void Crowd::CheckPath(dtCrowdAgent& ag, float dt) {
	ag.targetReplanTime += dt;
	bool replan = false;
	const dtQueryFilter& filter = FilterOf(ag);
	float agentPos[3];
	dtPolyRef agentRef = ag.corridor.getFirstPoly();
	dtVcopy(agentPos, ag.npos);
	if (!query->isValidPolyRef(agentRef, &filter)) {
		float nearest[3];
		dtVcopy(nearest, agentPos);
		agentRef = 0;
		query->findNearestPoly(ag.npos, placementExtents, &filter, &agentRef, nearest);
		dtVcopy(agentPos, nearest);
		if (!agentRef) {
			ag.corridor.reset(0, agentPos);
			ag.partial = false;
			ag.boundary.reset();
			ag.state = DT_CROWDAGENT_STATE_INVALID;
			return;
		}
		ag.corridor.fixPathStart(agentRef, agentPos);
		ag.boundary.reset();
		dtVcopy(ag.npos, agentPos);
		replan = true;
	}
	if (!HasTarget(ag)) return;
	if (ag.targetState != DT_CROWDAGENT_TARGET_FAILED) {
		if (!query->isValidPolyRef(ag.targetRef, &filter)) {
			float nearest[3];
			dtVcopy(nearest, ag.targetPos);
			ag.targetRef = 0;
			query->findNearestPoly(ag.targetPos, placementExtents, &filter, &ag.targetRef, nearest);
			dtVcopy(ag.targetPos, nearest);
			replan = true;
		}
		if (!ag.targetRef) {
			ag.corridor.reset(agentRef, agentPos);
			ag.partial = false;
			ag.targetState = DT_CROWDAGENT_TARGET_NONE;
		}
	}
	if (!ag.corridor.isValid(PathCheckLookahead, query.get(), &filter)) replan = true;
	if (ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.targetReplanTime > ReplanDelay &&
	    ag.corridor.getPathCount() < PathCheckLookahead && ag.corridor.getLastPoly() != ag.targetRef)
		replan = true;
	if (replan && ag.targetState != DT_CROWDAGENT_TARGET_NONE) Replan(ag);
}

// A new target gets a quick search of a few polygons straight away, so the agent sets off; if that
// does not reach the target, the full search waits in the path queue, which works through a few each
// update.
void Crowd::StartPath(dtCrowdAgent& ag) {
	const dtPolyRef* path = ag.corridor.getPath();
	const int npath = ag.corridor.getPathCount();
	float reqPos[3];
	dtPolyRef reqPath[QuickPathLength];
	int reqPathCount = 0;
	query->initSlicedFindPath(path[0], ag.targetRef, ag.npos, ag.targetPos, &FilterOf(ag));
	query->updateSlicedFindPath(QuickSearchIterations, nullptr);
	// A replan keeps to the corridor it has where the quick search cannot finish.
	dtStatus status =
	    ag.targetReplan
	        ? query->finalizeSlicedFindPathPartial(path, npath, reqPath, &reqPathCount, QuickPathLength)
	        : query->finalizeSlicedFindPath(reqPath, &reqPathCount, QuickPathLength);
	if (!dtStatusFailed(status) && reqPathCount > 0) {
		if (reqPath[reqPathCount - 1] != ag.targetRef) {
			// Partial: heads for the nearest point of the last polygon reached.
			status = query->closestPointOnPoly(reqPath[reqPathCount - 1], ag.targetPos, reqPos, nullptr);
			if (dtStatusFailed(status)) reqPathCount = 0;
		} else {
			dtVcopy(reqPos, ag.targetPos);
		}
	} else {
		reqPathCount = 0;
	}
	if (!reqPathCount) {
		dtVcopy(reqPos, ag.npos);
		reqPath[0] = path[0];
		reqPathCount = 1;
	}
	ag.corridor.setCorridor(reqPos, reqPath, reqPathCount);
	ag.boundary.reset();
	ag.partial = false;
	if (reqPath[reqPathCount - 1] == ag.targetRef) {
		ag.targetState = DT_CROWDAGENT_TARGET_VALID;
		ag.targetReplanTime = 0.0f;
	} else {
		ag.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE;
	}
}

// The queued search's path joins the corridor: it starts where the corridor ended when it was asked.
void Crowd::TakePath(dtCrowdAgent& ag) {
	dtStatus status = pathQueue.getRequestStatus(ag.targetPathqRef);
	if (dtStatusFailed(status)) {
		ag.targetPathqRef = DT_PATHQ_INVALID;
		ag.targetState = ag.targetRef ? DT_CROWDAGENT_TARGET_REQUESTING : DT_CROWDAGENT_TARGET_FAILED;
		ag.targetReplanTime = 0.0f;
		return;
	}
	if (!dtStatusSucceed(status)) return;
	const dtPolyRef* path = ag.corridor.getPath();
	const int npath = ag.corridor.getPathCount();
	float targetPos[3];
	dtVcopy(targetPos, ag.targetPos);
	dtPolyRef* res = merged.data();
	int nres = 0;
	status = pathQueue.getPathResult(ag.targetPathqRef, res, &nres, PathLength);
	bool valid = !dtStatusFailed(status) && nres > 0;
	ag.partial = dtStatusDetail(status, DT_PARTIAL_RESULT);
	if (valid && path[npath - 1] != res[0]) valid = false;
	if (valid) {
		nres = JoinPaths(path, npath, res, nres, PathLength);
		if (res[nres - 1] != ag.targetRef) {
			float nearest[3];
			status = query->closestPointOnPoly(res[nres - 1], targetPos, nearest, nullptr);
			if (dtStatusSucceed(status))
				dtVcopy(targetPos, nearest);
			else
				valid = false;
		}
	}
	if (valid) {
		ag.corridor.setCorridor(targetPos, res, nres);
		ag.boundary.reset();
		ag.targetState = DT_CROWDAGENT_TARGET_VALID;
	} else {
		ag.targetState = DT_CROWDAGENT_TARGET_FAILED;
	}
	ag.targetReplanTime = 0.0f;
}

bool Crowd::SamplesAvoidance(const dtCrowdAgent& ag, int slot) const {
	const unsigned every = static_cast<unsigned>(avoidEvery[ag.params.obstacleAvoidanceType]);
	return every <= 1 || (updates + static_cast<unsigned>(slot)) % every == 0;
}

// What one walker sees and wants: its nearby walls (refreshed once it has moved a quarter of its
// search range, or when one is gone), its neighbours, its path's next corners (with a shortcut past
// the first where one is in sight), and the velocity it would take towards them, pushed off its
// neighbours. Nothing here reads what another agent's steering writes, so each walker is done in one
// go.
void Crowd::Steer(dtCrowdAgent& ag, int slot) {
	const dtQueryFilter& filter = FilterOf(ag);
	const float range = ag.params.collisionQueryRange;
	const float updateThr = range * 0.25f;
	if (dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) > dtSqr(updateThr) ||
	    !ag.boundary.isValid(query.get(), &filter))
		ag.boundary.update(ag.corridor.getFirstPoly(), ag.npos, range, query.get(), &filter);
	// A walker sampling its avoidance in turns also looks for its neighbours in turns: between, it
	// keeps the last update's (read where they stand now), unless agents have come or gone, or it
	// was placed, since.
	unsigned& foundAfter = neighboursFoundAfter[static_cast<size_t>(slot)];
	if (SamplesAvoidance(ag, slot) || foundAfter != updates || foundAfter <= presentSince) {
		grid.FindNeighbours(ag, slot, range);
		foundAfter = updates + 1;
	}

	if (HasTarget(ag)) {
		ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
		                                      DT_CROWDAGENT_MAX_CORNERS, query.get(), &filter);
		if ((ag.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && ag.ncorners > 0) {
			const float* target = &ag.cornerVerts[dtMin(1, ag.ncorners - 1) * 3];
			ag.corridor.optimizePathVisibility(target, ag.params.pathOptimizationRange, query.get(), &filter);
		}
	}
	if (ag.targetState == DT_CROWDAGENT_TARGET_NONE) return;

	float dvel[3] = {0, 0, 0};
	if (ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
		dtVcopy(dvel, ag.targetPos);
		ag.desiredSpeed = dtVlen(ag.targetPos);
	} else {
		if (ag.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS)
			SmoothSteerDirection(ag, dvel);
		else
			StraightSteerDirection(ag, dvel);
		// Slowing down over the last two radii of the path.
		const float slowDownRadius = ag.params.radius * 2;
		const float speedScale = DistanceToGoal(ag, slowDownRadius) / slowDownRadius;
		ag.desiredSpeed = ag.params.maxSpeed;
		dtVscale(dvel, dvel, ag.desiredSpeed * speedScale);
	}

	if (ag.params.updateFlags & DT_CROWD_SEPARATION) {
		const float separationDist = range;
		const float invSeparationDist = 1.0f / separationDist;
		const float separationWeight = ag.params.separationWeight;
		float w = 0;
		float disp[3] = {0, 0, 0};
		for (int j = 0; j < ag.nneis; ++j) {
			const dtCrowdAgent& nei = Agent(ag.neis[j].idx);
			float diff[3];
			dtVsub(diff, ag.npos, nei.npos);
			diff[1] = 0;
			const float distSqr = dtVlenSqr(diff);
			if (distSqr < 0.00001f) continue;
			if (distSqr > dtSqr(separationDist)) continue;
			const float dist = std::sqrt(distSqr);
			const float weight = separationWeight * (1.0f - dtSqr(dist * invSeparationDist));
			dtVmad(disp, disp, diff, weight / dist);
			w += 1.0f;
		}
		if (w > 0.0001f) {
			dtVmad(dvel, dvel, disp, 1.0f / w);
			const float speedSqr = dtVlenSqr(dvel);
			const float desiredSqr = dtSqr(ag.desiredSpeed);
			if (speedSqr > desiredSqr) dtVscale(dvel, dvel, desiredSqr / speedSqr);
		}
	}
	dtVcopy(ag.dvel, dvel);
}

// The velocity the walker takes: the desired one, or with avoidance the best sampled one against its
// neighbours' motion and the walls facing it (kept between samplings, where those are spaced out).
void Crowd::Avoid(dtCrowdAgent& ag, int slot) {
	if (!(ag.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)) {
		dtVcopy(ag.nvel, ag.dvel);
		return;
	}
	if (!SamplesAvoidance(ag, slot)) return;
	avoidanceQuery->reset();
	for (int j = 0; j < ag.nneis; ++j) {
		const dtCrowdAgent& nei = Agent(ag.neis[j].idx);
		avoidanceQuery->addCircle(nei.npos, nei.params.radius, nei.vel, nei.dvel);
	}
	for (int j = 0; j < ag.boundary.getSegmentCount(); ++j) {
		const float* s = ag.boundary.getSegment(j);
		if (dtTriArea2D(ag.npos, s, s + 3) < 0.0f) continue;
		avoidanceQuery->addSegment(s, s + 3);
	}
	avoidanceQuery->sampleVelocityAdaptive(ag.npos, ag.params.radius, ag.desiredSpeed, ag.vel, ag.dvel,
	                                       ag.nvel, &avoidance[ag.params.obstacleAvoidanceType], nullptr);
}

// Walkers take their velocities (changing speed by at most their acceleration; one slower than a
// tenth of a millimetre a second stands), then overlapping walkers are pushed apart, each by its
// share of every overlap, in a few rounds; agents not walking push but are not moved. Two on the same
// spot part sideways to their desired velocity, opposite ways by slot. Last, each walker's move is
// kept to the mesh along its corridor.
void Crowd::MoveAndPushApart(float dt) {
	positionOf.resize(agents.size());
	for (size_t i = 0; i < present.size(); ++i)
		positionOf[static_cast<size_t>(present[i])] = static_cast<int>(i);
	pushes.resize(present.size());
	for (size_t i = 0; i < present.size(); ++i) {
		dtCrowdAgent& ag = EditableAgent(present[i]);
		Push& p = pushes[i];
		p.walking = Walking(ag);
		if (p.walking) Integrate(ag, dt);
		p.x = ag.npos[0];
		p.z = ag.npos[2];
		p.radius = ag.params.radius;
		p.dvelX = ag.dvel[0];
		p.dvelZ = ag.dvel[2];
		p.dispX = p.dispZ = 0;
		p.moved = false;
		p.nneis = p.walking ? ag.nneis : 0;
		for (int j = 0; j < p.nneis; ++j) {
			p.neis[j] = positionOf[static_cast<size_t>(ag.neis[j].idx)];
			p.neiSlots[j] = ag.neis[j].idx;
		}
	}
	for (int round = 0; round < PushRounds; ++round) {
		for (size_t i = 0; i < present.size(); ++i) {
			Push& p = pushes[i];
			if (!p.walking) continue;
			// Unpushed last round, with no neighbour moved since: nothing pushes it now either.
			if (round > 0 && !p.moved && std::none_of(p.neis, p.neis + p.nneis, [&](int q) {
				    return pushes[static_cast<size_t>(q)].moved;
			    }))
				continue;
			float dispX = 0, dispZ = 0;
			float w = 0;
			for (int j = 0; j < p.nneis; ++j) {
				const Push& q = pushes[static_cast<size_t>(p.neis[j])];
				float diffX = p.x - q.x;
				float diffZ = p.z - q.z;
				float dist = diffX * diffX + diffZ * diffZ;
				const float reach = p.radius + q.radius;
				if (dist > dtSqr(reach)) continue;
				dist = std::sqrt(dist);
				float pen = reach - dist;
				if (dist < 0.0001f) {
					if (present[i] > p.neiSlots[j]) {
						diffX = -p.dvelZ;
						diffZ = p.dvelX;
					} else {
						diffX = p.dvelZ;
						diffZ = -p.dvelX;
					}
					pen = 0.01f;
				} else {
					pen = (1.0f / dist) * (pen * 0.5f) * PushShare;
				}
				dispX = dispX + diffX * pen;
				dispZ = dispZ + diffZ * pen;
				w += 1.0f;
			}
			if (w > 0.0001f) {
				const float iw = 1.0f / w;
				dispX *= iw;
				dispZ *= iw;
			}
			p.dispX = dispX;
			p.dispZ = dispZ;
		}
		for (Push& p : pushes) {
			p.moved = p.walking && (p.dispX != 0 || p.dispZ != 0);
			if (!p.moved) continue;
			p.x += p.dispX;
			p.z += p.dispZ;
		}
	}
	for (size_t i = 0; i < present.size(); ++i) {
		const Push& p = pushes[i];
		if (!p.walking) continue;
		dtCrowdAgent& ag = EditableAgent(present[i]);
		ag.npos[0] = p.x;
		ag.npos[2] = p.z;
		dtVset(ag.disp, p.dispX, 0, p.dispZ);
		ag.corridor.movePosition(ag.npos, query.get(), &FilterOf(ag));
		dtVcopy(ag.npos, ag.corridor.getPos());
		// Without a path the corridor is just the polygon stood on.
		if (!HasTarget(ag)) {
			ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
			ag.partial = false;
		}
	}
}

} // namespace Engine::Nav
