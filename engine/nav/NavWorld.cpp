#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include "engine/nav/Crowd.h"
#include "engine/nav/CrowdTuning.h"
#include "engine/util/Log.h"

namespace Engine::Nav {

namespace {

constexpr int QueryNodes = 2048;
constexpr int MaxStraightPath = 256;

glm::vec3 ToVec(const float* v) {
	return {v[0], v[1], v[2]};
}

bool ValidParams(const AgentParams& p) {
	return p.speed >= 0 && p.acceleration >= 0 && p.radius > 0 && p.height > 0 && p.stoppingDistance >= 0;
}

float StopDistance(const AgentParams& p) {
	return std::max(p.stoppingDistance, CrowdTuning::MinStoppingDistance);
}

// The distance left along the crowd's corner window when the path's end is in it. The crowd refreshes
// the corners every update (a parked agent's stay true: it has not moved), so this costs a few
// additions per agent rather than a path query.
std::optional<float> CornerDistanceToEnd(const dtCrowdAgent& ag) {
	if (ag.ncorners == 0) return 0.0f; // corners closer than the crowd's minimum are already dropped
	if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return std::nullopt;
	float distance = dtVdist(ag.npos, &ag.cornerVerts[0]);
	for (int i = 1; i < ag.ncorners; ++i)
		distance += dtVdist(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
	return distance;
}

// The two bodies are within CrowdTuning::ContactMargin of touching on the floor's plane.
bool InContact(const dtCrowdAgent& a, const dtCrowdAgent& b) {
	const float reach = a.params.radius + b.params.radius + CrowdTuning::ContactMargin;
	return dtVdist2DSqr(a.npos, b.npos) < reach * reach;
}

} // namespace

void NavWorld::DetourDeleter::operator()(dtNavMesh* p) const {
	dtFreeNavMesh(p);
}
void NavWorld::DetourDeleter::operator()(dtNavMeshQuery* p) const {
	dtFreeNavMeshQuery(p);
}

NavWorld::NavWorld(NavMeshData data, NavWorldSettings requested) : settings(requested) {
	if (data.IsEmpty()) return; // the bake has said why
	if (settings.maxAgents <= 0 || !(settings.maxAgentRadius > 0)) {
		Log::Error("Navigation world settings are bad; using the defaults");
		settings = {};
	}
	tile = std::move(data.tile);
	mesh.reset(dtAllocNavMesh());
	// The world keeps the bytes (no DT_TILE_FREE_DATA): Detour links the tile in place.
	if (!mesh || dtStatusFailed(mesh->init(tile.data(), static_cast<int>(tile.size()), 0))) {
		Log::Error("Navigation mesh data is not a valid tile");
		mesh.reset();
		tile.clear();
		return;
	}
	query.reset(dtAllocNavMeshQuery());
	crowd = std::make_unique<Nav::Crowd>();
	if (!query || dtStatusFailed(query->init(mesh.get(), QueryNodes)) ||
	    !crowd->Init(settings.maxAgentRadius, *mesh)) {
		Log::Error("Navigation world could not allocate its crowd");
		crowd.reset();
		query.reset();
		return;
	}
	for (int i = 0; i < CrowdTuning::AvoidanceSettingsCount; ++i)
		crowd->SetAvoidanceSettings(i, CrowdTuning::AvoidanceSettings(i), CrowdTuning::AvoidanceInterval(i));
}

NavWorld::~NavWorld() = default;
NavWorld::NavWorld(NavWorld&&) noexcept = default;
NavWorld& NavWorld::operator=(NavWorld&&) noexcept = default;

bool NavWorld::HasMesh() const {
	return crowd != nullptr;
}

int NavWorld::GetAreaFromName(std::string_view name) {
	return NavArea::FromName(name);
}

std::optional<glm::vec3> NavWorld::Nearest(glm::vec3 position, float maxDistance, uint32_t areaMask,
                                           unsigned int* ref) const {
	if (!query || !(maxDistance >= 0)) return std::nullopt;
	const dtQueryFilter filter = FilterFor(areaMask);
	const float extents[3] = {maxDistance, maxDistance, maxDistance};
	dtPolyRef found = 0;
	float nearest[3];
	if (dtStatusFailed(query->findNearestPoly(&position[0], extents, &filter, &found, nearest)) || !found)
		return std::nullopt;
	// The search box reaches past the sphere at its corners.
	if (glm::distance(position, ToVec(nearest)) > maxDistance) return std::nullopt;
	if (ref) *ref = found;
	return ToVec(nearest);
}

std::optional<glm::vec3> NavWorld::SamplePosition(glm::vec3 position, float maxDistance,
                                                  uint32_t areaMask) const {
	return Nearest(position, maxDistance, areaMask, nullptr);
}

std::optional<AgentId> NavWorld::AddAgent(glm::vec3 position, const AgentParams& params) {
	if (!crowd) return std::nullopt;
	if (!ValidParams(params)) {
		Log::Error("Navigation agent has a negative speed, acceleration or stopping distance, or no size");
		return std::nullopt;
	}
	const std::optional<glm::vec3> start = Nearest(position, PlacementDistance, params.areaMask, nullptr);
	if (!start) return std::nullopt;
	if (AgentCount() >= settings.maxAgents) {
		Log::Error("Navigation crowd is full");
		return std::nullopt;
	}
	const int filter = filters.Acquire(params.areaMask, *crowd);
	if (filter < 0) {
		Log::Error("Navigation agents use too many different area masks");
		return std::nullopt;
	}
	const int slot = crowd->AddAgent(&(*start)[0], CrowdTuning::ToCrowdParams(params, filter));
	if (static_cast<size_t>(slot) >= agents.size()) agents.resize(static_cast<size_t>(slot) + 1);
	Agent& agent = agents[static_cast<size_t>(slot)];
	const uint32_t generation = agent.generation + 1 == 0 ? 1 : agent.generation + 1;
	agent = Agent{};
	agent.params = params;
	agent.generation = generation;
	agent.filter = filter;
	agent.livePosition = static_cast<int>(live.size());
	live.push_back(slot);
	return AgentId{static_cast<uint32_t>(slot), generation};
}

bool NavWorld::RemoveAgent(AgentId id) {
	Agent* agent = Find(id);
	if (!agent) return false;
	const int slot = SlotOf(*agent);
	crowd->RemoveAgent(slot);
	filters.Release(agent->filter);
	const int moved = live.back();
	live[static_cast<size_t>(agent->livePosition)] = moved;
	agents[static_cast<size_t>(moved)].livePosition = agent->livePosition;
	live.pop_back();
	const uint32_t generation = agent->generation;
	*agent = Agent{};
	agent->generation = generation; // kept, so the id goes stale and the next agent here gets a new one
	return true;
}

NavWorld::Agent* NavWorld::Find(AgentId id) {
	return const_cast<Agent*>(static_cast<const NavWorld*>(this)->Find(id));
}

const NavWorld::Agent* NavWorld::Find(AgentId id) const {
	if (id.generation == 0 || id.slot >= agents.size()) return nullptr;
	const Agent& agent = agents[id.slot];
	return agent.livePosition >= 0 && agent.generation == id.generation ? &agent : nullptr;
}

bool NavWorld::IsValid(AgentId id) const {
	return Find(id) != nullptr;
}

int NavWorld::AgentCount() const {
	return static_cast<int>(live.size());
}

bool NavWorld::SetDestination(AgentId id, glm::vec3 point) {
	Agent* agent = Find(id);
	if (!agent) return false;
	const dtQueryFilter filter = FilterFor(agent->params.areaMask);
	dtPolyRef ref = 0;
	float nearest[3];
	if (dtStatusFailed(query->findNearestPoly(&point[0], &DestinationExtents[0], &filter, &ref, nearest)) ||
	    !ref)
		return false;
	Unpark(*agent);
	agent->destination = ToVec(nearest);
	agent->destinationRef = ref;
	if (agent->path != PathState::Requested) requested.push_back(SlotOf(*agent));
	agent->path = PathState::Requested;
	if (agent->situation.stopped) SetStopped(*agent, false);
	return true;
}

std::optional<glm::vec3> NavWorld::Destination(AgentId id) const {
	const Agent* agent = Find(id);
	if (!agent || agent->path == PathState::None) return std::nullopt;
	return agent->destination;
}

bool NavWorld::PathPending(AgentId id) const {
	const Agent* agent = Find(id);
	return agent && (agent->path == PathState::Requested || agent->path == PathState::Searching);
}

bool NavWorld::HasPath(AgentId id) const {
	const Agent* agent = Find(id);
	return agent && agent->path == PathState::Ready;
}

float NavWorld::RemainingDistance(AgentId id) const {
	const Agent* agent = Find(id);
	if (!agent) return 0.0f;
	if (agent->path == PathState::Requested || agent->path == PathState::Searching)
		return std::numeric_limits<float>::infinity();
	if (agent->path != PathState::Ready) return 0.0f;
	// Walkers ask this every frame; most are near enough their end for the crowd's corners to hold it.
	if (const std::optional<float> near = CornerDistanceToEnd(crowd->Agent(SlotOf(*agent)))) return *near;
	const std::vector<glm::vec3> corners = StraightPath(*agent);
	float distance = 0.0f;
	for (size_t i = 1; i < corners.size(); ++i)
		distance += glm::distance(corners[i - 1], corners[i]);
	return distance;
}

bool NavWorld::ResetPath(AgentId id) {
	Agent* agent = Find(id);
	if (!agent) return false;
	Unpark(*agent);
	crowd->ResetMoveTarget(SlotOf(*agent));
	agent->path = PathState::None;
	if (agent->situation.stopped) SetStopped(*agent, false);
	return true;
}

bool NavWorld::Warp(AgentId id, glm::vec3 position) {
	Agent* agent = Find(id);
	if (!agent) return false;
	dtPolyRef ref = 0;
	const std::optional<glm::vec3> target =
	    Nearest(position, PlacementDistance, agent->params.areaMask, &ref);
	if (!target) return false;
	const int slot = SlotOf(*agent);
	crowd->Place(slot, ref, &(*target)[0]);
	agent->parked = false;
	crowd->ResetMoveTarget(slot);
	agent->path = PathState::None;
	if (agent->situation.stopped) SetStopped(*agent, false);
	return true;
}

std::optional<glm::vec3> NavWorld::Position(AgentId id) const {
	const Agent* agent = Find(id);
	if (!agent) return std::nullopt;
	return ToVec(crowd->Agent(SlotOf(*agent)).npos);
}

std::optional<glm::vec3> NavWorld::Velocity(AgentId id) const {
	const Agent* agent = Find(id);
	if (!agent) return std::nullopt;
	return ToVec(crowd->Agent(SlotOf(*agent)).vel);
}

std::optional<AgentParams> NavWorld::Params(AgentId id) const {
	const Agent* agent = Find(id);
	if (!agent) return std::nullopt;
	return agent->params;
}

bool NavWorld::SetParams(AgentId id, const AgentParams& params) {
	Agent* agent = Find(id);
	if (!agent) return false;
	if (!ValidParams(params)) {
		Log::Error("Navigation agent has a negative speed, acceleration or stopping distance, or no size");
		return false;
	}
	if (params.areaMask != agent->params.areaMask) {
		const int filter = filters.Acquire(params.areaMask, *crowd);
		if (filter < 0) {
			Log::Error("Navigation agents use too many different area masks");
			return false;
		}
		filters.Release(agent->filter);
		agent->filter = filter;
	}
	Unpark(*agent);
	agent->params = params;
	ApplyParams(*agent);
	return true;
}

bool NavWorld::SetSpeed(AgentId id, float speed) {
	std::optional<AgentParams> params = Params(id);
	if (!params) return false;
	params->speed = speed;
	return SetParams(id, *params);
}

bool NavWorld::SetStoppingDistance(AgentId id, float distance) {
	std::optional<AgentParams> params = Params(id);
	if (!params) return false;
	params->stoppingDistance = distance;
	return SetParams(id, *params);
}

bool NavWorld::SetAvoidancePriority(AgentId id, int priority) {
	std::optional<AgentParams> params = Params(id);
	if (!params) return false;
	params->avoidancePriority = priority;
	return SetParams(id, *params);
}

void NavWorld::ApplyParams(const Agent& agent) {
	crowd->SetParams(SlotOf(agent), CrowdTuning::ToCrowdParams(agent.params, agent.filter, agent.situation));
}

// A stopped agent is held by zero top speed rather than by dropping its target, so it keeps its path and
// the crowd keeps refreshing the corners that tell whether it has been pushed out of its stop.
void NavWorld::SetStopped(Agent& agent, bool stopped) {
	agent.situation.stopped = stopped;
	ApplyParams(agent);
	if (!stopped) return;
	dtCrowdAgent& ag = crowd->EditableAgent(SlotOf(agent));
	dtVset(ag.vel, 0, 0, 0);
	dtVset(ag.dvel, 0, 0, 0);
	dtVset(ag.nvel, 0, 0, 0);
	ag.desiredSpeed = 0;
}

void NavWorld::Update(float deltaTime) {
	if (!crowd) return;
	SubmitRequests();
	if (!(deltaTime > 0)) return;
	crowd->Update(deltaTime);
	WakeTouchedByWalkers();
	for (int slot : live) {
		Agent& agent = agents[static_cast<size_t>(slot)];
		if (agent.parked) continue;
		FollowPath(agent);
		NoteSurroundings(agent);
		if (Standing(agent) && !Touched(agent)) Park(agent);
	}
}

// Standing still with nowhere to walk: at its stop, without a path, or without speed.
bool NavWorld::Standing(const Agent& agent) const {
	if (agent.path == PathState::Requested || agent.path == PathState::Searching) return false;
	if (!agent.situation.stopped && agent.path != PathState::None && agent.params.speed > 0) return false;
	return dtVlenSqr(crowd->Agent(SlotOf(agent)).vel) < CrowdTuning::StillSpeedSquared;
}

// Some neighbour (from this update) is in contact: the agent may still be pushed.
bool NavWorld::Touched(const Agent& agent) const {
	const dtCrowdAgent& ag = crowd->Agent(SlotOf(agent));
	for (int i = 0; i < ag.nneis; ++i)
		if (InContact(ag, crowd->Agent(ag.neis[i].idx))) return true;
	return false;
}

// A parked agent keeps its place in the proximity grid, so walkers still see it, steer round it and
// are kept out of it, but the crowd skips everything else it would do for it each update (its
// neighbour and wall queries, corners, steering, moves): its updates pass over any agent that is not
// walking. Its velocity is zeroed, so walkers treat it as standing.
void NavWorld::Park(Agent& agent) {
	dtCrowdAgent& ag = crowd->EditableAgent(SlotOf(agent));
	dtVset(ag.vel, 0, 0, 0);
	dtVset(ag.dvel, 0, 0, 0);
	dtVset(ag.nvel, 0, 0, 0);
	ag.state = DT_CROWDAGENT_STATE_INVALID;
	agent.parked = true;
}

// Back into the crowd's update as it stood: the next update refreshes its neighbours and corners.
void NavWorld::Unpark(Agent& agent) {
	if (!agent.parked) return;
	crowd->EditableAgent(SlotOf(agent)).state = DT_CROWDAGENT_STATE_WALKING;
	agent.parked = false;
}

// A walker that has come into contact with a parked agent wakes it, so the push between them is
// shared again as between any two agents; it parks again once it stands clear.
void NavWorld::WakeTouchedByWalkers() {
	for (int slot : live) {
		if (agents[static_cast<size_t>(slot)].parked) continue;
		const dtCrowdAgent& ag = crowd->Agent(slot);
		for (int i = 0; i < ag.nneis; ++i) {
			Agent& other = agents[static_cast<size_t>(ag.neis[i].idx)];
			if (other.parked && InContact(ag, crowd->Agent(ag.neis[i].idx))) Unpark(other);
		}
	}
}

void NavWorld::NoteSurroundings(Agent& agent) {
	const dtCrowdAgent& ag = crowd->Agent(SlotOf(agent));
	const bool crowded = agent.situation.crowded ? ag.nneis > CrowdTuning::CrowdedNeighbours - 2
	                                             : ag.nneis >= CrowdTuning::CrowdedNeighbours;
	const bool endInSight = ag.ncorners == 1 && (ag.cornerFlags[0] & DT_STRAIGHTPATH_END);
	if (crowded == agent.situation.crowded && endInSight == agent.situation.endInSight) return;
	agent.situation.crowded = crowded;
	agent.situation.endInSight = endInSight;
	ApplyParams(agent);
}

void NavWorld::SubmitRequests() {
	for (int slot : requested) {
		Agent& agent = agents[static_cast<size_t>(slot)];
		// A slot removed (and maybe refilled) since its request is skipped or already queued again.
		if (agent.livePosition < 0 || agent.path != PathState::Requested) continue;
		crowd->RequestMoveTarget(slot, agent.destinationRef, &agent.destination[0]);
		agent.path = PathState::Searching;
	}
	requested.clear();
}

void NavWorld::FollowPath(Agent& agent) {
	const dtCrowdAgent& ag = crowd->Agent(SlotOf(agent));
	if (agent.path == PathState::Searching) {
		if (ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
			agent.path = PathState::Ready;
		} else if (ag.targetState == DT_CROWDAGENT_TARGET_FAILED ||
		           ag.targetState == DT_CROWDAGENT_TARGET_NONE) {
			agent.path = PathState::None;
			return;
		} else {
			return;
		}
	}
	if (agent.path != PathState::Ready) return;
	const std::optional<float> left = CornerDistanceToEnd(ag);
	const bool stop = left && *left <= StopDistance(agent.params);
	if (stop != agent.situation.stopped) SetStopped(agent, stop);
}

std::vector<glm::vec3> NavWorld::StraightPath(const Agent& agent) const {
	const dtPathCorridor& corridor = crowd->Agent(SlotOf(agent)).corridor;
	if (corridor.getPathCount() == 0) return {};
	std::array<float, MaxStraightPath * 3> points;
	int count = 0;
	query->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
	                        corridor.getPathCount(), points.data(), nullptr, nullptr, &count,
	                        MaxStraightPath);
	std::vector<glm::vec3> corners;
	corners.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		corners.push_back(ToVec(&points[static_cast<size_t>(i) * 3]));
	return corners;
}

std::vector<glm::vec3> NavWorld::AgentPath(AgentId id) const {
	const Agent* agent = Find(id);
	if (!agent || agent->path == PathState::None) return {};
	return StraightPath(*agent);
}

std::vector<NavDebugTriangle> NavWorld::DebugTriangles() const {
	std::vector<NavDebugTriangle> triangles;
	if (!mesh) return triangles;
	const dtNavMesh& navMesh = *mesh;
	for (int t = 0; t < navMesh.getMaxTiles(); ++t) {
		const dtMeshTile* meshTile = navMesh.getTile(t);
		if (!meshTile || !meshTile->header) continue;
		for (int i = 0; i < meshTile->header->polyCount; ++i) {
			const dtPoly& poly = meshTile->polys[i];
			if (poly.getType() != DT_POLYTYPE_GROUND) continue;
			const dtPolyDetail& detail = meshTile->detailMeshes[i];
			auto vertex = [&](unsigned char v) {
				if (v < poly.vertCount) return ToVec(&meshTile->verts[poly.verts[v] * 3]);
				return ToVec(&meshTile->detailVerts[(detail.vertBase + v - poly.vertCount) * 3]);
			};
			for (int j = 0; j < detail.triCount; ++j) {
				const unsigned char* tri =
				    &meshTile->detailTris[(detail.triBase + static_cast<unsigned>(j)) * 4];
				triangles.push_back({vertex(tri[0]), vertex(tri[1]), vertex(tri[2]), poly.getArea()});
			}
		}
	}
	return triangles;
}

} // namespace Engine::Nav
