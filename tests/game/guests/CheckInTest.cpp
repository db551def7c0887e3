/*
 * Plays one guest's check-in with the registered graphs while the one room is full, and checks
 * that the guest goes straight to its finishing graph and leaves. The graphs, the floor to walk on
 * and the full room must be in place before the guest spawns. The guest then queues, walks to the
 * desk, gets the processing event, receives no room or services, and walks back to the gate, where
 * it is removed.
 */
#include <gtest/gtest.h>

#include "content/graphs/Graphs.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "game/guests/Customer.h"
#include "game/guests/FSMManager.h"
#include "game/guests/RoomManager.h"
#include "tests/game/guests/GuestSceneSupport.h"

namespace {

using namespace GuestTest;
using Engine::Graph::GraphLibrary;
using Engine::Graph::GraphOwner;

// A guest running the real guest graph on a flat floor, checked in while every room is full.
TEST(CheckInTest, NoRoomFreeAtCheckInSendsTheGuestStraightToItsFinishingGraph) {
	TestRuntime rt;
	// Has to come before the GraphLibrary lookups below, which fetch these graphs by name.
	Content::RegisterGraphs();
	rt.Build([](SceneBuildContext& ctx) {
		SceneObject& floor = ctx.CreateObject("Floor", {0, -0.1f, 0});
		floor.AddComponent<BoxCollider>().size = {40, 0.2f, 40};
		floor.AddComponent<Nav::NavSurface>();
	});
	FSMManager& fsm = FSMManager::Instance();
	fsm.sleepFSM = GraphLibrary::Get("sleep");
	fsm.SetFsmAvailable(fsm.sleepFSM);
	Room& room = MakeRoom(rt, {10, 0, 0}, 1);
	room.AddRoomList();
	// The room has a capacity of 1, so this sleeper fills it.
	room.AddPrisoner(rt.Create("Sleeper").AddComponent<Customer>());

	SceneObject& guestObject = Spawn(rt, "Guest", {-5, 0, 0}, [](SceneObject& o) {
		auto& agent = o.AddComponent<Nav::NavAgent>();
		auto& owner = o.AddComponent<GraphOwner>();
		owner.graph = GraphLibrary::Get("guest");
		// The graph is off while the guest is being wired up. Nothing in the test turns it on, yet
		// it is in Queue a second later, so the guest starts it.
		owner.SetEnabled(false);
		auto& guest = o.AddComponent<Customer>();
		guest.agent = HandleOf(agent);
		guest.fsmOwner = HandleOf(owner);
		guest.Finish = GraphLibrary::Get("finish");
	});
	// The guest is destroyed at the end, so its survival is checked through the handle and the
	// reference is used only while that is alive.
	Handle<SceneObject> handle = guestObject.GetHandle();
	Customer& guest = *guestObject.GetComponent<Customer>();
	rt.RunSeconds(1.0f);
	ASSERT_TRUE(handle.IsAlive());
	ASSERT_TRUE(guest.fsmOwner.IsAlive());
	ASSERT_EQ(guest.fsmOwner->CurrentStateName(), "Queue");

	guest.MoveTo({0, 0, 0}); // up to the desk, 5 m from the gate
	rt.RunSeconds(2.5f);
	guest.SendEvent("ProcessingComplete");
	rt.RunFrames(3);
	ASSERT_TRUE(handle.IsAlive());
	EXPECT_TRUE(guest.isProcessed);
	EXPECT_TRUE(guest.listFSM.empty());
	EXPECT_EQ(guest.room.Get(), nullptr);
	EXPECT_EQ(guest.GetLaundryPoint(), nullptr);
	EXPECT_EQ(guest.GetClosestToiletRoom(), nullptr);
	EXPECT_EQ(guest.fsmOwner->graph, GraphLibrary::Get("finish"));
	rt.RunSeconds(0.5f);
	ASSERT_TRUE(handle.IsAlive());
	EXPECT_LT(guest.GetTransform().Position().x, -0.5f); // no finish point: straight for the gate
	rt.RunSeconds(3.0f);
	EXPECT_FALSE(handle.IsAlive());
	// Still just the sleeper: the guest was never added to the full room.
	EXPECT_EQ(room.Customers().size(), 1u);
}

} // namespace
