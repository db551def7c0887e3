// The toilets: which toilet a guest may take, the use cycle under both draws, the paper zone, the
// "Toilet" pointer and the wall fade.

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Toilet.h"
#include "game/guests/ToiletRoom.h"
#include "game/guests/ToiletTrigger.h"
#include "game/presentation/UIPointer.h"
#include "game/presentation/UIPointerManager.h"
#include "game/world/CashSpawner.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace GuestTest;

// Counts errors and warnings only, so messages at other levels do not fail a test.
void ExpectNoErrorsOrWarnings(TestRuntime& rt) {
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	EXPECT_EQ(rt.Log().Count(LogLevel::Warning), 0);
}

// Two toilets in a room with its queue, one shared pile, paper zones with their markers.
struct ToiletSite {
	// Members are filled in order of dependence: the pile before the cash spawner, that before the
	// toilets, and the line and toilets before the room, because each later object takes handles
	// to the earlier ones.
	WorldScene world;
	Toilet* toilets[2] = {};
	ToiletRoom* room = nullptr;
	Line* line = nullptr;
	Transform* pile = nullptr;

	ToiletSite() {
		pile = &world
		            .Spawn("Pile", {10, 0, 0},
		                   [](SceneObject& o) { o.AddComponent<TamrokGame::LayoutSystem::LayoutGroup3D>(); })
		            .GetTransform();
		CashSpawner* cash =
		    world
		        .Spawn("Cash", {10, 0, 0},
		               [&](SceneObject& o) {
			               auto& c = o.AddComponent<CashSpawner>();
			               c.layoutGroup3D = HandleOf(
			                   *pile->GetObject().GetComponent<TamrokGame::LayoutSystem::LayoutGroup3D>());
			               // A note is an empty object. The tests care only about how many land
			               // under the pile.
			               c.cashTemplate = Prefab{"Note", [](SceneObject&) {}};
		               })
		        .GetComponent<CashSpawner>();
		for (int i = 0; i < 2; ++i) {
			SceneObject& o = world.Spawn(
			    "Toilet" + std::to_string(i), {static_cast<float>(i) * 6.0f, 0, 5}, [&](SceneObject& t) {
				    auto& toilet = t.AddComponent<Toilet>();
				    toilet.cleanableObject = HandleOf(AddCleanable(t, "Bowl", {0, 0, 2}));
				    // Both toilets pay through the same spawner, so the note count is the total
				    // for the site and not for one toilet.
				    toilet.cashSpawner = HandleOf(*cash);
				    SceneObject& zone = CreateObject("PaperZone", &t.GetTransform());
				    auto& box = zone.AddComponent<BoxCollider>();
				    box.isTrigger = true;
				    box.size = {2, 0.2f, 2};
				    // The cast makes HandleOf produce a handle to the base Collider, the type
				    // towelCollider is used as, instead of one to BoxCollider.
				    toilet.towelCollider = HandleOf(static_cast<Collider&>(box));
				    auto& paper = zone.AddComponent<ToiletTrigger>();
				    paper.toilet = HandleOf(toilet);
				    // Item kind a is the paper in this site. Kind b serves as an item the zone
				    // must leave alone.
				    paper.toiletSO = &world.a;
				    SceneObject& marker = CreateObject("Marker", &zone.GetTransform());
				    toilet.interactionArea = HandleOf(marker.GetTransform());
				    toilet.toiletPosition = HandleOf(CreateObject("Seat", &t.GetTransform()).GetTransform());
			    });
			toilets[i] = o.GetComponent<Toilet>();
		}
		line = world
		           .Spawn("ToiletLine", {-6, 0, 0},
		                  [](SceneObject& o) {
			                  CreateObject("Line Point 0", &o.GetTransform());
			                  o.AddComponent<Line>();
		                  })
		           .GetComponent<Line>();
		room = world
		           .Spawn("ToiletRoom", {3, 0, 5},
		                  [&](SceneObject& o) {
			                  auto& r = o.AddComponent<ToiletRoom>();
			                  r.line = HandleOf(*line);
			                  // The push order is the order in which the room offers its toilets,
			                  // so toilets[0] is tried first.
			                  for (Toilet* t : toilets)
				                  r.toilets.push_back(HandleOf(*t));
		                  })
		           .GetComponent<ToiletRoom>();
		world.rt.RunFrames(2);
	}
	// Counts the children of the shared pile, which is where the spawned notes end up.
	int Notes() const { return pile->ChildCount(); }
	// Reads the collider's enabled state, which stands for paper being wanted at this toilet.
	bool ZoneShown(const Toilet& t) const { return t.towelCollider->Enabled(); }
};

// The first three flags set up the toilet and the last is the expected answer. Only the row that
// is free, stocked and clean expects true.
struct Availability {
	const char* name;
	bool held, paper, clean, available;
};

const Availability Availabilities[] = {
    {"FreeStockedClean", false, true, true, true},
    {"Held", true, true, true, false},
    {"NoPaper", false, false, true, false},
    {"Dirty", false, true, false, false},
    {"DirtyWithoutPaper", false, false, false, false},
    {"HeldDirtyNoPaper", true, false, false, false},
};

class ToiletAvailabilityTest : public testing::TestWithParam<Availability> {};

TEST_P(ToiletAvailabilityTest, OnlyAFreeStockedCleanToiletTakesAGuest) {
	const Availability& c = GetParam();
	ToiletSite site;
	Toilet& first = *site.toilets[0];
	SceneObject& holder = site.world.rt.Create("Holder");
	SceneObject& guest = site.world.rt.Create("Guest");
	// A toilet starts out without paper, and closing its paper zone is what stocks it here. The
	// second toilet is left unstocked in every row, so the room's answer depends on the first one
	// alone.
	if (c.paper) first.DisableInteractionArea();
	if (!c.clean) first.cleanableObject->UnClean();
	// Puts the holder on the toilet directly, without going through the room, so the later release
	// is asked for by a guest who does not own the hold.
	if (c.held) first.AddPrisoner(holder);
	EXPECT_EQ(first.IsAvailable(), c.available);
	EXPECT_EQ(site.room->HasAvailableToilet(), c.available);
	// A successful reservation also records the guest on the toilet; a refused one returns null
	// and must leave the earlier holder in place.
	Toilet* got = site.room->ReserveToilet(guest);
	EXPECT_EQ(got, c.available ? &first : nullptr);
	if (got) {
		EXPECT_EQ(first.prisoner.Get(), &guest);
	}
	// The guest holds a toilet only in the available row. In the others the release finds nothing
	// of theirs to free.
	site.room->ReleaseToilet(guest);
	EXPECT_EQ(first.prisoner.Get(), c.held ? &holder : nullptr); // another's hold is kept
	ExpectNoErrorsOrWarnings(site.world.rt);
}

INSTANTIATE_TEST_SUITE_P(Toilets, ToiletAvailabilityTest, testing::ValuesIn(Availabilities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToiletTest, ReservationGoesInPriorityOrderAndReleaseFreesOnlyTheGuestsToilet) {
	ToiletSite site;
	// Both toilets need paper first, or the second guest would be refused for that reason.
	for (Toilet* t : site.toilets)
		t->DisableInteractionArea();
	SceneObject& a = site.world.rt.Create("A");
	SceneObject& b = site.world.rt.Create("B");
	EXPECT_EQ(site.room->ReserveToilet(a), site.toilets[0]);
	EXPECT_EQ(site.room->ReserveToilet(b), site.toilets[1]);
	// Both toilets are held by now, so the third guest gets null.
	EXPECT_EQ(site.room->ReserveToilet(site.world.rt.Create("C")), nullptr);
	site.room->ReleaseToilet(a);
	// No use took place between the reservation and the release, so the toilet keeps its paper and
	// stays clean and can be taken again at once.
	EXPECT_TRUE(site.toilets[0]->IsAvailable());
	EXPECT_EQ(site.toilets[1]->prisoner.Get(), &b);
}

// A use under each draw: 2 notes either way; a 1 runs the toilet out of paper, a 0 leaves it dirty
// with its paper, and cleaning it then asks for paper too.
TEST(ToiletTest, EveryUsePaysTwoNotesThenNeedsPaperOrACleanAndPaper) {
	ToiletSite site;
	Toilet& t = *site.toilets[0];
	SceneObject& guest = site.world.rt.Create("Guest");
	// Laying paper closes the zone and makes the toilet available, which is the state each use
	// below starts from.
	t.AddToiletPaper();
	ASSERT_TRUE(t.IsAvailable());
	EXPECT_FALSE(site.ZoneShown(t));

	ASSERT_EQ(site.room->ReserveToilet(guest), &t);
	t.StartUsing();
	// The draw is passed in, so both outcomes can be tested without chance. A 1 uses up the paper
	// and leaves the bowl clean.
	t.StopUsing(1);
	EXPECT_EQ(site.Notes(), 2);
	EXPECT_FALSE(t.HasToiletPaper());
	EXPECT_TRUE(t.cleanableObject->IsCleaned());
	EXPECT_TRUE(site.ZoneShown(t));
	site.room->ReleaseToilet(guest);
	t.AddToiletPaper();
	EXPECT_TRUE(t.IsAvailable()); // out of paper only: available as soon as paper is laid

	ASSERT_EQ(site.room->ReserveToilet(guest), &t);
	// This use has no StartUsing, and the count still goes from 2 to 4: payment comes from
	// StopUsing and needs only a guest on the toilet.
	t.StopUsing(0);
	EXPECT_EQ(site.Notes(), 4);
	EXPECT_TRUE(t.HasToiletPaper());
	EXPECT_FALSE(t.cleanableObject->IsCleaned());
	site.room->ReleaseToilet(guest);
	// The paper is still there and nobody holds the toilet, so the dirt alone blocks it.
	EXPECT_FALSE(t.IsAvailable());
	// Cleaning also takes the paper away. The toilet goes from dirty to out of paper and needs
	// AddToiletPaper before the next guest.
	t.cleanableObject->Clean();
	EXPECT_FALSE(t.HasToiletPaper()); // a cleaned toilet wants new paper
	EXPECT_TRUE(site.ZoneShown(t));
	EXPECT_FALSE(t.IsAvailable());
	t.AddToiletPaper();
	EXPECT_TRUE(t.IsAvailable());

	// If the call went through, a draw of 0 would make 6 notes and a dirty bowl. The empty toilet
	// must be checked before either happens.
	t.StopUsing(0); // nobody on it: nothing happens
	EXPECT_EQ(site.Notes(), 4);
	EXPECT_TRUE(t.cleanableObject->IsCleaned());
	site.world.rt.RunFrames(2);
	ExpectNoErrorsOrWarnings(site.world.rt);
}

TEST(ToiletTest, SpawnMoneyOnTheRoomPaysNothingForAnyAmount) {
	ToiletSite site;
	for (float amount : {15.0f, 0.0f, -5.0f})
		site.room->SpawnMoney(amount);
	// Lets frames pass before counting, so that a note arriving late would be noticed as well.
	site.world.rt.RunFrames(2);
	EXPECT_EQ(site.Notes(), 0);
}

// The player standing in the paper zone lays one roll from the stack, only while paper is wanted.
TEST(ToiletTest, ThePaperZoneLaysOneRollFromTheStackWhileThePaperIsWanted) {
	ToiletSite site;
	Toilet& t = *site.toilets[0];
	Player& player = site.world.MakePlayer({0, 0, -10});
	Stackpack& stack = *player.stackpack;
	for (int i = 0; i < 2; ++i)
		ASSERT_TRUE(stack.Push(site.world.Item(site.world.a, {0, 0, -10})));
	// Pushed last, so it lies above the paper. The zone has to pick by item kind and not simply
	// take the top of the stack.
	ASSERT_TRUE(stack.Push(site.world.Item(site.world.b, {0, 0, -10}))); // not paper: stays
	site.world.rt.RunFrames(2);
	// Opens the zone while the player is still 15 m away, so the theft of a roll cannot start
	// before the move below.
	t.ActivateInteractionArea();
	player.GetTransform().SetPosition(t.towelCollider->GetTransform().Position());
	// Two rolls are on hand and the player stays for the whole second, yet one must remain: the
	// first roll closes the zone.
	site.world.rt.RunSeconds(1.0f);
	EXPECT_TRUE(t.HasToiletPaper());
	EXPECT_EQ(stack.CountOf(&site.world.a), 1);
	EXPECT_EQ(stack.CountOf(&site.world.b), 1);
	EXPECT_FALSE(site.ZoneShown(t));
	ExpectNoErrorsOrWarnings(site.world.rt);
}

TEST(ToiletTest, TheToiletPointerShowsWhileAnyoneQueuesAndTheWallsFadeForThePlayer) {
	ToiletSite site;
	auto& pointers = site.world.rt.Create("UIPointerManager").AddComponent<UIPointerManager>();
	UIPointer& pointer = *site.world
	                          .Spawn("ToiletPointer", {},
	                                 [](SceneObject& o) {
		                                 o.AddComponent<UIPointer>().pointerName =
		                                     std::string(UIPointerManager::ToiletPointer);
	                                 })
	                          .GetComponent<UIPointer>();
	// The line reaches the pointer through the manager's list and the pointer's name, so both have
	// to be set before a guest joins.
	pointers.UIPointers.push_back(HandleOf(pointer));
	// Hidden first, so that the active state seen below must come from the guest joining the line.
	pointer.GetObject().SetActive(false);
	SceneObject& guest = site.world.rt.Create("Guest", {40, 0, 40}); // far from the queue: not arrived
	site.line->AddCustomer(guest);
	// The guest is still far from the queue point, so joining counts for the pointer, not
	// arriving.
	EXPECT_TRUE(pointer.GetObject().ActiveSelf());
	site.line->RemoveCustomer(guest);
	EXPECT_FALSE(pointer.GetObject().ActiveSelf());

	auto& wall = site.world.rt.Create("Wall").AddComponent<MeshRenderer>();
	site.room->materials.push_back(HandleOf(wall));
	// The fade is asked for directly; no player exists in this scene.
	site.room->OpenMaterial();
	// 0.6 s gives the fade time to finish before the alpha is read, and the same again on the way
	// back.
	site.world.rt.RunSeconds(0.6f);
	EXPECT_NEAR(wall.MaterialInstance().color.a, ToiletRoom::FadedAlpha, 1e-3f);
	site.room->CloseMaterial();
	site.world.rt.RunSeconds(0.6f);
	EXPECT_NEAR(wall.MaterialInstance().color.a, 1.0f, 1e-3f);
}

} // namespace
