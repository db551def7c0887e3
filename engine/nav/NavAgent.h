#pragma once
// A guest, staff member or police officer walking the navigation mesh: a thin handle onto an agent in
// the runtime's NavSystem, which moves it in the navigation phase (after Update) and writes its
// position, and its heading when updateRotation is set, into this object's transform.
//
// Enabling adds the agent at the nearest mesh point within 2 m of the transform; with none it logs an
// error naming the object and stays off the mesh until enabled again or warped onto it. Disabling,
// hiding or destroying removes it along with its path. While on the mesh the agent owns the transform's
// position: code that moves the transform is overridden next navigation phase, so teleports go through
// Warp. Agents walk by scaled time, so at time scale 0 they stand.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/AgentParams.h"
#include "engine/nav/NavArea.h"

namespace Engine::Nav {

class NavAgent : public Component {
public:
	// Inspector. Changes take effect at the next navigation phase.
	float speed = 3.5f;            // metres per second, >= 0
	float angularSpeed = 720.0f;   // degrees per second the heading turns toward the velocity
	float acceleration = 8.0f;     // metres per second squared, >= 0
	float stoppingDistance = 0.0f; // metres short of the destination it stops, >= 0 (0.05 at least acts)
	float radius = 0.5f;           // metres, > 0, for avoidance
	float height = 2.0f;           // metres, > 0
	int avoidancePriority = 50;    // 0..99; an agent yields to lower numbers
	bool updateRotation = true;    // turn the transform toward the velocity
	bool isStopped = false;        // brakes (at its acceleration) and stands, keeping its path
	uint32_t areaMask = NavArea::AllAreas; // bit 1 << area admits an area

	// Asks for a path to the mesh point nearest `point` within (2, 4, 2) m. False, changing nothing,
	// when the agent is disabled or hidden, off the mesh, or no polygon is in reach. Otherwise the path
	// is pending and is searched in the navigation phase.
	bool SetDestination(Vec3 point);
	Vec3 Destination() const; // the snapped destination; the agent's position without one
	bool PathPending() const; // asked for and not yet searched
	bool HasPath() const;     // a searched path (maybe partial), kept after arriving
	// Metres along the path once searched; +infinity while pending; 0 with no path or off the mesh.
	float RemainingDistance() const;
	void ResetPath(); // drops the destination and path; the agent stands
	// Moves the agent to the nearest mesh point within 2 m of `position`, dropping its path, and the
	// transform with it at once. An enabled agent that is off the mesh is put on it. False, changing
	// nothing, when disabled or hidden or with no mesh point in reach.
	bool Warp(Vec3 position);
	Vec3 Velocity() const; // metres per second; zero off the mesh
	bool IsOnNavMesh() const;

	// The settings the navigation world should have for this agent now (isStopped: no speed).
	AgentParams Params() const;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	friend class NavSystem;
	std::optional<AgentId> id; // in the NavSystem's world; empty while off the mesh
	AgentParams applied;       // what the world was last told, so unchanged fields cost no update
};

} // namespace Engine::Nav
