#include <gtest/gtest.h>

#include "content/graphs/Graphs.h"
#include "content/scenes/TrailerParkGuests.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/nav/NavSurface.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "tests/game/guests/GuestSceneSupport.h"

namespace {

using namespace GuestTest;

// The scene piece on a bare floor, opened as the unlock chain would: guests queue, a player at the
// desk checks one in, it sleeps in trailer 1 and leaves the room dirty.
TEST(TrailerParkGuestsTest, AGuestQueuesChecksInSleepsAndLeavesTheTrailerDirty) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext& ctx) {
		SceneObject& floor = ctx.CreateObject("Floor", {0, -0.1f, 0});
		floor.AddComponent<BoxCollider>().size = {60, 0.2f, 40};
		floor.AddComponent<Nav::NavSurface>();
		Content::BuildTrailerParkGuests(ctx);
	});
	AddMiniTaskChain(rt);
	auto find = [&](const char* name) { return rt.Get().FindObjectByName(name); };
	find("PrisonerCaller")->GetComponent<PrisonerCaller>()->StartCustomerCalling();
	Room& trailer = *find("Trailer_1")->GetComponent<Room>();
	trailer.AddRoomList();
	FSMManager::Instance().SetFsmAvailable(Engine::Graph::GraphLibrary::Get(Content::SleepGraphName));
	Line& line = *find("ReceptionLine")->GetComponent<Line>();

	rt.RunSeconds(8.0f);
	EXPECT_EQ(line.Count(), 3);
	Worker(rt, "Player", find("Desk")->GetTransform().Position());
	rt.RunSeconds(25.0f);  // the head walks up, three seconds at the desk
	EXPECT_GE(trailer.Customers().size(), 1u);
	rt.RunSeconds(60.0f);  // asleep 12..18 s, then out
	EXPECT_FALSE(trailer.IsCleaned());
}

}  // namespace
