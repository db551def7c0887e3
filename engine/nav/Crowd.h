#pragma once
// The agents walking a navigation mesh, stepped together: paths searched in slices, corridors kept
// and shortened, nearby walls and neighbours found, steering, avoidance, pushes apart and moves along
// the mesh. Built from Detour's corridor, local boundary, path queue and avoidance query, walking as
// DetourCrowd walks (its agent record is kept, so the same fields mean the same), but:
// - it grows as agents join, each keeping its slot;
// - an update walks the agents present, not every slot;
// - each agent's neighbours come from a grid holding every agent once, so in a dense crowd the
//   search costs what the agents near it do, and it finds the nearest ones however many are close
//   (DetourCrowd stops looking after 32 and may keep farther ones);
// - the game's meshes have no off-mesh links, so nothing here jumps along one.

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathQueue.h>

namespace Engine::Nav {

class Crowd {
public:
	static constexpr int MaxFilters = DT_CROWD_MAX_QUERY_FILTER_TYPE;
	static constexpr int MaxAvoidanceSettings = DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS;

	Crowd();
	~Crowd();
	Crowd(const Crowd&) = delete;
	Crowd& operator=(const Crowd&) = delete;

	// Agents are placed and recovered within twice `maxAgentRadius` across and 1.5 times it up or
	// down. False when Detour's queries could not be allocated.
	bool Init(float maxAgentRadius, dtNavMesh& mesh);

	// Avoidance settings `index` (0..Max-1). Walkers using them sample a new velocity every
	// `everyUpdates` updates (each in its turn, by slot) and hold the last one between; they look for
	// their neighbours on those updates too, keeping the list one update at most (a fresh look
	// whenever agents join or leave, or the walker is placed).
	void SetAvoidanceSettings(int index, const dtObstacleAvoidanceParams& settings, int everyUpdates = 1);
	dtQueryFilter& Filter(int index) { return filters[static_cast<size_t>(index)]; }

	// The slot of a new agent at the nearest mesh point (the first free slot, else a new one); it
	// stands, and is left out of every update (Detour's invalid state) when no mesh is near.
	int AddAgent(const float* position, const dtCrowdAgentParams& params);
	void RemoveAgent(int slot);
	// Puts the agent at `position` on polygon `ref`, standing, walking in the next update, with its
	// target kept (a teleport).
	void Place(int slot, dtPolyRef ref, const float* position);

	int SlotCount() const { return static_cast<int>(agents.size()); }
	const dtCrowdAgent& Agent(int slot) const { return agents[static_cast<size_t>(slot)]; }
	dtCrowdAgent& EditableAgent(int slot) { return agents[static_cast<size_t>(slot)]; }
	void SetParams(int slot, const dtCrowdAgentParams& params) { EditableAgent(slot).params = params; }

	// The next update searches a path to `position` on polygon `ref` (0 fails the search).
	void RequestMoveTarget(int slot, dtPolyRef ref, const float* position);
	void ResetMoveTarget(int slot); // drops the target; the agent stands where it is

	void Update(float dt);

private:
	// Every agent once, in cells over the crowd's extent: the neighbour search's index.
	class Grid {
	public:
		void Clear();
		void Add(const dtCrowdAgent& ag, int slot);
		// Sorts the agents added into cells at least `smallestCell` metres across, ready for searches.
		void Sort(float smallestCell);
		// The up to DT_CROWDAGENT_MAX_NEIGHBOURS agents nearest `self` within `range` metres on the
		// floor and overlapping it in height, nearest first, into its neis.
		void FindNeighbours(dtCrowdAgent& self, int selfSlot, float range) const;

	private:
		struct Item {
			float x, y, z, height;
			int slot;
		};
		int Column(float x) const;
		int Row(float z) const;
		float inverseCellSize = 1.0f;
		float originX = 0, originZ = 0;
		int columns = 1, rows = 1;
		std::vector<int> cellStart; // agents of cell c (row-major): items[cellStart[c], cellStart[c + 1])
		std::vector<Item> items;
		std::vector<Item> sorted;
		std::vector<int> cellOf;
		std::vector<int> cursor;
	};

	void CheckPath(dtCrowdAgent& ag, float dt);
	void StartPath(dtCrowdAgent& ag);
	void TakePath(dtCrowdAgent& ag);
	void Steer(dtCrowdAgent& ag, int slot);
	void Avoid(dtCrowdAgent& ag, int slot);
	// Whether the walker samples a new avoidance velocity this update (see SetAvoidanceSettings).
	bool SamplesAvoidance(const dtCrowdAgent& ag, int slot) const;
	void MoveAndPushApart(float dt);
	void Replan(dtCrowdAgent& ag);
	const dtQueryFilter& FilterOf(const dtCrowdAgent& ag) const { return filters[ag.params.queryFilterType]; }

	std::deque<dtCrowdAgent> agents; // by slot; a deque keeps each in place as the crowd grows
	std::vector<int> present;        // slots of active agents, ascending: the update's order
	bool presentChanged = false;
	std::array<dtQueryFilter, MaxFilters> filters{};
	std::array<dtObstacleAvoidanceParams, MaxAvoidanceSettings> avoidance{};
	std::array<int, MaxAvoidanceSettings> avoidEvery{};
	unsigned updates = 0;
	unsigned presentSince = 0; // the update `present` was last gathered in
	// By slot: one past the update that last searched the agent's neighbours, 0 for none since placed.
	std::vector<unsigned> neighboursFoundAfter;
	float placementExtents[3] = {};
	float cellSize = 1.0f; // the neighbour grid's smallest
	std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, dtFreeNavMeshQuery};
	std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> avoidanceQuery{
	    nullptr, dtFreeObstacleAvoidanceQuery};
	dtPathQueue pathQueue;
	std::vector<dtPolyRef> merged; // a searched path joined to the corridor walked meanwhile
	Grid grid;
	std::vector<int> searching; // slots with a full path search queued or under way
	// What the push-apart rounds read of an agent, kept together.
	struct Push {
		float x, z, radius, dvelX, dvelZ, dispX, dispZ;
		bool walking;
		bool moved; // pushed in the last round
		int nneis;
		int neis[DT_CROWDAGENT_MAX_NEIGHBOURS];     // positions in `present`
		int neiSlots[DT_CROWDAGENT_MAX_NEIGHBOURS]; // their slots
	};
	std::vector<Push> pushes;    // by position in `present`
	std::vector<int> positionOf; // a slot's position in `present`
};

} // namespace Engine::Nav
