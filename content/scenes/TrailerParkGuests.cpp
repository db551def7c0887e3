#include "content/scenes/TrailerParkGuests.h"
#include "content/scenes/common/Stage.h"

#include <string>

#include "content/graphs/Graphs.h"
#include "content/scenes/common/Doors.h"
#include "content/scenes/common/Effects.h"
#include "content/scenes/common/Outfits.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/CleanAreaManager.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/DeskTrigger.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LaundryBasket.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "game/guests/RoomManager.h"
#include "game/guests/TrailerPark.h"
#include "game/world/CashSpawner.h"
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
constexpr Color CleanYellow{0.98f, 0.8f, 0.25f, 1};
constexpr Color DeskBlue{0.35f, 0.7f, 1.0f, 1};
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

// A guest: a warm capsule look, a walker, the guest graph (started by Customer half a second in)
// and a touch zone for the laundry hand-over.
Prefab GuestTemplate(int index) {
	const Color colour = GuestColours[index];
	return Prefab{"Guest_" + std::to_string(index + 1), [colour](SceneObject& root) {
		              auto& agent = root.AddComponent<Nav::NavAgent>();
		              agent.speed = 4.0f;
		              agent.stoppingDistance = 0.1f;
		              agent.radius = 0.35f;
		              auto& zone = root.AddComponent<CapsuleCollider>();
		              zone.isTrigger = true;
		              zone.center = {0, 1, 0};
		              zone.radius = 0.5f;
		              auto& owner = root.AddComponent<Graph::GraphOwner>();
		              owner.graph = GraphLibrary::Get(GuestGraphName);
		              owner.blackboard.SetValue("Speed", 4.0f);
		              owner.SetEnabled(false);
		              SceneObject& look =
		                  Prop(root, "Look", {0, 1, 0}, {0.7f, 1, 0.7f}, PrimitiveType::Capsule, colour);
		              look.AddComponent<Animator>();
		              BuildGuestOutfit(root, look);
		              SceneObject& hand = Child(root, "HandPoint", {0, 1.1f, 0.45f});
		              auto& guest = root.AddComponent<Customer>();
		              guest.graphics = {look.GetHandle()};
		              guest.Finish = GraphLibrary::Get(FinishGraphName);
		              guest.agent = HandleOf(agent);
		              guest.fsmOwner = HandleOf(owner);
		              guest.handPoint = HandleOf(hand.GetTransform());
		              guest.laundryBasketTemplate = LaundryBasketTemplate();
		              guest.laundryClean = Assets<ResourceSO>::Find("clean_laundry");
		              guest.needLaundryCanvas = LaundryBubble(root).GetHandle();
	              }};
}

// Brown stains on top of a bed or rug, shown while it is dirty so a dirty trailer looks it.
SceneObject& Stains(SceneObject& trailer, const std::string& name, Vec3 top, Vec3 size) {
	SceneObject& stains = Child(trailer, name + "Stains", top);
	const Vec3 spots[] = {{-0.25f, 0, 0.3f}, {0.2f, 0, -0.2f}, {0.05f, 0, 0.55f}};
	for (int i = 0; i < 3; ++i) {
		const float d = 0.35f + 0.12f * static_cast<float>(i);
		Prop(stains, "Stain" + std::to_string(i), {spots[i].x * size.x, 0, spots[i].z * size.z},
		     {d, 0.02f, d}, PrimitiveType::Cylinder, {0.42f, 0.3f, 0.15f, 1});
	}
	stains.SetActive(false);
	return stains;
}

// A bed or rug with its 1 s cleaning zone in front of it: a floor marker that grows while someone
// cleans, a bar filling with the cleaning, and stains on the object while it is dirty.
CleanableObject& Cleanable(SceneBuildContext& ctx, SceneObject& trailer, std::string name, Vec3 local,
                           Vec3 size, Color color) {
	SceneObject& object = Prop(trailer, name, local, size, PrimitiveType::Cube, color);
	auto& cleanable = object.AddComponent<CleanableObject>();
	SceneObject& stains = Stains(trailer, name, local + Vec3{0, size.y * 0.5f + 0.01f, 0}, size);
	cleanable.UnCleaning.AddPersistent(stains.GetHandle(), &SceneObject::SetActive, true);
	cleanable.CleaningCompleted.AddPersistent(stains.GetHandle(), &SceneObject::SetActive, false);

	SceneObject& zoneObject = Child(trailer, name + "Zone", local + Vec3{0, 0, -1.6f});
	auto& box = zoneObject.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {1.6f, 0.2f, 1.2f};
	auto& zone = zoneObject.AddComponent<CleanObjectTrigger>();
	zone.cleanableObject = HandleOf(cleanable);
	zone.isPlayerMobActive = true;
	zone.interactionCanvas =
	    HandleOf(BuildFloorMarker(ctx, zoneObject.GetTransform(), {}, 1.2f, CleanYellow).GetTransform());
	zone.interactionCanvasScale = Vec3::One();
	zone.image = HandleOf(BuildWorldBar(ctx, "CleanBar", zoneObject.GetTransform(), {0, 0.1f, -0.9f},
	                                    {1.2f, 0.22f}, CleanYellow));
	cleanable.cleanObjectTrigger = HandleOf(zone);
	return cleanable;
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
	SceneObject& trailer = ctx.CreateObject("Trailer_" + std::to_string(number), at);
	trailer.SetTag("Room");
	// The plane primitive is 10 m on a side: a 6 m floor.
	Prop(trailer, "Floor", {0, 0.01f, 2}, {0.6f, 1, 0.6f}, PrimitiveType::Plane, {0.75f, 0.7f, 0.6f, 1});
	auto& room = trailer.AddComponent<Room>();
	for (int place = 0; place < 2; ++place) {
		const float x = place == 0 ? -1.5f : 1.5f;
		RoomPart part;
		auto point = [&](const char* what, Vec3 local) {
			return HandleOf(Child(trailer, what + std::to_string(place), local).GetTransform());
		};
		part.idlePoint = point("Idle", {x, 0, 1});
		part.sitPoint = point("Sit", {x, 0, 1.5f});
		part.sleepStartPoint = point("SleepStart", {x, 0, 2.5f});
		part.sleepPoint = point("Sleep", {x, 0.5f, 4});
		part.searchIdlePoint = point("SearchIdle", {x, 0, 1});
		part.finishPoint = point("Finish", {x * 0.5f, 0, -0.5f});
		part.laundryPoint = point("Laundry", {0, 0, 0.5f});
		part.lookAtPoint = point("LookAt", {x, 0, 1.5f});
		room.roomParts.push_back(part);
	}
	for (int i = 0; i < 3; ++i)
		room.wanderPoints.push_back(
		    HandleOf(Child(trailer, "Wander" + std::to_string(i), {-2.0f + 2.0f * i, 0, 2}).GetTransform()));
	CleanableObject& bed =
	    Cleanable(ctx, trailer, "Bed", {-1.5f, 0.25f, 4}, {1.2f, 0.5f, 2}, {0.9f, 0.9f, 0.95f, 1});
	BuildBedSheet(trailer, bed, {-1.5f, 0.5f, 3.8f}, {1.3f, 1.5f});
	BuildBedPillow(trailer, bed, {-1.5f, 0.58f, 4.72f});
	Cleanable(ctx, trailer, "Rug", {1.5f, 0.02f, 3}, {1.5f, 0.04f, 1.2f}, {0.6f, 0.3f, 0.3f, 1});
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

// The desk's banknotes: a 3 × 4 grid lying on the counter (three along the counter, four deep),
// further notes stacking in layers on top.
TamrokGame::LayoutSystem::LayoutGroup3D& DeskPile(SceneObject& desk) {
	using namespace TamrokGame::LayoutSystem;
	SceneObject& pileObject = Child(desk, "DeskPile", {0.85f, 1.02f, -1.6f});
	auto& pile = pileObject.AddComponent<LayoutGroup3D>();
	pile.Style = LayoutStyle::Euclidean;
	pile.LayoutAxis = LayoutAxis3D::X;
	pile.GridConstraintCount = 3;
	pile.SecondaryLayoutAxis = LayoutAxis3D::Z;
	pile.SecondaryConstraintCount = 4;
	pile.ElementDimensions = {0.55f, 0.07f, 0.33f};
	return pile;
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
	SceneObject& lineObject = ctx.CreateObject("ReceptionLine", LineAt);
	for (int i = 0; i < 3; ++i)
		Child(lineObject, "Line Point " + std::to_string(i), {0, 0, -1.2f * i});
	auto& line = lineObject.AddComponent<Line>();
	line.lineChanged = "OnReceptionLineChanged";

	SceneObject& deskObject = ctx.CreateObject("Desk", LineAt + Vec3{0, 0, 2.5f});
	// The counter between the guest at the head of the queue and the player behind it, long
	// enough to hold the banknote pile at its east end.
	Prop(deskObject, "Counter", {0.8f, 0.5f, -1.1f}, {3.6f, 1, 1.4f}, PrimitiveType::Cube,
	     {0.55f, 0.4f, 0.25f, 1});
	auto& box = deskObject.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	auto& cash = deskObject.AddComponent<CashSpawner>();
	cash.layoutGroup3D = HandleOf(DeskPile(deskObject));
	auto& desk = deskObject.AddComponent<DeskTrigger>();
	desk.line = HandleOf(line);
	desk.cashSpawner = HandleOf(cash);
	desk.interactionCanvas =
	    HandleOf(BuildFloorMarker(ctx, deskObject.GetTransform(), {}, 2.0f, DeskBlue).GetTransform());
	desk.fill = HandleOf(BuildWorldBar(ctx, "CheckInBar", deskObject.GetTransform(), {-2.0f, 0.1f, 0.3f},
	                                   {1.4f, 0.3f}, DeskBlue));
	desk.paperSound = HandleOf(PaperSound(deskObject));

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
