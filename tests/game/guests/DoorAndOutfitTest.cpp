/*
 * Tests a three-part door that reacts to tagged bodies in its trigger zone, and a dresser that
 * picks garments and colours for a character. DoorScene moves bodies in and out and compares the
 * parts with the door's open and closed poses. OutfitScene links garments, colour slots and item
 * mappings by hand, then reads back indices, active flags and material colours. The last test runs
 * the same kind of checks on a door and guest made by the content builders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/common/Doors.h"
#include "content/scenes/common/Outfits.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/guests/Door.h"
#include "game/guests/Outfits/DressChanger.h"
#include "game/guests/Outfits/DressColor.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

const std::vector<std::string> SiteTags{"Player", "Receptionist", "Cleaner", "Processor"};

// How far a part's turn is from the given Euler angles, as the angle between their x axes.
float TurnFrom(const Transform& part, Vec3 euler) {
	// The distance between two unit vectors turned apart by t is 2 sin(t/2), which is close to t
	// in radians while t is small. The 0.01 limit used below is therefore about 0.6 degrees, while
	// a 90 degree difference would give about 1.41.
	return Distance(part.LocalRotation() * Vec3{1, 0, 0}, Quat::Euler(euler) * Vec3{1, 0, 0});
}

// A door at the origin with the site's tags, and bodies that walk into its zone and out again.
class DoorScene : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& o = ctx.CreateObject("Door");
			door = &o.AddComponent<Door>();
			// The order matters: IsOpen and IsClosed compare index 0 with the swing pose, 1 with
			// the turn pose and 2 with the slide offset.
			for (const char* name : {"Swing", "Turn", "Slide"})
				door->doors.push_back(ctx.CreateObject(name, &o.GetTransform()).GetHandle());
			door->tags = SiteTags;
			auto& zone = o.AddComponent<BoxCollider>();
			zone.isTrigger = true;
			zone.size = {3, 2, 3};
		});
		// Puts the parts into the closed pose and gives them half a second to get there, so each
		// test starts from a known state.
		door->CloseDoor();
		rt.RunSeconds(0.5f);
	}
	SceneObject& Body(const std::string& tag) {
		// Created far outside the zone, so that nothing enters until Walk moves the body in.
		SceneObject& o = rt.Create("Body_" + tag, Far);
		o.SetTag(tag);
		o.AddComponent<Rigidbody>().isKinematic = true;
		o.AddComponent<CapsuleCollider>().center = {0, 1, 0};
		return o;
	}
	// Jumps the body to its target in one step; the half second after it lets the zone notice the
	// change and the parts finish moving. The zone is 3 wide and deep around the origin, so z =
	// 0.5 is inside and x = 20 is outside.
	void Walk(SceneObject& body, Vec3 to) {
		body.GetTransform().SetPosition(to);
		rt.RunSeconds(0.5f);
	}
	bool IsOpen() const {
		return TurnFrom(door->doors[0]->GetTransform(), Door::SwingOpen) < 0.01f &&
		       TurnFrom(door->doors[1]->GetTransform(), Door::TurnOpen) < 0.01f &&
		       std::abs(door->doors[2]->GetTransform().LocalPosition().x - Door::SlideOpen) < 0.01f;
	}
	// This is not the negation of IsOpen: parts caught halfway satisfy neither, which is why the
	// tag test checks both.
	bool IsClosed() const {
		return TurnFrom(door->doors[0]->GetTransform(), Door::SwingClosed) < 0.01f &&
		       TurnFrom(door->doors[1]->GetTransform(), Door::TurnClosed) < 0.01f &&
		       std::abs(door->doors[2]->GetTransform().LocalPosition().x - Door::SlideClosed) < 0.01f;
	}

	static constexpr Vec3 Far{20, 0, 0};
	TestRuntime rt;
	Door* door = nullptr;
};

TEST_F(DoorScene, OpensForThePlayerAndTheStaffOnlyAndClosesWhenTheyLeave) {
	// The last row shows that tags are matched with regard to case: "player" does not open the
	// door.
	const struct {
		const char* tag;
		bool opens;
	} cases[] = {{"Player", true},    {"Receptionist", true}, {"Cleaner", true}, {"Processor", true},
	             {"Untagged", false}, {"Stackpack", false},   {"Car", false},    {"player", false}};
	for (const auto& c : cases) {
		SceneObject& body = Body(c.tag);
		Walk(body, {0, 0, 0.5f});
		EXPECT_EQ(IsOpen(), c.opens) << c.tag;
		EXPECT_EQ(IsClosed(), !c.opens) << c.tag;
		Walk(body, Far);
		EXPECT_TRUE(IsClosed()) << c.tag;
		// Removes the body so that the next tag is tried against an empty zone.
		Destroy(body);
	}
}

// The door does not count who is inside: one tagged body leaving closes it, and a fresh entry is
// needed to open it again.
TEST_F(DoorScene, TheFirstToLeaveClosesItAndTheNextEntryReopensIt) {
	SceneObject& player = Body("Player");
	SceneObject& cleaner = Body("Cleaner");
	Walk(player, {0, 0, 0.5f});
	Walk(cleaner, {0, 0, -0.5f});
	Walk(player, Far);
	EXPECT_TRUE(IsClosed()); // the cleaner still stands inside
	Walk(player, {0, 0, 0.5f});
	EXPECT_TRUE(IsOpen());
}

TEST_F(DoorScene, ADoorWithTooFewPartsSaysSoAndMovesNothing) {
	ExpectLog(LogLevel::Error, "Door 'Door' needs three parts");
	// Two parts remain, so OpenDoor reports the error and leaves even those two alone; the swing
	// part is checked below as still closed.
	door->doors.pop_back();
	door->OpenDoor();
	rt.RunSeconds(0.5f);
	EXPECT_TRUE(rt.Log().Contains("Door 'Door' needs three parts"));
	ExpectLog(LogLevel::Error, "Door 'Door' needs three parts");
	EXPECT_LT(TurnFrom(door->doors[0]->GetTransform(), Door::SwingClosed), 0.01f);
}

// A character with two tops, two bottoms, one hair and three colour slots (body, hoodie, pants),
// each slot owning one garment.
class OutfitScene : public ::testing::Test {
protected:
	void SetUp() override {
		top.name = "hoodie_crate";
		bottom.name = "jeans";
		unmapped.name = "towel";
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& o = ctx.CreateObject("Guest");
			dresser = &o.AddComponent<DressChanger>();
			auto garment = [&](const char* name) {
				SceneObject& g = ctx.CreateObject(name, &o.GetTransform());
				AddPrimitive(g, PrimitiveType::Cube, Color::White());
				return g.GetHandle();
			};
			dresser->upDresses = {garment("Hoodie"), garment("Tshirt")};
			dresser->downDresses = {garment("Pants"), garment("Shorts")};
			dresser->hairs = {garment("Bob")};
			// Adds the slots in the order body, hoodie, pants, so dressColors[0] colours the body,
			// [1] upDresses[0] and [2] downDresses[0]. The T-shirt and the shorts have no slot.
			for (const auto& wearing : {garment("Body"), dresser->upDresses[0], dresser->downDresses[0]}) {
				auto& slot = wearing->AddComponent<DressColor>();
				slot.cloth.meshRenderers = {HandleOf(*wearing->GetComponent<MeshRenderer>())};
				// With one alternative per slot, any pick gives green, so the colour checks do not
				// depend on chance.
				slot.cloth.alternatives = {MaterialList{{Material{Color::Green()}}}};
				dresser->dressColors.push_back(HandleOf(slot));
			}
		});
		dresser->resourceToDresses = {{&top, 0, 1, DressColorType::hoodie, {Material{Color::Red()}}},
		                              {&bottom, 1, 2, DressColorType::shoes, {Material{Color::Blue()}}}};
		// Starts in T-shirt and pants, so that wearing the mapped top or bottom is a visible
		// change from index 1 to 0 or from 0 to 1.
		dresser->upDressIndex = 1;
		dresser->downDressIndex = 0;
		Shown(*dresser);
	}
	// Makes the active flags agree with the two indices, since setting an index by hand shows or
	// hides nothing.
	static void Shown(DressChanger& d) {
		for (size_t i = 0; i < 2; ++i) {
			d.upDresses[i]->SetActive(static_cast<int>(i) == d.upDressIndex);
			d.downDresses[i]->SetActive(static_cast<int>(i) == d.downDressIndex);
		}
	}
	static std::vector<bool> Showing(const DressChanger::List& list) {
		std::vector<bool> shown;
		for (const auto& o : list)
			shown.push_back(o->ActiveSelf());
		return shown;
	}
	static Color ColourOf(const Handle<SceneObject>& o) {
		return o->GetComponent<MeshRenderer>()->material.color;
	}

	TestRuntime rt;
	ResourceSO top, bottom, unmapped;
	DressChanger* dresser = nullptr;
};

TEST_F(OutfitScene, AMappedTopIsWornInItsColourOverTheSameBottom) {
	dresser->AttachDress(top);
	EXPECT_EQ(dresser->upDressIndex, 0);
	EXPECT_EQ(dresser->downDressIndex, 0);
	EXPECT_EQ(Showing(dresser->upDresses), (std::vector<bool>{true, false}));
	EXPECT_EQ(Showing(dresser->downDresses), (std::vector<bool>{true, false}));
	// Red comes from the mapping, not from the slot's own green alternative.
	EXPECT_EQ(ColourOf(dresser->upDresses[0]), Color::Red());
}

TEST_F(OutfitScene, AnItemWithoutAMappingLeavesTheOutfitAsItWas) {
	dresser->AttachDress(unmapped);
	EXPECT_EQ(dresser->upDressIndex, 1);
	EXPECT_EQ(Showing(dresser->upDresses), (std::vector<bool>{false, true}));
	EXPECT_EQ(Showing(dresser->downDresses), (std::vector<bool>{true, false}));
	// The hidden hoodie is checked too: an unmapped item must not recolour a garment that is not
	// being worn.
	EXPECT_EQ(ColourOf(dresser->upDresses[0]), Color::White());
}

TEST_F(OutfitScene, ASlotTheCharacterLacksOrAnEmptyListChangesNothing) {
	// The jeans colour the shoes slot, which this character does not have: the bottom still changes.
	dresser->AttachDress(bottom);
	EXPECT_EQ(Showing(dresser->downDresses), (std::vector<bool>{false, true}));
	dresser->ChangeColorBy(DressColorType::shoes);
	dresser->ChangeColorBy(DressColorType::pants);
	// Green lands on the pants although the shorts are now showing, because a slot colours the
	// renderers it was given, whether or not they are visible.
	EXPECT_EQ(ColourOf(dresser->downDresses[0]), Color::Green());

	// A mapping with no materials, a slot with no alternatives: colours stay.
	dresser->resourceToDresses[0].materials.clear();
	dresser->AttachDress(top);
	EXPECT_EQ(ColourOf(dresser->upDresses[0]), Color::White());
	dresser->dressColors[0]->cloth.alternatives.clear();
	dresser->ChangeColorAll();
	// The body slot comes first and has no alternatives, yet the hoodie after it turns green: an
	// empty slot is passed over and does not end the loop.
	EXPECT_EQ(ColourOf(dresser->dressColors[0]->GetObject().GetHandle()), Color::White());
	EXPECT_EQ(ColourOf(dresser->upDresses[0]), Color::Green());

	// Nothing to choose from: nothing drawn, nothing shown.
	DressChanger& bare = rt.Create("Bare").AddComponent<DressChanger>();
	bare.ChangeDress();
	bare.AttachDress(top);
	bare.ChangeColorAll();
	EXPECT_EQ(bare.hairIndex, 0);
}

TEST_F(OutfitScene, ChangeDressShowsExactlyOneOfEach) {
	// Repeats the change because the pick may differ each time; the checks hold for whichever
	// garments are chosen, and the indices must point at the ones showing.
	for (int round = 0; round < 8; ++round) {
		dresser->ChangeDress();
		for (const DressChanger::List* list : {&dresser->hairs, &dresser->upDresses, &dresser->downDresses}) {
			const std::vector<bool> shown = Showing(*list);
			EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 1);
		}
		EXPECT_TRUE(dresser->upDresses[static_cast<size_t>(dresser->upDressIndex)]->ActiveSelf());
		EXPECT_TRUE(dresser->downDresses[static_cast<size_t>(dresser->downDressIndex)]->ActiveSelf());
	}
}

// The site's doors and guests as the scenes build them.
TEST(SiteDressingTest, DoorsHaveTheirPartsAndTagsAndGuestsAnOutfitPerSlot) {
	TestRuntime rt;
	Door* door = nullptr;
	DressChanger* dresser = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		door = &Content::BuildDoor(ctx, {0, 0, -1}, ctx.CreateObject("Trailer"));
		SceneObject& guest = ctx.CreateObject("Guest");
		SceneObject& look = ctx.CreateObject("Look", &guest.GetTransform());
		AddPrimitive(look, PrimitiveType::Capsule, Color::White());
		dresser = &Content::BuildGuestOutfit(guest, look);
	});
	// No frames are run after the build, so these checks see the door and outfit as the builders
	// leave them, with no CloseDoor or ChangeDress call from the test.
	EXPECT_EQ(door->tags, SiteTags);
	ASSERT_EQ(door->doors.size(), 3u);
	EXPECT_LT(TurnFrom(door->doors[0]->GetTransform(), Door::SwingClosed), 0.01f);
	// Compared exactly, unlike the tolerance in IsClosed, as the slide part should be placed at
	// its closed offset and not moved there over time.
	EXPECT_EQ(door->doors[2]->GetTransform().LocalPosition().x, Door::SlideClosed);
	ASSERT_EQ(dresser->dressColors.size(), 8u);
	for (const auto& slot : dresser->dressColors)
		EXPECT_FALSE(slot->cloth.alternatives.empty());
	for (const DressChanger::List* list : {&dresser->hairs, &dresser->upDresses, &dresser->downDresses}) {
		int shown = 0;
		for (const auto& o : *list)
			shown += o->ActiveSelf() ? 1 : 0;
		EXPECT_EQ(shown, 1);
	}
}

} // namespace
