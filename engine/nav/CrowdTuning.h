#pragma once
// How our agent settings map onto the crowd's (DetourCrowd's parameter records), kept in one place so
// the world and the benchmark's bare DetourCrowd walk the same way.
//
// Avoidance priority. The crowd has no per-pair weighting, so priority scales two things an agent does
// on its own behalf. Separation weight rises with the number, so a high number steps aside harder. The
// number also picks one of AvoidanceBands avoidance settings whose time-to-collision weight rises with
// it, so a high number bends its course earlier while a low number holds its line. Agents of equal
// number get equal settings and avoid each other symmetrically. Overlap resolution stays symmetric
// (the crowd pushes both agents half way).

#include <DetourCrowd.h>

#include "engine/nav/AgentParams.h"

namespace Engine::Nav::CrowdTuning {

static constexpr int AvoidanceBands = 4; // priorities 0-24, 25-49, 50-74, 75-99
// An agent with at least this many neighbours in reach is crowded (and stops being so at two
// fewer): it samples its avoidance velocities once, not refined, on one ring of fewer spokes, since
// each sample costs a check against every neighbour, and searches a nearer ring for its neighbours.
// Three already make thirty samples dearer than six against six, so crowds of guests cost each
// about what a pair does.
static constexpr int CrowdedNeighbours = 3;
static constexpr int MaxPriority = 99;
// A standing agent this slow (m/s, squared) with no neighbour within ContactMargin metres of its
// body leaves the crowd's update until something moves it.
static constexpr float StillSpeedSquared = 1e-4f;
static constexpr float ContactMargin = 0.05f;
static constexpr float MinStoppingDistance = 0.05f; // metres; a nearer stop would never be reached

// The avoidance settings a crowd holds at `index`: the bands (0..AvoidanceBands-1), then their
// crowded variants.
static constexpr int AvoidanceSettingsCount = 2 * AvoidanceBands;
dtObstacleAvoidanceParams AvoidanceSettings(int index);
// How many crowd updates apart walkers using settings `index` sample their avoidance velocity.
int AvoidanceInterval(int index);

// What the crowd's last update showed around an agent. The crowd spends the same on every walker
// each update; this lets the next update skip what would change nothing for this one.
struct Situation {
	bool stopped = false; // held at its stop: no speed
	bool crowded = false; // see CrowdedNeighbours
	// The path's corners end at its end: the straight line there is as short as any, so the crowd's
	// look for a shortcut past the next corner (a ray cast each update) is not made.
	bool endInSight = false;
};

// The crowd's parameters for `params` using query filter `filterIndex`; a stopped agent gets no speed,
// and an agent without speed no obstacle avoidance (it would only ever pick standing still).
dtCrowdAgentParams ToCrowdParams(const AgentParams& params, int filterIndex, Situation situation = {});

} // namespace Engine::Nav::CrowdTuning
