/*
 * Checks ray casts, sphere overlaps and layer masks against one small scene whose hit distances
 * can be worked out by hand. The fixture builds the scene anew for each test, and the static
 * Physics queries then run against it. A table covers single rays, with one row per rule or shape.
 * Separate tests cover sorted hits, casts that pass over the caster's own shapes, layer names and
 * overlaps. Moving an object in the scene changes the expected numbers in several of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// Serves both as a layer number and as a shift: 1u << 8 is the mask that counts only guests.
constexpr int GuestsLayer = 8;

// Along +z from the origin: a trigger at z 3, a wall at z 5, water at z 10 (1 m boxes); a guest
// capsule standing at x 3; a 2 m box turned 45° at x -3.
class RaycastTest : public testing::Test {
protected:
	void SetUp() override {
		Physics::SetLayerName(GuestsLayer, "Guests");
		// Created before the wall, which the overlap test relies on for its order. The near faces
		// of the three boxes on the z axis are at 2.5, 4.5 and 9.5.
		Box("Trigger", {0, 0, 3}).isTrigger = true;
		Box("Wall", {0, 0, 5});
		Box("Water", {0, 0, 10}).Object().SetLayer(LayerMask::NameToLayer("Water"));
		auto& guest = rt.Create("Guest", {3, 0, 0});
		guest.SetLayer(GuestsLayer);
		guest.AddComponent<CapsuleCollider>();
		// Turned by 45°, the 2 m box points its corners along x and z, each the square root of 2
		// from its centre.
		auto& turned = Box("Turned", {-3, 0, 0});
		turned.GetTransform().SetEulerAngles({0, 45, 0});
		turned.GetTransform().SetLocalScale({2, 2, 2});
	}
	BoxCollider& Box(std::string name, Vec3 at) {
		return rt.Create(std::move(name), at).AddComponent<BoxCollider>();
	}
	TestRuntime rt;
};

struct RayCase {
	const char* name;
	// The direction need not be of unit length; distances are in metres whatever its length.
	Vec3 origin, direction;
	float maxDistance;
	uint32_t mask;
	QueryTriggers triggers;
	const char* hit; // "" for a miss
	float distance;
	Vec3 normal;
};

// Distances run from the origin to the near face: from inside the wall at z 5, the water's face at
// 9.5 is 4.5 away. On the turned box, each metre aside from a corner moves the face a metre
// further on. TurnedScaledBoxFace passes 0.2 beside the corner at z -1.414, so it meets the face
// at z -1.214, which is 8.786 from z -10. EndsOnTheTurnedBoxFace starts 1 m before the corner and
// 0.5 aside, giving 1.5; its extra 1e-5 of reach absorbs rounding.
const RayCase RayCases[] = {
    {"HitsTriggerFirst",
     {0, 0, 0},
     {0, 0, 1},
     Physics::Infinity,
     Physics::AllLayers,
     QueryTriggers::Collide,
     "Trigger",
     2.5f,
     {0, 0, -1}},
    {"IgnoresTriggers",
     {0, 0, 0},
     {0, 0, 2},
     Physics::Infinity,
     Physics::AllLayers,
     QueryTriggers::Ignore,
     "Wall",
     4.5f,
     {0, 0, -1}},
    {"MaskSkipsDefault",
     {0, 0, 0},
     {0, 0, 1},
     9.0f,
     1u << 4,
     QueryTriggers::Collide,
     "",
     0,
     {}}, // water is beyond 9 m
    {"MaskReachesWater",
     {0, 0, 0},
     {0, 0, 1},
     20,
     1u << 4,
     QueryTriggers::Collide,
     "Water",
     9.5f,
     {0, 0, -1}},
    {"StartInsideMissesThatBox",
     {0, 0, 5},
     {0, 0, 1},
     Physics::Infinity,
     Physics::AllLayers,
     QueryTriggers::Ignore,
     "Water",
     4.5f,
     {0, 0, -1}},
    {"TooShort", {0, 0, 0}, {0, 0, 1}, 2.0f, Physics::AllLayers, QueryTriggers::Collide, "", 0, {}},
    {"EndsOnTheWall", // a segment's quick refusals keep what lies at its very end
     {0, 0, 0},
     {0, 0, 1},
     4.5f,
     Physics::AllLayers,
     QueryTriggers::Ignore,
     "Wall",
     4.5f,
     {0, 0, -1}},
    {"EndsOnTheTurnedBoxFace", // its corner points -x: half a metre aside, the face is 1.5 m on
     {-4 - std::sqrt(2.0f), 0, 0.5f},
     {1, 0, 0},
     1.5f + 1e-5f,
     Physics::AllLayers,
     QueryTriggers::Collide,
     "Turned",
     1.5f,
     {-0.7071f, 0, 0.7071f}},
    {"CapsuleTopFromAbove",
     {3, 10, 0},
     {0, -1, 0},
     Physics::Infinity,
     1u << GuestsLayer,
     QueryTriggers::Collide,
     "Guest",
     9.0f,
     {0, 1, 0}},
    {"CapsuleSide",
     {0, 0.5f, 0},
     {1, 0, 0},
     Physics::Infinity,
     Physics::AllLayers,
     QueryTriggers::Collide,
     "Guest",
     2.5f,
     {-1, 0, 0}},
    {"TurnedScaledBoxFace",
     {-3.2f, 0, -10},
     {0, 0, 1},
     Physics::Infinity,
     Physics::AllLayers,
     QueryTriggers::Collide,
     "Turned",
     10.2f - std::sqrt(2.0f),
     {-0.7071f, 0, -0.7071f}},
};

// Takes WithParamInterface rather than TestWithParam, which would bring in testing::Test a second
// time beside the fixture's own.
class RayTableTest : public RaycastTest, public testing::WithParamInterface<RayCase> {};

TEST_P(RayTableTest, FindsTheNearestCountedCollider) {
	const RayCase& c = GetParam();
	auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
	if (std::string(c.hit).empty()) {
		// The message is evaluated only when the check fails, so an empty hit is not dereferenced
		// here.
		EXPECT_FALSE(hit.has_value()) << hit->collider->Object().Name();
		return;
	}
	ASSERT_TRUE(hit.has_value());
	EXPECT_EQ(hit->collider->Object().Name(), c.hit);
	EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
	EXPECT_NEAR(Distance(hit->normal, c.normal), 0.0f, 1e-3f) << ToString(hit->normal);
	// Normalized because one row casts along {0, 0, 2}: unscaled, its 4.5 m would land at z 9
	// instead of 4.5.
	EXPECT_NEAR(Distance(hit->point, c.origin + c.direction.Normalized() * c.distance), 0.0f, 1e-4f);
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rays, RayTableTest, testing::ValuesIn(RayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, RaycastAllSortsByDistanceAndSkipsInactive) {
	rt.Get().FindObjectByName("Wall")->SetActive(false);
	auto hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 1});
	ASSERT_EQ(hits.size(), 2u);
	EXPECT_EQ(hits[0].collider->Object().Name(), "Trigger");
	EXPECT_EQ(hits[1].collider->Object().Name(), "Water");
}

// Cast from inside the wall: a shape on the wall's child is passed and the water beyond is hit;
// cast plainly, the child's shape is the nearest hit.
TEST_F(RaycastTest, RaycastPastSkipsTheCastersOwnShapes) {
	Transform& wall = rt.Get().FindObjectByName("Wall")->GetTransform();
	SceneObject& part = rt.Create("WallPart", {0, 0, 7});
	// The part has to keep its world place at z 7. Read as an offset from the wall it would sit at
	// z 12, behind the water, and the plain cast below would meet the water first.
	part.GetTransform().SetParent(&wall);
	part.AddComponent<BoxCollider>();
	const auto past = Physics::RaycastPast(wall, {0, 0, 5}, {0, 0, 1}, 20.0f);
	ASSERT_TRUE(past);
	EXPECT_EQ(past->collider->Object().Name(), "Water");
	EXPECT_NEAR(past->distance, 4.5f, 1e-4f);
	const auto plain = Physics::Raycast({0, 0, 5}, {0, 0, 1}, 20.0f);
	ASSERT_TRUE(plain);
	EXPECT_EQ(plain->collider->Object().Name(), "WallPart");
	EXPECT_FALSE(Physics::RaycastPast(wall, {0, 0, 5}, {0, 0, 1}, 4.0f)); // the water is beyond
}

TEST_F(RaycastTest, LayerNamesAndMasks) {
	EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
	EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
	EXPECT_EQ(LayerMask::NameToLayer("Guests"), GuestsLayer);
	EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
	EXPECT_EQ(LayerMask::LayerToName(5), "UI");
	// An unknown name adds no bit, so the -1 that NameToLayer gives for it never becomes a shift;
	// the result is 16 + 256 = 272.
	EXPECT_EQ(LayerMask::GetMask({"Water", "Guests", "Nowhere"}), (1u << 4) | (1u << GuestsLayer));
}

TEST_F(RaycastTest, OverlapSphereFindsCollidersInCreationOrder) {
	// The sphere spans z 2.8 to 5.2. The trigger's far face at 3.5 and the wall's near face at 4.5
	// are both 0.5 from its centre, so distance cannot decide the order.
	auto found = Physics::OverlapSphere({0, 0, 4}, 1.2f);
	ASSERT_EQ(found.size(), 2u);
	EXPECT_EQ(found[0]->Object().Name(), "Trigger");
	EXPECT_EQ(found[1]->Object().Name(), "Wall");
	EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 1.2f, Physics::AllLayers, QueryTriggers::Ignore).size(), 1u);
}

} // namespace
