#pragma once
// The runtime's navigation: bakes the scene's NavSurface and NavObstacle colliders into a NavWorld when a
// scene is built (after its builder, before records and Awake), and in the navigation phase walks the
// enabled NavAgents and writes their poses into their transforms. A level with no surfaces has no mesh:
// queries find nothing and agents refuse to go on it with an error each.
//
// The bake reads only objects active in the hierarchy whose marker is enabled at that moment; objects
// shown later, moved or added at run time do not change the mesh until the next scene load. Agents on
// objects kept across loads are put back on the new mesh at the same spot (or logged as off it).

#include <future>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavDebug.h"
#include "engine/nav/NavMeshData.h"

namespace Engine::Nav {

class NavAgent;
class NavWorld;

class NavSystem : public RuntimeSystem {
public:
	NavSystem(); // no mesh until a scene with surfaces is built
	~NavSystem() override;

	NavWorld& World(); // waits for a bake in flight
	bool HasMesh();

	// The bake's input from `scene`: each enabled marker on an object active in the hierarchy, as its
	// BoxCollider's world box (centre, size × lossy scale, the transform's yaw). A marker without a
	// usable BoxCollider logs an error and is skipped.
	static NavBuildInput CollectInput(Scene& scene);

	// For a debug overlay: the mesh's triangles, and the path of every agent that has one.
	std::vector<NavDebugTriangle> DebugTriangles();
	std::vector<NavAgentPath> AgentPaths();

	// NavAgent's side: Add puts an enabled agent on the mesh (an error line naming the object when no
	// mesh point lies within 2 m); Remove takes it and its path off; Warp moves it, or puts an enabled
	// agent that is off the mesh on it, and writes the transform at once.
	void Add(NavAgent& agent);
	void Remove(NavAgent& agent);
	bool Warp(NavAgent& agent, Vec3 position);

	void SceneBuilt(Scene& scene) override;
	void Navigation(float dt) override;
	void ObjectDestroyed(Object& object) override;

private:
	struct Waiting {
		Handle<NavAgent> agent;
		Vec3 position; // where it stood when enabled
	};
	void FinishBake();
	void FinishWaiting();
	void PlaceOrLog(NavAgent& agent, Vec3 position);
	bool Place(NavAgent& agent, Vec3 position);
	void SyncParams(NavAgent& agent);
	void WritePose(NavAgent& agent, float dt);

	std::unique_ptr<NavWorld> world;
	std::future<NavMeshData> bake;        // valid while a bake is in flight; `world` is then the old one
	std::string bakeProblem;              // written by the bake, read once it is done
	std::vector<Waiting> waiting;         // agents enabled while the bake runs, in enable order
	std::vector<Handle<NavAgent>> agents; // enabled agents, on the mesh or not, in enable order
};

} // namespace Engine::Nav
