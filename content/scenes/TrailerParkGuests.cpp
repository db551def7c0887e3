#include "content/scenes/TrailerParkGuests.h"

#include <string>

#include "content/graphs/Graphs.h"
#include "engine/anim/Animator.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/CleanAreaManager.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/DeskTrigger.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "game/guests/RoomManager.h"
#include "game/guests/TrailerPark.h"
#include "game/world/CashSpawner.h"

namespace Content {

using namespace Engine;
using Engine::Graph::GraphLibrary;

namespace {

constexpr Vec3 Gate{-28, 0, -18};
constexpr Vec3 Exit{27, 0, -18}; // the far end of the road, so leavers never meet arrivals
constexpr Vec3 LineAt{-10, 0, -8};
constexpr Vec3 TrailerSpots[] = {{-2, 0, 8}, {6, 0, 8}, {14, 0, 8}, {22, 0, 8}, {-10, 0, 8}};
const Color GuestColours[] = {{0.9f, 0.45f, 0.2f, 1}, {0.85f, 0.7f, 0.2f, 1}, {0.8f, 0.3f, 0.35f, 1}};

SceneObject& Child(SceneObject& parent, std::string name, Vec3 local) {
	SceneObject& o = CreateObject(std::move(name), &parent.GetTransform());
	o.GetTransform().SetLocalPosition(local);
	return o;
}

SceneObject& Prop(SceneObject& parent, std::string name, Vec3 local, Vec3 scale, PrimitiveType type, Color color) {
	SceneObject& o = Child(parent, std::move(name), local);
	o.GetTransform().SetLocalScale(scale);
	AddPrimitive(o, type, color);
	return o;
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
		              SceneObject& look = Prop(root, "Look", {0, 1, 0}, {0.7f, 1, 0.7f}, PrimitiveType::Capsule, colour);
		              look.AddComponent<Animator>();
		              SceneObject& hand = Child(root, "HandPoint", {0, 1.1f, 0.45f});
		              auto& guest = root.AddComponent<Customer>();
		              guest.graphics = {look.GetHandle()};
		              guest.Finish = GraphLibrary::Get(FinishGraphName);
		              guest.agent = HandleOf(agent);
		              guest.fsmOwner = HandleOf(owner);
		              guest.handPoint = HandleOf(hand.GetTransform());
	              }};
}

// A bed or rug with its 1 s cleaning zone beside it.
void Cleanable(SceneObject& trailer, std::string name, Vec3 local, Vec3 size, Color color) {
	SceneObject& object = Prop(trailer, name, local, size, PrimitiveType::Cube, color);
	auto& cleanable = object.AddComponent<CleanableObject>();
	SceneObject& zoneObject = Child(trailer, name + "Zone", local + Vec3{0, 0, -1.6f});
	zoneObject.GetTransform().SetLocalScale({2, 0.2f, 2});
	auto& box = zoneObject.AddComponent<BoxCollider>();
	box.isTrigger = true;
	auto& zone = zoneObject.AddComponent<CleanObjectTrigger>();
	zone.cleanableObject = HandleOf(cleanable);
	zone.isPlayerMobActive = true;
	cleanable.cleanObjectTrigger = HandleOf(zone);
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
		auto point = [&](const char* what, Vec3 local) { return HandleOf(Child(trailer, what + std::to_string(place), local).GetTransform()); };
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
	for (int i = 0; i < 3; ++i) room.wanderPoints.push_back(HandleOf(Child(trailer, "Wander" + std::to_string(i), {-2.0f + 2.0f * i, 0, 2}).GetTransform()));
	Cleanable(trailer, "Bed", {-1.5f, 0.25f, 4}, {1.2f, 0.5f, 2}, {0.9f, 0.9f, 0.95f, 1});
	Cleanable(trailer, "Rug", {1.5f, 0.02f, 3}, {1.5f, 0.04f, 1.2f}, {0.6f, 0.3f, 0.3f, 1});
	SceneObject& censor = Prop(trailer, "CensorPivot", {0, 1.2f, 4}, {5, 2.4f, 0.1f}, PrimitiveType::Cube, {0.3f, 0.3f, 0.35f, 1});
	censor.SetActive(false);
	room.censorPivot = censor.GetHandle();
	room.lockedDoor = Prop(trailer, "LockedDoor", {0, 1, -1}, {2, 2, 0.1f}, PrimitiveType::Cube, {0.4f, 0.25f, 0.15f, 1}).GetHandle();
}

void Reception(SceneBuildContext& ctx) {
	SceneObject& lineObject = ctx.CreateObject("ReceptionLine", LineAt);
	for (int i = 0; i < 3; ++i) Child(lineObject, "Line Point " + std::to_string(i), {0, 0, -1.2f * i});
	auto& line = lineObject.AddComponent<Line>();
	line.lineChanged = "OnReceptionLineChanged";

	SceneObject& pileObject = ctx.CreateObject("DeskPile", LineAt + Vec3{2.5f, 0.9f, 2});
	auto& pile = pileObject.AddComponent<TamrokGame::LayoutSystem::LayoutGroup3D>();
	SceneObject& deskObject = ctx.CreateObject("Desk", LineAt + Vec3{0, 0, 2.5f});
	Prop(deskObject, "Counter", {0, 0.5f, -0.8f}, {2, 1, 0.6f}, PrimitiveType::Cube, {0.55f, 0.4f, 0.25f, 1});
	auto& box = deskObject.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	auto& cash = deskObject.AddComponent<CashSpawner>();
	cash.layoutGroup3D = HandleOf(pile);
	auto& desk = deskObject.AddComponent<DeskTrigger>();
	desk.line = HandleOf(line);
	desk.cashSpawner = HandleOf(cash);

	SceneObject& gate = ctx.CreateObject("GuestGate", Gate);
	SceneObject& callerObject = ctx.CreateObject("PrisonerCaller", Gate);
	auto& caller = callerObject.AddComponent<PrisonerCaller>();
	for (int i = 0; i < 3; ++i) caller.prisonerTemplates.push_back(GuestTemplate(i));
	caller.spawnPoint = HandleOf(gate.GetTransform());
	caller.processLine = HandleOf(line);
	caller.exitPoint = HandleOf(ctx.CreateObject("GuestExit", Exit).GetTransform());
}

}  // namespace

void BuildTrailerParkGuests(SceneBuildContext& ctx) {
	RegisterGraphs();
	ctx.CreateObject("RoomManager").AddComponent<RoomManager>();
	auto& fsm = ctx.CreateObject("FSMManager").AddComponent<FSMManager>();
	fsm.sleepFSM = GraphLibrary::Get(SleepGraphName);
	ctx.CreateObject("TrailerPark").AddComponent<TrailerPark>();
	ctx.CreateObject("CleanAreaManager").AddComponent<CleanAreaManager>();
	Reception(ctx);
	for (int i = 0; i < 5; ++i) Trailer(ctx, i + 1, TrailerSpots[i]);
}

}  // namespace Content
