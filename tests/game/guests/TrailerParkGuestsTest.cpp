#include <gtest/gtest.h>

#include "content/graphs/Graphs.h"
#include "content/scenes/TrailerParkGuests.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/nav/NavSurface.h"
#include "game/guests/Customer.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "tests/game/guests/GuestSceneSupport.h"

namespace {

using namespace GuestTest;

// The scene piece on a bare floor, opened as the unlock chain would: guests queue, a player at the
// desk checks one in, it sleeps in trailer 1 and leaves the room dirty.
void BuildOnFloor(TestRuntime& rt) {
	rt.Build([](SceneBuildContext& ctx) {
		SceneObject& floor = ctx.CreateObject("Floor", {0, -0.1f, 0});
		floor.AddComponent<BoxCollider>().size = {60, 0.2f, 40};
		floor.AddComponent<Nav::NavSurface>();
		Content::BuildTrailerParkGuests(ctx);
	});
	AddMiniTaskChain(rt);
}

TEST(TrailerParkGuestsTest, AGuestQueuesChecksInSleepsAndLeavesTheTrailerDirty) {
	TestRuntime rt;
	BuildOnFloor(rt);
	auto find = [&](const char* name) { return rt.Get().FindObjectByName(name); };
	find("PrisonerCaller")->GetComponent<PrisonerCaller>()->StartCustomerCalling();
	Room& trailer = *find("Trailer_1")->GetComponent<Room>();
	trailer.AddRoomList();
	FSMManager::Instance().SetFsmAvailable(Engine::Graph::GraphLibrary::Get(Content::SleepGraphName));
	Line& line = *find("ReceptionLine")->GetComponent<Line>();

	rt.RunSeconds(8.0f);
	EXPECT_EQ(line.Count(), 3);
	Worker(rt, "Player", find("Desk")->GetTransform().Position());
	rt.RunSeconds(25.0f); // the head walks up, three seconds at the desk
	EXPECT_GE(trailer.Customers().size(), 1u);
	rt.RunSeconds(60.0f); // asleep 12..18 s, then out
	EXPECT_FALSE(trailer.IsCleaned());
	EXPECT_EQ(rt.Log().Count(LogLevel::Error) + rt.Log().Count(LogLevel::Warning), 0);
}

// A point of a trailer's places moved far off the mesh, so every walk to it is refused: the guest
// still ends its sleep, gives its bed back (the trailer is left to clean) and leaves the site by
// the exit.
struct OffMeshCase {
	const char* name;
	const char* point; // the place point moved, for both places
};

const OffMeshCase OffMeshCases[] = {
    {"SleepStart", "SleepStart"},
    {"LookAt", "LookAt"},
    {"Finish", "Finish"},
};

class OffMeshTest : public testing::TestWithParam<OffMeshCase> {};

TEST_P(OffMeshTest, AFailedWalkStillEndsTheNeedAndFreesTheBed) {
	TestRuntime rt;
	BuildOnFloor(rt);
	auto find = [&](const char* name) { return rt.Get().FindObjectByName(name); };
	for (const char* place : {"0", "1"})
		find((std::string(GetParam().point) + place).c_str())->GetTransform().SetPosition({500, 0, 500});
	find("PrisonerCaller")->GetComponent<PrisonerCaller>()->StartCustomerCalling();
	Room& trailer = *find("Trailer_1")->GetComponent<Room>();
	trailer.AddRoomList();
	FSMManager::Instance().SetFsmAvailable(Engine::Graph::GraphLibrary::Get(Content::SleepGraphName));
	const Vec3 exit = find("GuestExit")->GetTransform().Position();

	Worker(rt, "Player", find("Desk")->GetTransform().Position());
	std::vector<Handle<Customer>> checkedIn;
	std::vector<Vec3> lastSeen;
	int sawInBed = 0;
	for (int frame = 0; frame < 50 * 90; ++frame) { // 90 s
		rt.RunFrames(1);
		for (Customer* guest : rt.Get().FindObjectsOfType<Customer>())
			if (guest->isProcessed &&
			    std::find(checkedIn.begin(), checkedIn.end(), HandleOf(*guest)) == checkedIn.end()) {
				checkedIn.push_back(HandleOf(*guest));
				lastSeen.emplace_back();
			}
		for (size_t i = 0; i < checkedIn.size(); ++i)
			if (Customer* g = checkedIn[i].Get()) lastSeen[i] = g->GetTransform().Position();
		sawInBed = std::max(sawInBed, static_cast<int>(trailer.Customers().size()));
	}
	ASSERT_GE(checkedIn.size(), 1u);
	EXPECT_GE(sawInBed, 1);
	EXPECT_TRUE(trailer.Customers().empty()); // every bed given back
	EXPECT_FALSE(trailer.IsCleaned());        // and the trailer left to clean, as after any stay
	for (size_t i = 0; i < checkedIn.size(); ++i) {
		EXPECT_FALSE(checkedIn[i].IsAlive()) << "guest " << i << " never left";
		EXPECT_LT(Distance(lastSeen[i], exit), 2.5f) << "guest " << i << " left away from the exit";
	}
	EXPECT_EQ(rt.Log().Count(LogLevel::Error) + rt.Log().Count(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, OffMeshTest, testing::ValuesIn(OffMeshCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
