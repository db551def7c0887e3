/*
 * Tests two halves of car theft: a trigger zone that times a player standing in it, and an officer
 * whose view cone notices a player who is stealing. The theft fixture places a player in and out
 * of the zone while frames run, and counts the events the zone raises. The cone fixture builds an
 * officer with a child cone that casts rays against one obstacle layer and turns them into a mesh.
 * The halves meet in the player's isStealing flag: the zone drives it in the first, the catch
 * cases set it by hand in the second.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/PoliceSystem/CarThiefTrigger.h"
#include "game/guests/PoliceSystem/FieldOfView.h"
#include "game/guests/PoliceSystem/Police.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;
using GuestTest::ExpectQuietLog;

constexpr Vec3 Away{0, 0, -20};
constexpr Vec3 ZoneAt{0, 0, 3};

// A lock-pick zone at (0, 0, 3) and a player standing 20 m away; the test walks the player in and
// out by placing it.
class TheftTest : public testing::Test {
protected:
	void SetUp() override {
		player = &site.MakePlayer(Away);
		zone = site.Spawn("LockpickZone", ZoneAt,
		                  [&](SceneObject& o) {
			                  auto& box = o.AddComponent<BoxCollider>();
			                  box.isTrigger = true;
			                  box.size = {2, 0.2f, 2};
			                  auto& trigger = o.AddComponent<CarThiefTrigger>();
			                  // The listeners write to the fixture's counters. googletest builds a
			                  // new fixture for each test, so the counts start from zero every
			                  // time.
			                  trigger.OnStealingStarted.AddListener([this] { ++started; });
			                  trigger.OnStealingStopped.AddListener([this] { ++stopped; });
			                  trigger.OnStealingCompleted.AddListener([this] { ++completed; });
			                  trigger.OnStealingPrevented.AddListener([this] { ++prevented; });
		                  })
		           .GetComponent<CarThiefTrigger>();
		// One frame passes with the player still outside, so the first Stand in the zone is a real
		// entry and not a starting overlap.
		site.rt.RunFrames(1);
	}
	void TearDown() override { ExpectQuietLog(site.rt.Log()); }

	// Setting the position moves the body in one jump. Entry, exit and progress are worked out in
	// the frames that follow, so a check made without running time would see the old state.
	void Stand(Vec3 at, float seconds) {
		player->GetTransform().SetPosition(at);
		site.rt.RunSeconds(seconds);
	}

	WorldScene site;
	Player* player = nullptr;
	CarThiefTrigger* zone = nullptr;
	int started = 0, stopped = 0, completed = 0, prevented = 0;
};

struct Visit {
	float inside; // seconds in the zone, then
	float outside;
};

// One row is a list of visits played in order, with the totals expected after the last of them.
struct TheftCase {
	const char* name;
	std::vector<Visit> visits;
	int completed;
	int started;     // entries the zone answered
	float timeAfter; // progress kept at the end, give or take `within` (a robbed zone counts on
	float within;    // while it shrinks, up to 0.1 s)
	bool zoneShrunk;
};

// googletest finds this overload by argument type and prints the case name on a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const TheftCase& c, std::ostream* os) {
	*os << c.name;
}

// Progress adds up over visits: 0.6 s is not enough, while 0.6 + 0.46 = 1.06 s completes the theft
// and counts two entries. In the last row the second visit lasts 1.5 s, longer than a whole theft,
// and still adds neither an entry nor a completion.
const TheftCase TheftCases[] = {
    {"StayingTheTimerRobsTheCar", {{1.1f, 0.5f}}, 1, 1, 0.05f, 0.06f, true},
    {"LeavingEarlyKeepsTheProgress", {{0.6f, 0.5f}}, 0, 1, 0.6f, 0.03f, false},
    {"ComingBackFinishesAfterTheRest", {{0.6f, 0.5f}, {0.46f, 0.5f}}, 1, 2, 0.05f, 0.06f, true},
    {"AShrunkZoneStartsNothing", {{1.1f, 0.5f}, {1.5f, 0.5f}}, 1, 1, 0.05f, 0.06f, true},
};

// Adds the case parameter to the existing fixture. WithParamInterface is used because TheftTest
// already derives from testing::Test, which TestWithParam would bring in a second time.
class TheftProgressTest : public TheftTest, public testing::WithParamInterface<TheftCase> {};

TEST_P(TheftProgressTest, ProgressCompletionAndTheZone) {
	const TheftCase& c = GetParam();
	for (const Visit& v : c.visits) {
		Stand(ZoneAt, v.inside);
		Stand(Away, v.outside);
	}
	EXPECT_EQ(completed, c.completed);
	EXPECT_EQ(started, c.started);
	// Completion resets the progress, so a robbed row ends near 0.05 s and not at 1.1 s, while an
	// unfinished row keeps its 0.6 s after the player has left.
	EXPECT_NEAR(zone->time, c.timeAfter, c.within);
	// Comparing a bool with a bool covers both outcomes: a robbed zone must be scaled to zero, and
	// an unfinished one must not be.
	EXPECT_EQ(zone->GetTransform().LocalScale() == Vec3::Zero(), c.zoneShrunk);
	EXPECT_FALSE(player->isStealing);
	// Leaving does not clear the link: the player still refers to the zone from far away, so the
	// link alone does not mean that a theft is going on.
	EXPECT_EQ(player->carThiefTrigger.Get(), zone);
}

// The generator turns each case name into part of the test name, so the names must be unique and
// hold only characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Visits, TheftProgressTest, testing::ValuesIn(TheftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TheftTest, StealingFlagIsSetOnlyWhileInTheZone) {
	// 0.3 s is well short of a theft, so the flag is cleared here by the exit and not by a
	// completion.
	Stand(ZoneAt, 0.3f);
	EXPECT_TRUE(player->isStealing);
	Stand(Away, 0.3f);
	EXPECT_FALSE(player->isStealing);
	EXPECT_EQ(stopped, 1);
}

// A caught thief: the theft is cancelled, the zone shrinks, and the fine is taken once.
TEST_F(TheftTest, CatchCancelsTheTheftAndTakesTheFineOnce) {
	SaveData::SetMoney(100.0f);
	Stand(ZoneAt, 0.5f);
	// Called directly, as there is no officer in this scene. It must end the theft through the
	// zone, which is why both the prevented and the stopped events are expected.
	player->SmashPlayer();
	EXPECT_FALSE(player->isStealing);
	EXPECT_EQ(prevented, 1);
	EXPECT_EQ(stopped, 1);
	EXPECT_FLOAT_EQ(SaveData::Money(), 100.0f - Player::SmashMoney);
	// 0.5 s before the catch plus 1.0 s after it would be enough to rob the car, so a zone that
	// kept counting would show up as a completion or as a second change in the money.
	site.rt.RunSeconds(1.0f); // still standing where the zone was
	EXPECT_EQ(completed, 0);
	EXPECT_EQ(zone->GetTransform().LocalScale(), Vec3::Zero());
	EXPECT_FLOAT_EQ(SaveData::Money(), 100.0f - Player::SmashMoney);
}

// A zone entered by a "Player" body without the Player component, with no player stored: nothing.
TEST(TheftZone, WithNoStoredPlayerEnterStayAndLeaveDoNothing) {
	// No fixture is used here because TheftTest would create a real player. The quiet log is
	// therefore checked by hand at the end.
	WorldScene site;
	int events = 0;
	CarThiefTrigger* zone = nullptr;
	site.Spawn("LockpickZone", ZoneAt, [&](SceneObject& o) {
		auto& box = o.AddComponent<BoxCollider>();
		box.isTrigger = true;
		box.size = {2, 0.2f, 2};
		zone = &o.AddComponent<CarThiefTrigger>();
		for (auto* e : {&zone->OnStealingStarted, &zone->OnStealingStopped, &zone->OnStealingCompleted})
			e->AddListener([&] { ++events; });
	});
	SceneObject& body = GuestTest::Worker(site.rt, "Player", Away);
	body.GetTransform().SetPosition(ZoneAt);
	// Longer than the 1.1 s that robs a car in the cases above, so both entering and staying are
	// covered, and the move away then covers leaving.
	site.rt.RunSeconds(1.5f);
	body.GetTransform().SetPosition(Away);
	site.rt.RunSeconds(0.2f);
	EXPECT_EQ(events, 0);
	EXPECT_FLOAT_EQ(zone->time, 0.0f);
	ExpectQuietLog(site.rt.Log());
}

// ---------------------------------------------------------------- the officer and the cone

class ConeTest : public testing::Test {
protected:
	void TearDown() override { ExpectQuietLog(site.rt.Log()); }

	// Builds the officer with the cone as a child, then runs a frame so that the mesh exists when
	// the cone is returned. Walls that should shape this first mesh must be placed before the
	// call.
	FieldOfView& MakeCone(float angle, float resolution, Vec3 at = {}) {
		SceneObject& o = site.Spawn("Officer", at, [&](SceneObject& officer) {
			officer.AddComponent<Police>();
			SceneObject& cone = CreateObject("ViewCone", &officer.GetTransform());
			auto& filter = cone.AddComponent<MeshFilter>();
			cone.AddComponent<MeshRenderer>();
			auto& fov = cone.AddComponent<FieldOfView>();
			fov.viewRadius = 6.0f;
			fov.viewAngle = angle;
			fov.meshResolution = resolution;
			fov.edgeResolveIterations = 4;
			fov.edgeDstThreshold = 0.5f;
			fov.obstacleMask = 1u << ObstacleLayer;
			fov.colors = {{1, 1, 1, 0.3f}, {1, 0, 0, 0.4f}};
			fov.viewMeshFilter = HandleOf(filter);
		});
		site.rt.RunFrames(1);
		return *o.GetComponentInChildren<FieldOfView>();
	}

	void Wall(Vec3 at, Vec3 size) {
		SceneObject& wall = site.rt.Create("Wall", at);
		wall.SetLayer(ObstacleLayer);
		wall.AddComponent<BoxCollider>().size = size;
	}

	static constexpr int ObstacleLayer = 8;
	WorldScene site;
};

// The expected counts follow from steps = angle * resolution, rounded: one ray more than steps,
// one vertex per ray plus the apex, and one triangle per step.
struct ConeCase {
	const char* name;
	float angle, resolution;
	size_t vertices, triangles;
};

void PrintTo(const ConeCase& c, std::ostream* os) {
	*os << c.name;
}

// 90 * 0.5 = 45 steps give 46 rays, 47 vertices and 45 triangles. 1 * 0.2 = 0.2 rounds to no
// steps, which leaves the apex alone and no ray vertex.
const ConeCase ConeCases[] = {
    {"NinetyDegreesAtHalfARayPerDegree", 90.0f, 0.5f, 47, 45},
    {"HalvesRoundToEven", 5.0f, 0.5f, 4, 2},     // 2.5 steps: 2
    {"ThreeAndAHalfRoundsUp", 7.0f, 0.5f, 6, 4}, // 3.5 steps: 4
    {"NoStepsNoCone", 1.0f, 0.2f, 1, 0},
};

class ConeShapeTest : public ConeTest, public testing::WithParamInterface<ConeCase> {};

TEST_P(ConeShapeTest, OpenGroundGivesAFanOfOneRayPerStep) {
	const ConeCase& c = GetParam();
	FieldOfView& fov = MakeCone(c.angle, c.resolution);
	ASSERT_TRUE(fov.viewMesh);
	EXPECT_EQ(fov.viewMesh->name, "View Mesh");
	EXPECT_EQ(fov.viewMesh->VertexCount(), c.vertices);
	EXPECT_EQ(fov.viewMesh->Triangles().size(), c.triangles * 3);
	// Vertex 0 is the apex, so the rim starts at 1. With no steps the loop has nothing to check.
	for (size_t v = 1; v < fov.viewMesh->VertexCount(); ++v) // every rim point 6 m out, pushed 0.1 forward
		EXPECT_NEAR(glm::length(fov.viewMesh->Vertices()[v] - glm::vec3(0, 0, 0.1f)), 6.0f, 1e-3f);
	// MakeCone adds no MeshCollider itself; the cone must have one by now, set up as a trigger.
	const auto* shape = fov.GetObject().GetComponent<MeshCollider>();
	ASSERT_NE(shape, nullptr);
	EXPECT_TRUE(shape->isTrigger);
	EXPECT_TRUE(shape->convex);
}

INSTANTIATE_TEST_SUITE_P(Cones, ConeShapeTest, testing::ValuesIn(ConeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A wall 3 m ahead across the middle third of the view: the middle rays stop at it, the outer ones
// run the full 6 m, and each of the wall's two edges adds refined points on both sides.
TEST_F(ConeTest, AWallCutsTheConeAndItsEdgesAreRefined) {
	// The wall is 1 m deep and centred at 3.5, so its near face lies at z = 3. Its edges at x = -1
	// and 1 are seen at about 18 degrees, inside the 45 degrees on each side.
	Wall({0, 0, 3.5f}, {2, 2, 1});
	FieldOfView& fov = MakeCone(90.0f, 0.5f);
	const auto& vertices = fov.viewMesh->Vertices();
	int stopped = 0, full = 0;
	for (size_t v = 1; v < vertices.size(); ++v) {
		const float d = glm::length(vertices[v] - glm::vec3(0, 0, 0.1f));
		if (d < 5.9f)
			++stopped;
		else
			++full;
	}
	EXPECT_GT(stopped, 0);
	EXPECT_GT(full, 0);
	EXPECT_GT(vertices.size(), 47u); // the edge points on top of the 46 rays
	// Rays that pass the wall end about 1.9 m or more to the side, so points with |x| below 0.5
	// can only be hits on the face.
	for (size_t v = 1; v < vertices.size(); ++v)
		if (std::abs(vertices[v].x) < 0.5f) {
			EXPECT_NEAR(vertices[v].z, 3.0f + 0.1f, 0.01f); // the wall face
		}
}

TEST_F(ConeTest, ViewCastHitsTheFirstObstacleOnlyOnTheMask) {
	Wall({0, 0, 4}, {4, 2, 1});
	SceneObject& other = site.rt.Create("Crate", {-3, 0, 0}); // not on the obstacle layer
	other.AddComponent<BoxCollider>().size = {1, 2, 1};
	// Straight ahead the wall's near face is at 4 - 0.5 = 3.5 m. The crate to the left would stop
	// a ray at 2.5 m if the mask let it count, but a miss reports the full radius. An angle of -90
	// also lies outside the 70 degree view, so ViewCast itself does not limit the angle.
	FieldOfView& fov = MakeCone(70.0f, 0.5f);
	const ViewCastInfo ahead = fov.ViewCast(0.0f);
	EXPECT_TRUE(ahead.hit);
	EXPECT_NEAR(ahead.dst, 3.5f, 1e-3f);
	EXPECT_FLOAT_EQ(ahead.angle, 0.0f);
	const ViewCastInfo left = fov.ViewCast(-90.0f);
	EXPECT_FALSE(left.hit);
	EXPECT_FLOAT_EQ(left.dst, 6.0f);
	EXPECT_NEAR(left.point.x, -6.0f, 1e-3f);
}

TEST_F(ConeTest, DirectionsFollowTheOfficersYaw) {
	FieldOfView& fov = MakeCone(70.0f, 0.5f);
	// Turns the officer, the cone's parent. With the flag true, angle 0 stays on world +z; with
	// false the 90 degree yaw is added and it points along +x.
	fov.GetTransform().Parent()->SetRotation(Quat::Euler({0, 90, 0}));
	const Vec3 global = fov.DirFromAngle(0.0f, true), local = fov.DirFromAngle(0.0f, false);
	EXPECT_NEAR(global.z, 1.0f, 1e-4f);
	EXPECT_NEAR(local.x, 1.0f, 1e-4f);
}

TEST_F(ConeTest, ColoursOutsideTheListAreIgnored) {
	FieldOfView& fov = MakeCone(70.0f, 0.5f);
	auto* look = fov.GetObject().GetComponent<MeshRenderer>();
	// Valid indices are 0 and 1. Setting 1 first gives a known colour that the calls with 2, one
	// past the end, and -1 must leave in place.
	fov.SetFovColor(1);
	EXPECT_EQ(look->material.color, (Color{1, 0, 0, 0.4f}));
	fov.SetFovColor(2);
	fov.SetFovColor(-1);
	EXPECT_EQ(look->material.color, (Color{1, 0, 0, 0.4f}));
}

// Being in the field and being caught are separate results: a player who stands in the cone
// without stealing is seen but not caught.
struct CatchCase {
	const char* name;
	Vec3 standAt;
	bool stealing;
	bool inField;
	bool caught;
};

void PrintTo(const CatchCase& c, std::ostream* os) {
	*os << c.name;
}

const CatchCase CatchCases[] = {
    {"StealingInTheCone", {0, 0, 3}, true, true, true},
    {"StandingInTheConeWithoutStealing", {0, 0, 3}, false, true, false},
    {"StealingBehindTheOfficer", {0, 0, -3}, true, false, false},
    {"StealingBeyondTheRadius", {0, 0, 7}, true, false, false},
};

class CatchTest : public ConeTest, public testing::WithParamInterface<CatchCase> {};

TEST_P(CatchTest, TheOfficerSeesAThiefOnlyInTheConeAndOnlyWhileStealing) {
	const CatchCase& c = GetParam();
	// Starts about 28 m from the officer, well outside the 6 m radius, so that the later move is
	// what brings the player into the cone.
	Player& player = site.MakePlayer({20, 0, 20});
	FieldOfView& fov = MakeCone(70.0f, 0.5f);
	site.rt.RunFrames(1);
	player.GetTransform().SetPosition(c.standAt);
	player.isStealing = c.stealing;
	site.rt.RunFrames(3);
	auto* police = fov.police.Get();
	ASSERT_NE(police, nullptr);
	// Holds for the rows out of sight too, so the officer's link to the player does not depend on
	// the cone having seen them.
	EXPECT_EQ(police->player.Get(), &player);
	EXPECT_EQ(police->playerOnField, c.inField);
	EXPECT_EQ(police->CheckPlayerStealingAndDistance(), c.caught);
	// Moving out must clear the field flag again, even though isStealing is left as the case set
	// it.
	player.GetTransform().SetPosition({20, 0, 20});
	site.rt.RunFrames(3);
	EXPECT_FALSE(police->playerOnField);
}

INSTANTIATE_TEST_SUITE_P(Sightings, CatchTest, testing::ValuesIn(CatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
