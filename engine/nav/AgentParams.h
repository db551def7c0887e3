#pragma once
// The records a NavWorld's agents are made from and named by.

#include <cstdint>

#include "engine/nav/NavArea.h"

namespace Engine::Nav {

// How an agent walks. Defaults are the game's guests.
struct AgentParams {
	float speed = 3.5f;                    // metres per second, top speed, >= 0
	float acceleration = 8.0f;             // metres per second squared, >= 0
	float radius = 0.5f;                   // metres, for avoidance and separation, > 0
	float height = 2.0f;                   // metres, > 0
	float stoppingDistance = 0.0f;         // metres along the path, >= 0; at least MinStoppingDistance acts
	int avoidancePriority = 50;            // 0..99 (clamped); an agent yields to lower numbers
	uint32_t areaMask = NavArea::AllAreas; // bit 1 << area admits an area
};

// An agent in one NavWorld: its slot and that slot's generation when it was added, so an id kept after
// the agent is removed fails instead of naming the slot's next agent. Passed by value.
struct AgentId {
	uint32_t slot = 0;
	uint32_t generation = 0; // 0 never names an agent: a default id is null

	bool operator==(const AgentId&) const = default;
};

} // namespace Engine::Nav
