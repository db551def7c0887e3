#include "content/scenes/TrailerParkGuests.h"
#include "content/scenes/common/Stage.h"

#include <string>

#include "content/graphs/Graphs.h"
#include "content/scenes/common/Doors.h"
#include "content/scenes/common/Effects.h"
#include "content/scenes/common/Lodging.h"
#include "content/scenes/common/Outfits.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guests/CleanAreaManager.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/CleanableSaver.h"
#include "game/guests/Customer.h"
#include "game/guests/DeskTrigger.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LaundryBasket.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "game/guests/RoomManager.h"
#include "game/guests/TrailerPark.h"
#include "game/world/ResourceSystem/ResourceSO.h"

namespace Content {

using namespace Engine;
using Engine::Graph::GraphLibrary;

namespace {

constexpr Vec3 Gate{-28, 0, -18};
constexpr Vec3 Exit{27, 0, -18}; // the far end of the road, so leavers never meet arrivals
constexpr Vec3 LineAt{-10, 0, -8};
// A row of four trailers east of the reception, doors to the south where their pay zones lie, and
// the fifth behind the fourth.
constexpr Vec3 TrailerSpots[] = {{4, 0, -5}, {11, 0, -5}, {18, 0, -5}, {25, 0, -5}, {25, 0, 5}};
const Color GuestColours[] = {{0.9f, 0.45f, 0.2f, 1}, {0.85f, 0.7f, 0.2f, 1}, {0.8f, 0.3f, 0.35f, 1}};

// The basket of dirty laundry a guest holds out: an ordinary dirty-laundry item the player takes.
Prefab LaundryBasketTemplate() {
	const ResourceSO* kind = Assets<ResourceSO>::Find("dirty_laundry");
	if (!kind || !kind->model3D.IsValid()) return {};
	return Prefab{"LaundryBasket", [kind](SceneObject& root) {
		              kind->model3D.build(root);
		              root.AddComponent<LaundryBasket>();
	              }};
}

// The light-blue bubble over a guest waiting for its laundry, hidden and shrunk until then.
SceneObject& LaundryBubble(SceneObject& root) {
	SceneObject& bubble = Prop(root, "LaundryBubble", {0, 2.5f, 0}, {0.5f, 0.5f, 0.5f}, PrimitiveType::Sphere,
	                           {0.6f, 0.85f, 1.0f, 1});
	bubble.GetTransform().SetLocalScale(Vec3::Zero());
	bubble.SetActive(false);
	return bubble;
}

// A guest: a warm capsule look, dressed and animated, a walker, the guest graph (started by Customer
// half a second in) and a touch zone for the laundry hand-over.
Prefab GuestTemplate(int index) {
	const Color colour = GuestColours[index];
	return Prefab{"Guest_" + std::to_string(index + 1), [colour](SceneObject& root) {
		              Customer& guest = BuildGuestBody(root, colour, [](SceneObject& r, SceneObject& look) {
			              look.AddComponent<Animator>();
			              BuildGuestOutfit(r, look);
		              });
		              guest.laundryBasketTemplate = LaundryBasketTemplate();
		              guest.laundryClean = Assets<ResourceSO>::Find("clean_laundry");
		              guest.needLaundryCanvas = LaundryBubble(root).GetHandle();
	              }};
}

// The furnishing the room-level upgrade swaps in: bare (a crate for a table), furnished (a table,
// a lamp and a plant) and deluxe (a sofa, a television and a bigger plant). The bed and rug stay.
void RoomLevels(SceneObject& trailer, Room& room) {
	const Color wood{0.5f, 0.36f, 0.22f, 1}, leaf{0.25f, 0.6f, 0.3f, 1};
	SceneObject& bare = Child(trailer, "Level_Bare", {});
	Prop(bare, "Crate", {0, 0.25f, 4.4f}, {0.6f, 0.5f, 0.6f}, PrimitiveType::Cube, {0.62f, 0.5f, 0.3f, 1});
	SceneObject& furnished = Child(trailer, "Level_Furnished", {});
	Prop(furnished, "Table", {0, 0.35f, 4.4f}, {0.9f, 0.7f, 0.6f}, PrimitiveType::Cube, wood);
	Prop(furnished, "Lamp", {0, 0.95f, 4.4f}, {0.25f, 0.5f, 0.25f}, PrimitiveType::Cylinder,
	     {1.0f, 0.9f, 0.55f, 1});
	Prop(furnished, "Plant", {2.5f, 0.4f, 4.5f}, {0.5f, 0.8f, 0.5f}, PrimitiveType::Sphere, leaf);
	SceneObject& deluxe = Child(trailer, "Level_Deluxe", {});
	Prop(deluxe, "Sofa", {0, 0.3f, 4.5f}, {1.2f, 0.6f, 0.6f}, PrimitiveType::Cube, {0.55f, 0.25f, 0.5f, 1});
	Prop(deluxe, "Television", {2.5f, 0.8f, 4.7f}, {0.9f, 0.6f, 0.1f}, PrimitiveType::Cube,
	     {0.1f, 0.1f, 0.12f, 1});
	Prop(deluxe, "BigPlant", {-2.6f, 0.6f, 0.5f}, {0.7f, 1.2f, 0.7f}, PrimitiveType::Sphere, leaf);
	for (SceneObject* level : {&bare, &furnished, &deluxe})
		room.roomLevels.push_back(RoomLevel{{RoomLevelObject{level->GetHandle(), false}}});
	furnished.SetActive(false);
	deluxe.SetActive(false);
}

void Trailer(SceneBuildContext& ctx, int number, Vec3 at) {
	Room& room = BuildTrailerShell(ctx, "Trailer_" + std::to_string(number), at);
	SceneObject& trailer = room.GetObject();
	for (int i = 0; i < 3; ++i)
		room.wanderPoints.push_back(
		    HandleOf(Child(trailer, "Wander" + std::to_string(i), {-2.0f + 2.0f * i, 0, 2}).GetTransform()));
	CleanableObject& bed = BuildRoomCleanable(ctx, trailer, "Bed", {-1.5f, 0.25f, 4}, {1.2f, 0.5f, 2},
	                                          {0.9f, 0.9f, 0.95f, 1}, true);
	BuildBedSheet(trailer, bed, {-1.5f, 0.5f, 3.8f}, {1.3f, 1.5f});
	BuildBedPillow(trailer, bed, {-1.5f, 0.58f, 4.72f});
	CleanableObject& rug = BuildRoomCleanable(ctx, trailer, "Rug", {1.5f, 0.02f, 3}, {1.5f, 0.04f, 1.2f},
	                                          {0.6f, 0.3f, 0.3f, 1}, true);
	// A trailer a guest left dirty is still dirty after a relaunch: closed to guests until cleaned.
	for (CleanableObject* dirt : {&bed, &rug})
		dirt->GetObject().AddComponent<CleanableSaver>().cleanableObject = HandleOf(*dirt);
	SceneObject& censor = Prop(trailer, "CensorPivot", {0, 1.2f, 4}, {5, 2.4f, 0.1f}, PrimitiveType::Cube,
	                           {0.3f, 0.3f, 0.35f, 1});
	censor.SetActive(false);
	room.censorPivot = censor.GetHandle();
	RoomLevels(trailer, room);
	room.lockedDoor =
	    Prop(trailer, "LockedDoor", {0, 1, -1}, {2, 2, 0.1f}, PrimitiveType::Cube, {0.4f, 0.25f, 0.15f, 1})
	        .GetHandle();
	BuildDoor(ctx, {0, 0, -1.05f}, trailer);
}

// The rustle of paperwork while a check-in runs: the desk switches the source on and off.
AudioSource& PaperSound(SceneObject& desk) {
	SceneObject& o = Child(desk, "PaperSound", {});
	auto& sound = o.AddComponent<AudioSource>();
	sound.clip = AudioClip::Get("paper");
	sound.loop = true;
	sound.playOnAwake = true;
	sound.SetEnabled(false);
	return sound;
}

void Reception(SceneBuildContext& ctx) {
	Line& line = BuildReceptionLine(ctx, LineAt);
	DeskTrigger& desk = BuildReceptionDesk(ctx, line, LineAt + Vec3{0, 0, 2.5f});
	desk.paperSound = HandleOf(PaperSound(desk.GetObject()));

	SceneObject& gate = ctx.CreateObject("GuestGate", Gate);
	SceneObject& callerObject = ctx.CreateObject("PrisonerCaller", Gate);
	auto& caller = callerObject.AddComponent<PrisonerCaller>();
	for (int i = 0; i < 3; ++i)
		caller.prisonerTemplates.push_back(GuestTemplate(i));
	caller.spawnPoint = HandleOf(gate.GetTransform());
	caller.processLine = HandleOf(line);
	caller.exitPoint = HandleOf(ctx.CreateObject("GuestExit", Exit).GetTransform());
}

} // namespace

void BuildTrailerParkGuests(SceneBuildContext& ctx) {
	RegisterGraphs();
	ctx.CreateObject("RoomManager").AddComponent<RoomManager>();
	auto& fsm = ctx.CreateObject("FSMManager").AddComponent<FSMManager>();
	fsm.sleepFSM = GraphLibrary::Get(SleepGraphName);
	fsm.laundryFSM = GraphLibrary::Get(LaundryGraphName);
	ctx.CreateObject("TrailerPark").AddComponent<TrailerPark>();
	ctx.CreateObject("CleanAreaManager").AddComponent<CleanAreaManager>();
	Reception(ctx);
	for (int i = 0; i < 5; ++i)
		Trailer(ctx, i + 1, TrailerSpots[i]);
}

} // namespace Content
