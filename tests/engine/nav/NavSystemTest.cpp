#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace Engine::Nav;

SceneObject& AddSurface(SceneBuildContext& ctx, const char* name, Vec3 position, Vec3 size,
                        int area = NavArea::Walkable) {
	SceneObject& o = ctx.CreateObject(name, position);
	o.AddComponent<BoxCollider>().size = size;
	o.AddComponent<NavSurface>().area = area;
	return o;
}

// A 20 m floor round the origin; a "Jump" pad 6 m square beyond +x made by scaling a 1 m box; a 10 m by
// 2 m strip turned a quarter about Y, so it runs along z north of the floor; a hidden slab and a marker
// with no collider, both left out.
void Level(SceneBuildContext& ctx) {
	AddSurface(ctx, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
	AddSurface(ctx, "Pad", {15, -0.1f, 0}, {1, 0.2f, 1}, NavArea::Jump)
	    .GetTransform()
	    .SetLocalScale({6, 1, 6});
	AddSurface(ctx, "Strip", {0, -0.1f, 20}, {10, 0.2f, 2}).GetTransform().SetEulerAngles({0, 90, 0});
	AddSurface(ctx, "Hidden", {-20, -0.1f, 0}, {6, 0.2f, 6}).SetActive(false);
	ctx.CreateObject("Bare", {0, 0, -20}).AddComponent<NavSurface>();
}

struct Probe {
	const char* name;
	Vec3 point;
	uint32_t areaMask;
	bool found;
};

const Probe Probes[] = {
    {"Floor", {5, 0, 5}, NavArea::AllAreas, true},
    {"ScaledPadByJumpMask", {15, 0, 2}, NavArea::Mask(NavArea::Jump), true},
    {"ScaledPadNotWalkableMask", {15, 0, 2}, NavArea::Mask(NavArea::Walkable), false},
    {"TurnedStripAlongZ", {0, 0, 24}, NavArea::AllAreas, true},
    {"TurnedStripNotAlongX", {4, 0, 20}, NavArea::AllAreas, false},
    {"HiddenSlabLeftOut", {-20, 0, 0}, NavArea::AllAreas, false},
};

TEST(NavSystemTest, BakesMarkedBoxesInTheirWorldPose) {
	TestRuntime rt;
	rt.Build(Level);
	EXPECT_EQ(rt.Log().CountContaining("NavSurface on 'Bare' has no BoxCollider"), 1);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1);
	ExpectLog(LogLevel::Error, "NavSurface on 'Bare' has no BoxCollider");
	EXPECT_FALSE(rt.Get().Get<NavSystem>().DebugTriangles().empty());
	for (const Probe& probe : Probes)
		EXPECT_EQ(NavMesh::SamplePosition(probe.point, 0.5f, probe.areaMask).has_value(), probe.found)
		    << probe.name;
	EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), NavArea::Jump);
}

// The bake runs while the scene comes up, and the agents the scene enables meanwhile are placed as
// if it had finished at once: where they stood when enabled, or named in an error by the end of the
// first frame even when nothing asks the mesh anything; and an agent that moved before the bake was
// done still starts where it was enabled.
TEST(NavSystemTest, AgentsEnabledAsTheSceneComesUpArePlacedOnItsMesh) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext& ctx) {
		Level(ctx);
		ctx.CreateObject("Guest", {3, 0, 4}).AddComponent<NavAgent>();
		ctx.CreateObject("Stray", {60, 0, 60}).AddComponent<NavAgent>();
	});
	Transform& guest = rt.Get().FindObjectByName("Guest")->GetTransform();
	guest.SetPosition({-6, 0, -6});
	rt.RunFrames(1);
	EXPECT_EQ(rt.Log().CountContaining("NavAgent on 'Stray' has no navigation mesh"), 1);
	ExpectLog(LogLevel::Error, "NavAgent on 'Stray' has no navigation mesh");
	ExpectLog(LogLevel::Error, "NavSurface on 'Bare' has no BoxCollider");
	NavAgent& agent = *guest.GetObject().GetComponent<NavAgent>();
	EXPECT_TRUE(agent.IsOnNavMesh());
	EXPECT_LT((guest.Position() - Vec3{3, 0, 4}).Magnitude(), 0.05f);
	EXPECT_TRUE(agent.SetDestination({-5, 0, -5}));
	EXPECT_FALSE(rt.Get().FindObjectByName("Stray")->GetComponent<NavAgent>()->IsOnNavMesh());
}

TEST(NavSystemTest, ALevelWithoutSurfacesHasNoMeshAndAgentsRefuse) {
	TestRuntime rt;
	rt.Build(Level);
	rt.Build([](SceneBuildContext& ctx) { ctx.CreateObject("Guest").AddComponent<NavAgent>(); });
	EXPECT_FALSE(rt.Get().Get<NavSystem>().HasMesh());
	EXPECT_EQ(rt.Log().CountContaining("NavAgent on 'Guest'"), 1);
	ExpectLog(LogLevel::Error, "NavAgent on 'Guest' has no navigation mesh");
	ExpectLog(LogLevel::Error, "NavSurface on 'Bare' has no BoxCollider");
	EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, 1.0f).has_value());
	EXPECT_FALSE(FindFirstObjectOfType<NavAgent>()->SetDestination({5, 0, 5}));
}

} // namespace
