/*
 * Follows a bath through its whole cycle: a towel is laid, a guest takes the bath, bathing uses
 * the towel up, and a dirty bath is cleaned before the next towel. BathRig builds one complete
 * bath; the tests call it directly, reserve it through a Bathroom, or let a player's stack and a
 * waiting line drive it over real frames. The payment notes laid on a pile and the saved towel
 * record are checked here too. Frames are run wherever a result depends on triggers, walking or
 * animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/BathSystem/AutoBathLineProcessor.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/BathSystem/BathTrigger.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/FacilityNotes.h"
#include "game/guests/FacilitySupplySaver.h"
#include "game/guests/LineSystem/Line.h"
#include "game/world/Cash.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;

// A parking place well away from the towel zones used here, so a player put there touches none of
// them.
constexpr Vec3 Far{0, 0, -30};

// A bath with everything it switches: towel model, screen, door, steam, a dirt state and a towel
// zone (trigger box, marker and the delivering trigger) 2 m in front of it.
struct BathRig {
	// All parts are created and connected inside the spawn callback, so the bath has its handles
	// by the time Spawn returns.
	BathRig(WorldScene& world, Vec3 at, const ResourceSO& towel) {
		SceneObject& o = world.Spawn("Bath", at, [&](SceneObject& b) {
			auto& bath = b.AddComponent<Bath>();
			auto part = [&](const char* name) {
				SceneObject& p = CreateObject(name, &b.GetTransform());
				return &p;
			};
			bath.towel = part("Towel")->GetHandle();
			bath.censor = part("Censor")->GetHandle();
			bath.censor->SetActive(false);
			bath.waterParticle = part("Steam")->GetHandle();
			bath.waterParticle->SetActive(false);
			bath.door = HandleOf(part("Door")->GetTransform());
			bath.cleanableObject = HandleOf(part("Dirt")->AddComponent<CleanableObject>());
			SceneObject& zone = *part("TowelZone");
			// The zone is a child of the bath, so this offset moves with it: a bath at x = 6 has
			// its zone at (6, 0, -2) when it is not rotated.
			zone.GetTransform().SetLocalPosition({0, 0, -2});
			auto& box = zone.AddComponent<BoxCollider>();
			box.isTrigger = true;
			box.size = {1.4f, 0.2f, 1.2f};
			// The bath keeps a handle to the base Collider, hence the type spelled out here.
			bath.towelCollider = HandleOf<Collider>(box);
			auto& trigger = zone.AddComponent<BathTrigger>();
			trigger.bath = HandleOf(bath);
			trigger.towelSO = &towel;
			SceneObject& marker = CreateObject("Marker", &zone.GetTransform());
			bath.interactionArea = HandleOf(marker.GetTransform());
			// The lambda reads `draw` at the moment the bath asks, so a test may still change it
			// after construction. It holds `this`, so a rig must not be copied or moved while its
			// bath is in use.
			bath.dirtDraw = [this] { return draw; };
		});
		bath = o.GetComponent<Bath>();
	}
	Vec3 Zone() const { return bath->towelCollider->GetTransform().Position(); }
	// Collider and marker must both be on. EXPECT_FALSE on this is also met when only one of them
	// is off.
	bool ZoneOpen() const {
		return bath->towelCollider->Enabled() && bath->interactionArea->GetObject().ActiveSelf();
	}
	Bath* bath = nullptr;
	// 1 leaves the bath clean after use, 0 makes it dirty.
	int draw = 1;
};

using GuestTest::EventWalker;

struct Availability {
	const char* name;
	bool held, towel, available;
};

// All four combinations of the two conditions; only a free bath with a towel may be available.
const Availability Availabilities[] = {
    {"FreeWithTowel", false, true, true},
    {"FreeWithoutTowel", false, false, false},
    {"HeldWithTowel", true, true, false},
    {"HeldWithoutTowel", true, false, false},
};

class BathAvailabilityTest : public testing::TestWithParam<Availability> {};

TEST_P(BathAvailabilityTest, ABathTakesAGuestOnlyFreeAndWithATowel) {
	const Availability& row = GetParam();
	WorldScene world;
	BathRig rig(world, {}, world.a);
	SceneObject& guest = world.rt.Create("Guest");
	if (row.towel) rig.bath->AddTowel();
	// The guest is put in directly, without a reservation, so the row can also occupy a bath that
	// has no towel.
	if (row.held) rig.bath->AddPrisoner(guest);
	EXPECT_EQ(rig.bath->IsAvailable(), row.available);
	SceneObject& bathroomObject = world.Spawn(
	    "Bathroom", {}, [&](SceneObject& o) { o.AddComponent<Bathroom>().baths = {HandleOf(*rig.bath)}; });
	Bathroom& bathroom = *bathroomObject.GetComponent<Bathroom>();
	SceneObject& next = world.rt.Create("Next");
	EXPECT_EQ(bathroom.ReserveBath(next), row.available ? rig.bath : nullptr);
	// Three outcomes are told apart: a reservation puts the new guest in, a held bath keeps its
	// first guest, and a free bath without a towel stays empty because the failed reservation must
	// leave no trace.
	EXPECT_EQ(rig.bath->prisoner.Get(), row.available ? &next : row.held ? &guest : nullptr);
	GuestTest::ExpectQuietLog(world.rt.Log());
}

INSTANTIATE_TEST_SUITE_P(Table, BathAvailabilityTest, testing::ValuesIn(Availabilities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BathroomTest, ReservesInPriorityOrderAndReleasesOnlyTheGuestsOwnBath) {
	WorldScene world;
	BathRig first(world, {}, world.a), second(world, {4, 0, 0}, world.a);
	first.bath->AddTowel();
	second.bath->AddTowel();
	Bathroom& bathroom =
	    *world
	         .Spawn("Bathroom", {},
	                [&](SceneObject& o) {
		                // The order of this list is the priority: the first available bath in it
		                // is handed out.
		                o.AddComponent<Bathroom>().baths = {HandleOf(*first.bath), HandleOf(*second.bath)};
	                })
	         .GetComponent<Bathroom>();
	SceneObject& one = world.rt.Create("One");
	SceneObject& two = world.rt.Create("Two");
	EXPECT_EQ(bathroom.ReserveBath(one), first.bath);
	EXPECT_EQ(bathroom.ReserveBath(two), second.bath);
	EXPECT_FALSE(bathroom.HasAvailableBath());
	// Releasing for someone who holds no bath must do nothing; otherwise a guest could lose a bath
	// to a stranger.
	bathroom.ReleaseBath(world.rt.Create("Stranger"));
	EXPECT_FALSE(bathroom.HasAvailableBath());
	bathroom.ReleaseBath(two);
	EXPECT_EQ(first.bath->prisoner.Get(), &one);
	// Nobody bathed, so the second bath still has its towel and is available again as soon as it
	// is released.
	EXPECT_EQ(bathroom.GetAvailableBath(), second.bath);
	GuestTest::ExpectQuietLog(world.rt.Log());
}

// After a bath: the towel is used up; on a 0 the bath is dirty and its towel zone waits for the
// cleaning, on a 1 the zone opens at once.
class BathCycleTest : public testing::TestWithParam<int> {};

TEST_P(BathCycleTest, TheTowelIsUsedUpAndADirtyBathWaitsForCleaningBeforeTheNext) {
	const int draw = GetParam();
	WorldScene world;
	BathRig rig(world, {}, world.a);
	// Set before any frame runs and long before the bath draws.
	rig.draw = draw;
	world.rt.RunFrames(20);
	Bath& bath = *rig.bath;
	EXPECT_TRUE(rig.ZoneOpen());
	bath.AddTowel();
	// Laying the towel closes the zone at once, with no frame in between, so a second one cannot
	// be delivered.
	EXPECT_FALSE(rig.ZoneOpen());
	bath.AddPrisoner(world.rt.Create("Guest"));
	bath.StartBathing();
	EXPECT_TRUE(bath.censor->ActiveSelf());
	EXPECT_TRUE(bath.waterParticle->ActiveSelf());
	// Bathing stops before the guest is removed. The frames that follow give the screen and the
	// steam time to go away.
	bath.StopBathing();
	bath.RemovePrisoner();
	world.rt.RunFrames(30);
	EXPECT_FALSE(bath.censor->ActiveSelf());
	EXPECT_FALSE(bath.waterParticle->ActiveSelf());
	EXPECT_FALSE(bath.HasTowel());
	// The guest has left, yet the bath stays unavailable, because the towel went with the bathing.
	EXPECT_FALSE(bath.IsAvailable());
	EXPECT_EQ(bath.cleanableObject->IsCleaned(), draw == 1);
	EXPECT_EQ(rig.ZoneOpen(), draw == 1);
	// With a draw of 0 this opens the zone. With a draw of 1 the bath is clean already, and
	// cleaning it again must leave the zone open.
	bath.cleanableObject->Clean();
	EXPECT_TRUE(rig.ZoneOpen());
	GuestTest::ExpectQuietLog(world.rt.Log());
}

INSTANTIATE_TEST_SUITE_P(Draws, BathCycleTest, testing::Values(0, 1), [](const auto& info) {
	return info.param == 0 ? std::string("Dirty") : std::string("Clean");
});

TEST(BathTriggerTest, LaysOneTowelFromTheStackAndIgnoresAStackWithoutTowels) {
	WorldScene world;
	BathRig rig(world, {}, world.a);
	Player& player = world.MakePlayer(Far, 5);
	Stackpack& stack = *player.stackpack;
	// `world.a` is the towel the rig's trigger asks for. The other resource lies between two
	// towels, so the stack holds 3 items, only 2 of which are of use to the bath.
	for (const ResourceSO* kind : {&world.a, &world.b, &world.a})
		ASSERT_TRUE(stack.Push(world.Item(*kind)));
	world.rt.RunFrames(2);
	// The player is moved straight into the zone and then left there for frames, since the
	// delivery comes from the trigger and not from a call.
	player.GetTransform().SetPosition(rig.Zone());
	world.rt.RunFrames(30);
	EXPECT_TRUE(rig.bath->HasTowel());
	EXPECT_EQ(stack.GetTotalAmount(), 2); // one towel went; the bath refused the second
	EXPECT_FALSE(rig.bath->towelCollider->Enabled());
	player.GetTransform().SetPosition(Far);
	world.rt.RunFrames(3);

	// A stack holding no towel: the next bath's zone takes nothing, and leaving it is logged.
	BathRig other(world, {6, 0, 0}, world.a);
	// Removes the remaining towel by kind, which leaves the other resource as the only item. The
	// test took the towel off the stack, so it also destroys its object.
	Resource* lastTowel = stack.Pop(&world.a);
	ASSERT_NE(lastTowel, nullptr);
	Destroy(lastTowel->Object());
	world.rt.RunFrames(2);
	player.GetTransform().SetPosition(other.Zone());
	world.rt.RunFrames(30);
	EXPECT_FALSE(other.bath->HasTowel());
	EXPECT_EQ(stack.GetTotalAmount(), 1);
	player.GetTransform().SetPosition(Far);
	world.rt.RunFrames(3);
	EXPECT_TRUE(world.rt.Log().Contains(BathTrigger::ExitLine));
	GuestTest::ExpectQuietLog(world.rt.Log());
}

TEST(AutoBathLineProcessorTest, ServesTheArrivedHeadOnlyWhileABathIsFreeWithATowel) {
	WorldScene world;
	// The bath stands away from the line, so only the processor connects the two.
	BathRig rig(world, {10, 0, 10}, world.a);
	Line& line =
	    *world
	         .Spawn("BathLine", {},
	                [](SceneObject& o) {
		                // Three places 1.2 m apart, at z = 0, -1.2 and -2.4; the first is the head
		                // of the line.
		                for (int i = 0; i < 3; ++i)
			                CreateObject(Line::LinePointPrefix + std::to_string(i), &o.GetTransform())
			                    .GetTransform()
			                    .SetLocalPosition({0, 0, -1.2f * static_cast<float>(i)});
		                auto& l = o.AddComponent<Line>();
		                // The event the guest receives on being sent off; the walker below records
		                // it.
		                l.finishEvent = "BathReady";
	                })
	         .GetComponent<Line>();
	Bathroom& bathroom = *world
	                          .Spawn("Bathroom", {},
	                                 [&](SceneObject& o) {
		                                 auto& b = o.AddComponent<Bathroom>();
		                                 b.baths = {HandleOf(*rig.bath)};
		                                 b.line = HandleOf(line);
	                                 })
	                          .GetComponent<Bathroom>();
	world.Spawn("Processor", {}, [&](SceneObject& o) {
		auto& p = o.AddComponent<AutoBathLineProcessor>();
		p.line = HandleOf(line);
		p.bathroom = HandleOf(bathroom);
	});
	SceneObject& guest = world.rt.Create("Guest", {0, 0, -5});
	EventWalker& walker = guest.AddComponent<EventWalker>();
	line.AddCustomer(guest);
	// Time enough for the guest to walk from z = -5 to the head, so that the missing towel is the
	// only thing still holding it back.
	world.rt.RunSeconds(2.0f);
	EXPECT_TRUE(line.HasCustomer());
	EXPECT_TRUE(walker.heard.empty()) << "served with no towel laid";
	rig.bath->AddTowel();
	// Laying the towel tells the processor nothing directly in this test; it gets just over half a
	// second to serve the guest.
	world.rt.RunSeconds(0.52f);
	EXPECT_EQ(walker.heard, std::vector<std::string>{"BathReady"});
	EXPECT_EQ(line.Count(), 0);
	GuestTest::ExpectQuietLog(world.rt.Log());
}

struct NoteCase {
	const char* name;
	float amount, noteValue;
	int notes;
};

// The count is rounded up so that the debt is covered: 25 in tens is 2.5 and gives 3 notes, 15
// gives 2, and 20 in fives is exactly 4. Nothing owed, a negative amount or a note worth 0 gives
// no notes, the last without dividing by zero.
const NoteCase NoteCases[] = {
    {"TwentyFiveInTens", 25, 10, 3}, {"TwentyInFives", 20, 5, 4}, {"FifteenInTens", 15, 10, 2},
    {"NothingOwed", 0, 5, 0},        {"NegativeOwed", -5, 5, 0},  {"WorthlessNote", 15, 0, 0},
};

class FacilityNotesTest : public testing::TestWithParam<NoteCase> {};

TEST_P(FacilityNotesTest, LaysJustEnoughNotesOnThePile) {
	const NoteCase& c = GetParam();
	EXPECT_EQ(FacilityNotes::NotesFor(c.amount, c.noteValue), c.notes);
	WorldScene world;
	LayoutGroup3D& pile = world.rt.Create("Pile").AddComponent<LayoutGroup3D>();
	const Prefab note{"Cash",
	                  [value = c.noteValue](SceneObject& o) { o.AddComponent<Cash>().money = value; }};
	// Only the prefab and the amount are passed, so the worth of one note has to come from the
	// Cash component that the prefab adds.
	FacilityNotes::Spawn(pile, note, c.amount);
	world.rt.RunFrames(30); // every note has popped in
	EXPECT_EQ(pile.GetTransform().ChildCount(), c.notes);
	for (Transform* child : pile.GetTransform().Children())
		EXPECT_EQ(child->LocalScale(), Vec3::One());
	GuestTest::ExpectQuietLog(world.rt.Log());
}

INSTANTIATE_TEST_SUITE_P(Amounts, FacilityNotesTest, testing::ValuesIn(NoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SupplyCase {
	const char* name;
	const char* record;
	bool towel;     // laid from the first frame
	bool malformed; // refused with a line
};

// A garbled record counts as no towel, and is the only one that logs a warning.
const SupplyCase SupplyCases[] = {
    {"Laid", "1", true, false}, {"NotLaid", "0", false, false}, {"Garbled", "yes", false, true}};

class FacilitySupplySaverTest : public testing::TestWithParam<SupplyCase> {};

TEST_P(FacilitySupplySaverTest, AKeptTowelLiesInTheBathFromTheFirstFrame) {
	const SupplyCase& c = GetParam();
	WorldScene world;
	BathRig rig(world, {}, world.a);
	// An unusual scale on purpose: a towel brought back at a fixed scale of 1 would fail the check
	// below, so the bath has to return to the size it was given.
	rig.bath->towel->GetTransform().SetLocalScale({2, 2, 2});
	auto& saver = rig.bath->GetObject().AddComponent<FacilitySupplySaver>();
	saver.bath = HandleOf(*rig.bath);
	// The record is loaded before the first frame, so the bath must still have its towel after its
	// own startup has run.
	saver.OnLoad(c.record);
	world.rt.RunFrames(20);
	EXPECT_EQ(rig.bath->IsAvailable(), c.towel);
	EXPECT_EQ(rig.ZoneOpen(), !c.towel);
	EXPECT_EQ(rig.bath->towel->GetTransform().LocalScale(), c.towel ? Vec3(2, 2, 2) : Vec3::Zero());
	// The garbled record is replaced by a proper "0" at the next save.
	EXPECT_EQ(saver.OnSave(), c.towel ? "1" : "0");
	EXPECT_EQ(world.rt.Log().Contains(FacilitySupplySaver::MalformedLine), c.malformed);
	// Marks the warning as an expected one for this row.
	if (c.malformed) ExpectLog(LogLevel::Warning, FacilitySupplySaver::MalformedLine);
	// The towel used up, the record says so.
	if (c.towel) {
		// Ending a bath uses up the towel even though no guest was put in, and the saver reads the
		// bath's present state and not the record it loaded.
		rig.bath->StopBathing();
		EXPECT_EQ(saver.OnSave(), "0");
	}
}

INSTANTIATE_TEST_SUITE_P(Records, FacilitySupplySaverTest, testing::ValuesIn(SupplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
