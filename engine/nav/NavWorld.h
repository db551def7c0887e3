#pragma once
// A baked navigation mesh with its queries and the crowd of agents walking it. Pure data: no scene
// objects; components wrap agents by id. Agents move only in Update, so a frame's paths and moves happen
// in one known place. An agent standing untouched costs the crowd almost nothing: it is left out of the
// crowd's update (still an obstacle to walkers) until any setter here or a walker's touch moves it.
//
// Built from an empty mesh (a failed bake), the world refuses everything: queries find nothing, agents
// cannot be added, Update does nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/AgentParams.h"
#include "engine/nav/CrowdFilters.h"
#include "engine/nav/CrowdTuning.h"
#include "engine/nav/NavMeshData.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine::Nav {

struct NavWorldSettings {
	int maxAgents = 1024; // > 0; AddAgent refuses more
	// metres, > 0; at least the largest radius expected (the game's agents are 0.35 to 0.5 m). The
	// crowd places agents within twice this and finds neighbours in a grid of cells twice this
	float maxAgentRadius = 1.0f;
};

class NavWorld {
public:
	static constexpr float PlacementDistance = 2.0f; // metres; AddAgent and Warp snap no farther
	static constexpr glm::vec3 DestinationExtents{2.0f, 4.0f, 2.0f}; // metres, half extents of the
	                                                                 // box SetDestination searches

	explicit NavWorld(NavMeshData mesh, NavWorldSettings settings = {});
	~NavWorld();
	NavWorld(NavWorld&&) noexcept;
	NavWorld& operator=(NavWorld&&) noexcept;

	bool HasMesh() const;

	// The nearest mesh point within `maxDistance` metres of `position` (straight-line) on an area in
	// `areaMask`, or nothing.
	std::optional<glm::vec3> SamplePosition(glm::vec3 position, float maxDistance,
	                                        uint32_t areaMask = NavArea::AllAreas) const;
	// "Walkable" 0, "Not Walkable" 1, "Jump" 2; -1 with an error line for an unknown name.
	static int GetAreaFromName(std::string_view name);

	// Adds an agent at the nearest mesh point within PlacementDistance on its areas. Nothing when there
	// is no such point, the crowd is full, `params` are bad (logged), or more than 16 different area masks
	// would be in use (logged). Refusals for placement are silent: the caller knows what the agent is.
	std::optional<AgentId> AddAgent(glm::vec3 position, const AgentParams& params = {});
	bool RemoveAgent(AgentId id);   // false for a stale id
	bool IsValid(AgentId id) const; // the agent exists
	int AgentCount() const;

	// Asks for a path to the mesh point nearest `point` within DestinationExtents on the agent's areas.
	// False, changing nothing, for a missing agent or when no polygon is in reach. Otherwise the point is
	// snapped and the path is pending; the next Update hands it to the crowd, which searches it over
	// that and sometimes a few more updates (long searches are spread so a burst of requests does not
	// stall a frame). Meanwhile the agent walks its old path, or the partial new one once started.
	bool SetDestination(AgentId id, glm::vec3 point);
	std::optional<glm::vec3> Destination(AgentId id) const; // the snapped point; nothing without one
	bool PathPending(AgentId id) const;                     // asked for and not yet fully searched
	bool HasPath(AgentId id) const; // a searched path (maybe partial: to the nearest reachable point)
	// Metres along the path from the agent to its end once searched; +infinity while pending; 0 with no
	// path or for a missing agent.
	float RemainingDistance(AgentId id) const;
	bool ResetPath(AgentId id); // drops the destination and path; the agent stands
	// Moves the agent to the nearest mesh point within PlacementDistance of `position`, dropping its path
	// and velocity. False, changing nothing, when no point is in reach.
	bool Warp(AgentId id, glm::vec3 position);

	std::optional<glm::vec3> Position(AgentId id) const;
	std::optional<glm::vec3> Velocity(AgentId id) const; // metres per second
	std::optional<AgentParams> Params(AgentId id) const;

	// Setters return false for a missing agent or a bad value (logged), changing nothing.
	bool SetParams(AgentId id, const AgentParams& params);
	bool SetSpeed(AgentId id, float speed);
	// Within max(distance, MinStoppingDistance) of its path's end the agent stops and keeps its path until
	// ResetPath or a new destination; pushed out of it, it walks back.
	bool SetStoppingDistance(AgentId id, float distance);
	bool SetAvoidancePriority(AgentId id, int priority); // see CrowdTuning.h for what it changes

	// One step of `deltaTime` scaled seconds: hands pending paths to the crowd, moves every agent, then
	// stops agents within their stopping distance. With deltaTime <= 0 nothing moves.
	void Update(float deltaTime);

	// For a debug view: the mesh's triangles with their areas, and an agent's path as corner points from
	// its position to the path's end (empty without a path).
	std::vector<NavDebugTriangle> DebugTriangles() const;
	std::vector<glm::vec3> AgentPath(AgentId id) const;

	// The crowd underneath, read-only, for benchmarks and debug tools; null without a mesh.
	const Nav::Crowd* GetCrowd() const { return crowd.get(); }

private:
	enum class PathState : uint8_t { None, Requested, Searching, Ready };
	struct Agent {
		AgentParams params;
		glm::vec3 destination{0.0f};
		unsigned int destinationRef = 0; // Detour polygon of the destination
		uint32_t generation = 0;
		int livePosition = -1; // index in `live`, -1 when the slot is free
		int filter = 0;        // crowd query filter of the area mask
		PathState path = PathState::None;
		// Held at its stop, and what the crowd's last update found around it: what its next update
		// spends on it (see CrowdTuning::Situation).
		CrowdTuning::Situation situation;
		bool parked = false; // standing untouched: out of the crowd's update (see Park)
	};
	struct DetourDeleter {
		void operator()(dtNavMesh* p) const;
		void operator()(dtNavMeshQuery* p) const;
	};

	Agent* Find(AgentId id);
	const Agent* Find(AgentId id) const;
	int SlotOf(const Agent& agent) const { return static_cast<int>(&agent - agents.data()); }
	std::optional<glm::vec3> Nearest(glm::vec3 position, float maxDistance, uint32_t areaMask,
	                                 unsigned int* ref) const;
	void ApplyParams(const Agent& agent);
	void SetStopped(Agent& agent, bool stopped);
	void NoteSurroundings(Agent& agent);
	bool Standing(const Agent& agent) const;
	bool Touched(const Agent& agent) const;
	void Park(Agent& agent);
	void Unpark(Agent& agent);
	void WakeTouchedByWalkers();
	void SubmitRequests();
	void FollowPath(Agent& agent);
	// The agent's path as corner points, start first; empty without a corridor.
	std::vector<glm::vec3> StraightPath(const Agent& agent) const;

	// Declared in build order, so the crowd and query go before the mesh and the mesh before its bytes.
	std::vector<unsigned char> tile;
	std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
	std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
	std::unique_ptr<Nav::Crowd> crowd;
	NavWorldSettings settings;
	CrowdFilters filters;
	std::vector<Agent> agents;  // by crowd slot
	std::vector<int> live;      // slots of present agents
	std::vector<int> requested; // slots whose path waits for the next Update
};

} // namespace Engine::Nav
