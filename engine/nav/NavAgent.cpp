/*
 * Answers a scene agent's movement calls by passing them to the navigation world under the agent's
 * `id`. Enabling and disabling add the agent to the navigation system and remove it. While there
 * is no system or no `id`, queries return neutral values and commands do nothing; Warp alone
 * bypasses that check and goes to the system.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWorld.h"

namespace Engine::Nav {

namespace {

// The world once a bake in flight is done (which may put this agent on the mesh), or nothing while
// the agent is off the mesh.
NavWorld* WorldOf(const std::optional<AgentId>& id) {
	NavSystem* system = Runtime::Current().Find<NavSystem>();
	if (!system) return nullptr;
	NavWorld& world = system->World();
	// Tested after World(), and through a reference, because finishing a bake there can fill in
	// this same id.
	return id ? &world : nullptr;
}

} // namespace

AgentParams NavAgent::Params() const {
	AgentParams p;
	// `speed` itself is untouched, so clearing `isStopped` brings it back.
	p.speed = isStopped ? 0.0f : speed;
	p.acceleration = acceleration;
	p.radius = radius;
	p.height = height;
	p.stoppingDistance = stoppingDistance;
	p.avoidancePriority = avoidancePriority;
	p.areaMask = areaMask;
	return p;
}

bool NavAgent::IsOnNavMesh() const {
	return WorldOf(id) != nullptr;
}

void NavAgent::OnEnable() {
	Runtime::Current().Get<NavSystem>().Add(*this);
}

void NavAgent::OnDisable() {
	if (NavSystem* system = Runtime::Current().Find<NavSystem>()) system->Remove(*this);
}

bool NavAgent::SetDestination(Vec3 point) {
	NavWorld* world = WorldOf(id);
	return world && world->SetDestination(*id, ToGlm(point));
}

Vec3 NavAgent::Destination() const {
	if (const NavWorld* world = WorldOf(id))
		if (std::optional<glm::vec3> d = world->Destination(*id)) return FromGlm(*d);
	return GetTransform().Position();
}

bool NavAgent::PathPending() const {
	const NavWorld* world = WorldOf(id);
	return world && world->PathPending(*id);
}

bool NavAgent::HasPath() const {
	const NavWorld* world = WorldOf(id);
	return world && world->HasPath(*id);
}

float NavAgent::RemainingDistance() const {
	const NavWorld* world = WorldOf(id);
	// Zero also means off the mesh, so it does not prove arrival by itself.
	return world ? world->RemainingDistance(*id) : 0.0f;
}

void NavAgent::ResetPath() {
	if (NavWorld* world = WorldOf(id)) world->ResetPath(*id);
}

bool NavAgent::Warp(Vec3 position) {
	if (!IsActiveAndEnabled()) return false;
	// Reaches the system even when `id` is empty.
	return Runtime::Current().Get<NavSystem>().Warp(*this, position);
}

Vec3 NavAgent::Velocity() const {
	if (const NavWorld* world = WorldOf(id))
		if (std::optional<glm::vec3> v = world->Velocity(*id)) return FromGlm(*v);
	return Vec3::Zero();
}

} // namespace Engine::Nav
