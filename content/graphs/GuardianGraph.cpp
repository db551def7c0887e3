#include "content/graphs/Graphs.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/GraphTasks/WanderGuard.h"

namespace Content {

using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr float Speed = 3.0f;
constexpr float NearestGoal = 5.0f;   // metres
constexpr float FarthestGoal = 15.0f; // metres
} // namespace

// The yard's guard strolls on without end; the yard's walls keep the goals inside it. Events sent
// to it by name reach this graph through its Guardian component.
GraphAsset BuildGuardianGraph() {
	GraphBuilder b(GuardianGraphName);
	StateRef guard = b.State("Guard");
	b.Action<WanderGuard>(guard, Speed, 0.1f, NearestGoal, FarthestGoal, true);
	b.Start(guard);
	return b.Build();
}

} // namespace Content
