#pragma once
// Runs one task in a small graph for the task tests: "Run" holds the task and then a step that
// marks success; "Done" follows when the list ends either way; "Away" on the event "leave".

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestRuntime.h"

namespace GraphTaskTest {

using namespace Engine;
using namespace Engine::Graph;

inline constexpr const char* SucceededMark = "succeeded";
enum class Outcome { Running, Succeeded, Failed };

template <class T, class... P> GraphAsset OneTask(P... params) {
	GraphBuilder b("task");
	StateRef run = b.State("Run"), done = b.State("Done"), away = b.State("Away");
	b.Action<T>(run, params...);
	b.Action<Call>(run, [](SceneObject&, Blackboard& bb) { bb.SetValue(SucceededMark, true); });
	b.Transition(run, done, Condition::Finished());
	b.Transition(run, away, Condition::Event("leave"));
	b.Start(run);
	return b.Build();
}

inline Outcome OutcomeOf(const GraphOwner& owner) {
	if (owner.blackboard.Has(SucceededMark)) return Outcome::Succeeded;
	return owner.CurrentStateName() == "Done" ? Outcome::Failed : Outcome::Running;
}

// Frames run until the task is no longer running (at most `limit`).
inline int RunUntilEnded(TestRuntime& rt, const GraphOwner& owner, int limit) {
	int frames = 0;
	while (frames < limit && OutcomeOf(owner) == Outcome::Running) {
		rt.RunFrames(1);
		++frames;
	}
	return frames;
}

inline float FlatDistance(Vec3 a, Vec3 b) {
	return std::hypot(a.x - b.x, a.z - b.z);
}

inline SceneObject& AddBox(SceneBuildContext& ctx, const char* name, Vec3 position, Vec3 size) {
	SceneObject& o = ctx.CreateObject(name, position);
	o.AddComponent<BoxCollider>().size = size;
	return o;
}

// A square floor `size` metres wide; with a wall, a 10 m wall across its middle (x = 0).
inline void Floor(SceneBuildContext& ctx, float size, bool wall) {
	AddBox(ctx, "Floor", {0, -0.1f, 0}, {size, 0.2f, size}).AddComponent<Nav::NavSurface>();
	if (wall) AddBox(ctx, "Wall", {0, 1, 0}, {0.5f, 2, 10}).AddComponent<Nav::NavObstacle>();
}

} // namespace GraphTaskTest
