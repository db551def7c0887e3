#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/util/Log.h"

namespace Engine::Nav {

namespace {

// Slower than this an agent keeps its heading, so standing agents do not spin on jitter.
constexpr float TurnSpeedSquared = 1e-4f;

Vec3 Abs(Vec3 v) {
	return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// Degrees about +Y, the sense of the transform's own yaw. Read from the forward axis, or from the right
// axis when the box is tipped so its forward points up or down.
float YawDegrees(Quat rotation) {
	const Vec3 forward = rotation * Vec3::Forward();
	if (forward.x * forward.x + forward.z * forward.z > 1e-6f)
		return std::atan2(forward.x, forward.z) * Rad2Deg;
	const Vec3 right = rotation * Vec3::Right();
	return std::atan2(-right.z, right.x) * Rad2Deg;
}

// The collider's world box, or nothing (logged) when the marker's object has no box to give.
std::optional<NavBox> WorldBox(const Component& marker, const char* kind) {
	const std::string where = std::string(kind) + " on '" + marker.GetObject().Name() + "'";
	const BoxCollider* collider = marker.GetComponent<BoxCollider>();
	if (!collider) {
		Log::Error(where + " has no BoxCollider; it is left out of the navigation mesh");
		return std::nullopt;
	}
	const Transform& t = collider->GetTransform();
	const Vec3 size = Scale(Abs(collider->size), Abs(t.LossyScale()));
	if (size.x <= 0 || size.y <= 0 || size.z <= 0) {
		Log::Error(where + " has a BoxCollider with no volume; it is left out of the navigation mesh");
		return std::nullopt;
	}
	NavBox box;
	box.center = ToGlm(t.TransformPoint(collider->center));
	box.halfExtents = ToGlm(size * 0.5f);
	box.yawDegrees = YawDegrees(t.Rotation());
	return box;
}

// The turn about +Y that faces level, non-zero `flat`: what Quat::LookRotation gives for it, from the
// half-angle identities instead of through a rotation matrix, as every walker needs one each frame.
Quat Heading(Vec3 flat) {
	const float cosine = flat.z / flat.Magnitude();
	return {0.0f, std::copysign(std::sqrt(std::max(0.0f, 0.5f * (1.0f - cosine))), flat.x), 0.0f,
	        std::sqrt(std::max(0.0f, 0.5f * (1.0f + cosine)))};
}

bool SameParams(const AgentParams& a, const AgentParams& b) {
	return a.speed == b.speed && a.acceleration == b.acceleration && a.radius == b.radius &&
	       a.height == b.height && a.stoppingDistance == b.stoppingDistance &&
	       a.avoidancePriority == b.avoidancePriority && a.areaMask == b.areaMask;
}

bool Names(const Handle<NavAgent>& handle, const NavAgent& agent) {
	return handle.Slot() == agent.SlotIndex() && handle.Generation() == agent.SlotGeneration();
}

} // namespace

NavSystem::NavSystem() : world(std::make_unique<NavWorld>(NavMeshData{})) {}

NavSystem::~NavSystem() {
	if (bake.valid()) bake.wait(); // the worker writes into this system
}

NavWorld& NavSystem::World() {
	FinishBake();
	return *world;
}

bool NavSystem::HasMesh() {
	return World().HasMesh();
}

NavBuildInput NavSystem::CollectInput(Scene& scene) {
	NavBuildInput input;
	for (SceneObject* root : scene.RootObjects()) {
		for (NavSurface* surface : root->GetComponentsInChildren<NavSurface>())
			if (surface->Enabled())
				if (std::optional<NavBox> box = WorldBox(*surface, "NavSurface"))
					input.surfaces.push_back({*box, surface->area});
		for (NavObstacle* obstacle : root->GetComponentsInChildren<NavObstacle>())
			if (obstacle->Enabled())
				if (std::optional<NavBox> box = WorldBox(*obstacle, "NavObstacle"))
					input.obstacles.push_back(*box);
	}
	return input;
}

void NavSystem::SceneBuilt(Scene& scene) {
	FinishBake(); // a load right after a load: the last bake's agents are settled first
	NavBuildInput input = CollectInput(scene);
	// A level without surfaces (a menu) is not an error: it just has no mesh.
	if (input.surfaces.empty())
		world = std::make_unique<NavWorld>(NavMeshData{});
	else
		bake = std::async(std::launch::async, [this, input = std::move(input)] {
			return NavMeshBuilder::Bake(input, bakeProblem);
		});
	// Only kept agents are still here (the old scene's left when it was torn down); their ids named the
	// old world, so each is placed afresh where it stands, on the new mesh.
	std::vector<Handle<NavAgent>> kept;
	kept.swap(agents);
	for (const Handle<NavAgent>& handle : kept) {
		NavAgent* agent = handle.Get();
		if (!agent) continue;
		agent->id.reset();
		if (agent->IsActiveAndEnabled()) Add(*agent);
	}
}

void NavSystem::FinishBake() {
	if (!bake.valid()) return;
	NavMeshData mesh = bake.get();
	if (!bakeProblem.empty()) Log::Error("Navigation bake failed: " + bakeProblem);
	bakeProblem.clear();
	world = std::make_unique<NavWorld>(std::move(mesh));
	FinishWaiting();
}

void NavSystem::FinishWaiting() {
	std::vector<Waiting> ready;
	ready.swap(waiting);
	for (const Waiting& w : ready)
		if (NavAgent* agent = w.agent.Get(); agent && agent->IsActiveAndEnabled() && !agent->id)
			PlaceOrLog(*agent, w.position);
}

void NavSystem::Add(NavAgent& agent) {
	if (std::none_of(agents.begin(), agents.end(), [&](const auto& h) { return Names(h, agent); }))
		agents.push_back(HandleOf(agent));
	if (agent.id) return;
	// While the scene comes up its agents wait for the bake; later ones go on the mesh at once.
	if (bake.valid() && Runtime::Current().IsFinishingLoad())
		waiting.push_back({HandleOf(agent), agent.GetTransform().Position()});
	else
		PlaceOrLog(agent, agent.GetTransform().Position());
}

void NavSystem::PlaceOrLog(NavAgent& agent, Vec3 position) {
	FinishBake();
	if (!Place(agent, position))
		Log::Error("NavAgent on '" + agent.GetObject().Name() +
		           "' has no navigation mesh within 2 m; it stays off the mesh");
}

void NavSystem::Remove(NavAgent& agent) {
	if (agent.id) world->RemoveAgent(*agent.id);
	agent.id.reset();
	std::erase_if(agents, [&](const Handle<NavAgent>& h) { return Names(h, agent); });
	std::erase_if(waiting, [&](const Waiting& w) { return Names(w.agent, agent); });
}

bool NavSystem::Warp(NavAgent& agent, Vec3 position) {
	FinishBake();
	if (!agent.id) return Place(agent, position);
	if (!world->Warp(*agent.id, ToGlm(position))) return false;
	agent.GetTransform().SetPosition(FromGlm(*world->Position(*agent.id)));
	return true;
}

bool NavSystem::Place(NavAgent& agent, Vec3 position) {
	const AgentParams params = agent.Params();
	agent.id = world->AddAgent(ToGlm(position), params);
	if (!agent.id) return false;
	agent.applied = params;
	agent.GetTransform().SetPosition(FromGlm(*world->Position(*agent.id)));
	return true;
}

void NavSystem::ObjectDestroyed(Object& object) {
	// Off the mesh at once, so other agents stop steering round it this very frame.
	if (auto* agent = dynamic_cast<NavAgent*>(&object)) Remove(*agent);
}

void NavSystem::Navigation(float dt) {
	FinishBake();
	for (const Handle<NavAgent>& handle : agents)
		if (NavAgent* agent = handle.Get(); agent && agent->id) SyncParams(*agent);
	world->Update(dt);
	for (const Handle<NavAgent>& handle : agents)
		if (NavAgent* agent = handle.Get(); agent && agent->id) WritePose(*agent, dt);
}

// Inspector fields are plain, so the agent is compared with what the world was last told; a refused
// value (logged by the world) is remembered too, so it logs once rather than every frame.
void NavSystem::SyncParams(NavAgent& agent) {
	const AgentParams params = agent.Params();
	if (SameParams(params, agent.applied)) return;
	agent.applied = params;
	world->SetParams(*agent.id, params);
}

void NavSystem::WritePose(NavAgent& agent, float dt) {
	Transform& t = agent.GetTransform();
	t.SetPosition(FromGlm(*world->Position(*agent.id)));
	if (!agent.updateRotation || dt <= 0) return;
	const Vec3 velocity = FromGlm(*world->Velocity(*agent.id));
	const Vec3 flat{velocity.x, 0.0f, velocity.z};
	if (flat.SqrMagnitude() < TurnSpeedSquared) return;
	t.SetRotation(RotateTowards(t.Rotation(), Heading(flat), agent.angularSpeed * dt));
}

std::vector<NavDebugTriangle> NavSystem::DebugTriangles() {
	return World().DebugTriangles();
}

std::vector<NavAgentPath> NavSystem::AgentPaths() {
	FinishBake();
	std::vector<NavAgentPath> paths;
	for (const Handle<NavAgent>& handle : agents) {
		const NavAgent* agent = handle.Get();
		if (!agent || !agent->id) continue;
		std::vector<glm::vec3> corners = world->AgentPath(*agent->id);
		if (corners.empty()) continue;
		NavAgentPath path{handle, {}};
		for (glm::vec3 c : corners)
			path.corners.push_back(FromGlm(c));
		paths.push_back(std::move(path));
	}
	return paths;
}

} // namespace Engine::Nav
