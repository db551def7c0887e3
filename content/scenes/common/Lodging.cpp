/*
 * Assembles the lodging pieces out of scene objects and components, and returns the main component
 * of each so that a scene can go on wiring it. A builder creates or takes its object, hangs props
 * and marker points on it, then stores handles to those parts in the gameplay component. Child
 * positions are local, so a piece moves as a whole with its object. The pieces meet through
 * arguments: the queue has to exist before the desk that serves it, and a trailer's object before
 * its furniture.
 */
#include "content/scenes/common/Lodging.h"

#include "content/graphs/Graphs.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/DeskTrigger.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Room.h"
#include "game/world/CashSpawner.h"

namespace Content {

using namespace Engine;
using Engine::Graph::GraphLibrary;

namespace {

constexpr Color DeskBlue{0.35f, 0.7f, 1.0f, 1};

// Brown stains on top of a bed or rug, shown while it is dirty so a dirty trailer looks it.
SceneObject& Stains(SceneObject& trailer, const std::string& name, Vec3 top, Vec3 size) {
	SceneObject& stains = Child(trailer, name + "Stains", top);
	// Fractions of the furniture's size, multiplied by size.x and size.z below, so the pattern
	// spreads with a longer bed; the discs themselves keep their own size.
	const Vec3 spots[] = {{-0.25f, 0, 0.3f}, {0.2f, 0, -0.2f}, {0.05f, 0, 0.55f}};
	for (int i = 0; i < 3; ++i) {
		// Gives widths of 0.35, 0.47 and 0.59, so the three spots don't look alike.
		const float d = 0.35f + 0.12f * static_cast<float>(i);
		Prop(stains, "Stain" + std::to_string(i), {spots[i].x * size.x, 0, spots[i].z * size.z},
		     {d, 0.02f, d}, PrimitiveType::Cylinder, {0.42f, 0.3f, 0.15f, 1});
	}
	// Starts hidden, as the furniture starts out unstained; BuildRoomCleanable ties the later
	// switching to the cleaning events.
	stains.SetActive(false);
	return stains;
}

// The desk's banknotes: a 3 × 4 grid lying on the counter (three along the counter, four deep),
// further notes stacking in layers on top.
TamrokGame::LayoutSystem::LayoutGroup3D& DeskPile(SceneObject& desk) {
	// The height of 1.02 lies just above the counter's top, which is at 1 (centre 0.5 plus half of
	// its height of 1). Keep the two in step when the counter changes.
	return BuildGrid(desk, "DeskPile", {0.85f, 1.02f, -1.6f}, {0.55f, 0.07f, 0.33f});
}

} // namespace

Customer& BuildGuestBody(SceneObject& root, Color colour,
                         const std::function<void(SceneObject& root, SceneObject& look)>& dress) {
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
	// The graph gets its own copy of the walking speed, so a change here has to be made to
	// agent.speed as well.
	owner.blackboard.SetValue("Speed", 4.0f);
	owner.SetEnabled(false);
	SceneObject& look = Prop(root, "Look", {0, 1, 0}, {0.7f, 1, 0.7f}, PrimitiveType::Capsule, colour);
	// Runs before the Customer is added, so a `dress` callback can't look for that component on
	// the root.
	if (dress) dress(root, look);
	SceneObject& hand = Child(root, "HandPoint", {0, 1.1f, 0.45f});
	auto& guest = root.AddComponent<Customer>();
	// Lists the look alone; something that `dress` hangs directly on the root is not part of this
	// list.
	guest.graphics = {look.GetHandle()};
	guest.Finish = GraphLibrary::Get(FinishGraphName);
	guest.agent = HandleOf(agent);
	guest.fsmOwner = HandleOf(owner);
	guest.handPoint = HandleOf(hand.GetTransform());
	return guest;
}

Room& BuildTrailerShell(SceneBuildContext& ctx, std::string name, Vec3 at) {
	SceneObject& trailer = ctx.CreateObject(std::move(name), at);
	trailer.SetTag("Room");
	// The plane primitive is 10 m on a side: a 6 m floor.
	Prop(trailer, "Floor", {0, 0.01f, 2}, {0.6f, 1, 0.6f}, PrimitiveType::Plane, {0.75f, 0.7f, 0.6f, 1});
	auto& room = trailer.AddComponent<Room>();
	// Two mirrored places, at x -1.5 and 1.5. The floor reaches from -3 to 3 in x and from -1 to 5
	// in z, so the points below all lie within it.
	for (int place = 0; place < 2; ++place) {
		const float x = place == 0 ? -1.5f : 1.5f;
		RoomPart part;
		// Adds the place's number to the name, giving "Idle0" and "Idle1", which keeps the points
		// of both places apart under one trailer.
		auto point = [&](const char* what, Vec3 local) {
			return HandleOf(Child(trailer, what + std::to_string(place), local).GetTransform());
		};
		part.idlePoint = point("Idle", {x, 0, 1});
		part.sitPoint = point("Sit", {x, 0, 1.5f});
		part.sleepStartPoint = point("SleepStart", {x, 0, 2.5f});
		// Raised by half a metre, unlike the start point before it, which is at floor level beside
		// the sleeping place.
		part.sleepPoint = point("Sleep", {x, 0.5f, 4});
		part.searchIdlePoint = point("SearchIdle", {x, 0, 1});
		// Halving x brings the two finish points to -0.75 and 0.75, closer together near the
		// trailer's front edge.
		part.finishPoint = point("Finish", {x * 0.5f, 0, -0.5f});
		// Both places get a point of their own at the same central spot.
		part.laundryPoint = point("Laundry", {0, 0, 0.5f});
		part.lookAtPoint = point("LookAt", {x, 0, 1.5f});
		room.roomParts.push_back(part);
	}
	return room;
}

CleanableObject& BuildRoomCleanable(SceneBuildContext& ctx, SceneObject& trailer, std::string name,
                                    Vec3 local, Vec3 size, Color color, bool stained) {
	SceneObject& object = Prop(trailer, name, local, size, PrimitiveType::Cube, color);
	auto& cleanable = object.AddComponent<CleanableObject>();
	if (stained) {
		// Half the height plus 1 cm puts the stains just over the top face, so they don't flicker
		// against it. They hang on the trailer and not on the scaled prop, which is why the size
		// is passed along.
		SceneObject& stains = Stains(trailer, name, local + Vec3{0, size.y * 0.5f + 0.01f, 0}, size);
		// The two calls carry a fixed argument: becoming dirty shows the stains, finishing the
		// cleaning hides them. Without `stained` neither is added.
		cleanable.UnCleaning.AddPersistent(stains.GetHandle(), &SceneObject::SetActive, true);
		cleanable.CleaningCompleted.AddPersistent(stains.GetHandle(), &SceneObject::SetActive, false);
	}

	// The zone lies 1.6 m towards negative z from the furniture's centre, the side that faces the
	// trailer's front edge.
	SceneObject& zoneObject = Child(trailer, name + "Zone", local + Vec3{0, 0, -1.6f});
	BuildCleanZone(ctx, zoneObject, cleanable, {1.6f, 0.2f, 1.2f}, 1.2f, {0, 0.1f, -0.9f}, {1.2f, 0.22f});
	return cleanable;
}

Line& BuildReceptionLine(SceneBuildContext& ctx, Vec3 at) {
	SceneObject& lineObject = ctx.CreateObject("ReceptionLine", at);
	// Puts the places at z 0, -1.2 and -2.4, the first being the head. They are not handed to the
	// Line here, just hung under its object.
	for (int i = 0; i < 3; ++i)
		Child(lineObject, "Line Point " + std::to_string(i), {0, 0, -1.2f * static_cast<float>(i)});
	auto& line = lineObject.AddComponent<Line>();
	// An event name held as plain text, so the compiler won't notice if it is renamed here and not
	// where it is listened for.
	line.lineChanged = "OnReceptionLineChanged";
	return line;
}

DeskTrigger& BuildReceptionDesk(SceneBuildContext& ctx, Line& line, Vec3 at) {
	SceneObject& deskObject = ctx.CreateObject("Desk", at);
	// The counter between the guest at the head of the queue and the player behind it, long
	// enough to hold the banknote pile at its east end.
	Prop(deskObject, "Counter", {0.8f, 0.5f, -1.1f}, {3.6f, 1, 1.4f}, PrimitiveType::Cube,
	     {0.55f, 0.4f, 0.25f, 1});
	auto& box = deskObject.AddComponent<BoxCollider>();
	// A trigger lets the player walk into the zone instead of being stopped by it.
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	auto& cash = deskObject.AddComponent<CashSpawner>();
	cash.layoutGroup3D = HandleOf(DeskPile(deskObject));
	// Added after the cash spawner, because it takes a handle to it; the queue comes from the
	// caller and must outlive this wiring.
	auto& desk = deskObject.AddComponent<DeskTrigger>();
	desk.line = HandleOf(line);
	desk.cashSpawner = HandleOf(cash);
	desk.interactionCanvas =
	    HandleOf(BuildFloorMarker(ctx, deskObject.GetTransform(), {}, 2.0f, DeskBlue).GetTransform());
	desk.fill = HandleOf(BuildWorldBar(ctx, "CheckInBar", deskObject.GetTransform(), {-2.0f, 0.1f, 0.3f},
	                                   {1.4f, 0.3f}, DeskBlue));
	return desk;
}

} // namespace Content
