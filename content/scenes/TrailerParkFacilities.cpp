#include "content/scenes/TrailerParkFacilities.h"

#include <string>

#include "content/scenes/common/Doors.h"
#include "content/scenes/common/Effects.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/AudioRandomizer.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/CleanableSaver.h"
#include "game/guests/FacilitySupplySaver.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Toilet.h"
#include "game/guests/ToiletRoom.h"
#include "game/guests/ToiletTrigger.h"
#include "game/guests/TrailerPark.h"
#include "game/world/ArcadeIdleTriggers/UnlimitedAreaTrigger.h"
#include "game/world/CashSpawner.h"
#include "game/world/MachineSystem/LaundryMachine.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/TrashArea.h"
#include "game/world/TrashAreaTrigger.h"

namespace Content {

using namespace Engine;

namespace {

// Behind the toilets' pay zone (-16, -8), west of the reception queue; the laundry corner behind
// its own zone further west.
constexpr Vec3 ToiletRoomAt{-16, 0, -3};
constexpr Vec3 PaperShelfAt{-20.5f, 0, -6};
constexpr Vec3 LaundryAt{-24, 0, -3};
constexpr Vec3 TrashAt{-28, 0, -6};
constexpr float ToiletX[] = {-1.5f, 1.5f};
constexpr Color TileWhite{0.88f, 0.9f, 0.92f, 1};
constexpr Color WallBlue{0.55f, 0.7f, 0.85f, 1};
constexpr Color PaperWhite{0.97f, 0.97f, 1.0f, 1};

const ResourceSO* Kind(std::string_view id) {
	return Assets<ResourceSO>::Find(id);
}

SceneObject& Child(SceneBuildContext& ctx, SceneObject& parent, std::string name, Vec3 local) {
	SceneObject& o = ctx.CreateObject(std::move(name), &parent.GetTransform());
	o.GetTransform().SetLocalPosition(local);
	return o;
}

MeshRenderer& Prop(SceneBuildContext& ctx, SceneObject& parent, std::string name, Vec3 local, Vec3 scale,
                   PrimitiveType type, Color color) {
	SceneObject& o = Child(ctx, parent, std::move(name), local);
	o.GetTransform().SetLocalScale(scale);
	return AddPrimitive(o, type, color);
}

BoxCollider& TriggerBox(SceneObject& o, Vec3 size) {
	auto& box = o.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = size;
	return box;
}

// The toilets' banknotes: a 2 × 3 grid on a low table outside the east wall, further notes in layers.
CashSpawner& ToiletPile(SceneBuildContext& ctx, SceneObject& room) {
	SceneObject& pileObject = Child(ctx, room, "ToiletPile", {4.2f, 0, -1.0f});
	auto& cash = pileObject.AddComponent<CashSpawner>();
	cash.layoutGroup3D = HandleOf(BuildMoneyTable(ctx, pileObject, 2, 3));
	cash.cashTemplate = NotePrefab(5);
	return cash;
}

// The toilet's 1 s cleaning zone beside its stall, with stains on the bowl while it is dirty; left
// dirty, it is dirty again after a relaunch.
CleanableObject& ToiletDirt(SceneBuildContext& ctx, SceneObject& room, SceneObject& bowl,
                            const std::string& name, float x) {
	auto& dirt = bowl.AddComponent<CleanableObject>();
	SceneObject& stains = Child(ctx, bowl, "Stains", {0, 0.55f, 0});
	for (int i = 0; i < 3; ++i)
		Prop(ctx, stains, "Stain" + std::to_string(i),
		     {-0.25f + 0.25f * static_cast<float>(i), 0, 0.1f * static_cast<float>(i % 2)},
		     {0.3f, 0.04f, 0.3f}, PrimitiveType::Cylinder, {0.42f, 0.3f, 0.15f, 1});
	stains.SetActive(false);
	dirt.UnCleaning.AddPersistent(stains.GetHandle(), &SceneObject::SetActive, true);
	dirt.CleaningCompleted.AddPersistent(stains.GetHandle(), &SceneObject::SetActive, false);
	SceneObject& zoneObject = Child(ctx, room, name + "CleanZone", {x, 0, -0.6f});
	BuildCleanZone(ctx, zoneObject, dirt, {1.4f, 0.2f, 1.0f}, 1.0f, {0, 0.1f, -0.8f}, {1.0f, 0.2f});
	bowl.AddComponent<CleanableSaver>().cleanableObject = HandleOf(dirt);
	return dirt;
}

// A stall at the back of the room: the bowl, a door that swings shut while it is in use, the
// cover over it, and in front the paper zone that shows while the toilet wants paper.
Toilet& BuildToilet(SceneBuildContext& ctx, SceneObject& room, int index, CashSpawner& pile) {
	const std::string name = "Toilet_" + std::to_string(index + 1);
	const float x = ToiletX[index];
	SceneObject& stall = Child(ctx, room, name, {x, 0, 3.2f});
	auto& toilet = stall.AddComponent<Toilet>();
	SceneObject& bowl = Child(ctx, stall, "Bowl", {0, 0, 0.4f});
	Prop(ctx, bowl, "Seat", {0, 0.25f, 0}, {0.6f, 0.5f, 0.7f}, PrimitiveType::Cylinder, TileWhite);
	Prop(ctx, bowl, "Tank", {0, 0.6f, 0.4f}, {0.6f, 0.7f, 0.25f}, PrimitiveType::Cube, TileWhite);
	toilet.toiletPosition = HandleOf(Child(ctx, stall, "ToiletPosition", {0, 0, -0.2f}).GetTransform());
	toilet.bathPosition = toilet.toiletPosition;
	SceneObject& cover = Child(ctx, stall, "Censor", {0, 1.1f, -0.8f});
	Prop(ctx, cover, "Cover", {}, {1.6f, 2.2f, 0.05f}, PrimitiveType::Cube, {0.35f, 0.45f, 0.6f, 1});
	cover.SetActive(false);
	toilet.censor = cover.GetHandle();
	SceneObject& hinge = Child(ctx, stall, "Door", {-0.8f, 0, -0.8f});
	Prop(ctx, hinge, "Panel", {0.75f, 1.0f, 0}, {1.5f, 2.0f, 0.06f}, PrimitiveType::Cube,
	     {0.45f, 0.3f, 0.2f, 1});
	hinge.GetTransform().SetLocalRotation(Quat::Euler({0, Toilet::DoorOpenYaw, 0}));
	toilet.door = HandleOf(hinge.GetTransform());
	toilet.cleanableObject = HandleOf(ToiletDirt(ctx, room, bowl, name, x + (index == 0 ? -1.3f : 1.3f)));
	toilet.cashSpawner = HandleOf(pile);
	stall.AddComponent<FacilitySupplySaver>().toilet = HandleOf(toilet);
	// The flush heard as a guest sits down, a little higher or lower each time.
	SceneObject& sound = Child(ctx, stall, "FlushSound", {0, 0.6f, 0.4f});
	sound.AddComponent<AudioSource>().playOnAwake = false;
	auto& flush = sound.AddComponent<AudioRandomizer>();
	flush.clips = {AudioClip::Get("flush")};
	flush.changePitch = true;
	toilet.toiletSound = HandleOf(flush);

	SceneObject& paperZone = Child(ctx, room, name + "PaperZone", {x, 0, 1.4f});
	toilet.towelCollider = HandleOf(static_cast<Collider&>(TriggerBox(paperZone, {1.4f, 0.2f, 1.2f})));
	auto& paper = paperZone.AddComponent<ToiletTrigger>();
	paper.toilet = HandleOf(toilet);
	paper.toiletSO = Kind("toilet_paper");
	SceneObject& marker = BuildFloorMarker(ctx, paperZone.GetTransform(), {}, 1.2f, PaperWhite);
	Prop(ctx, marker, "Roll", {0, 0.15f, 0}, {0.3f, 0.15f, 0.3f}, PrimitiveType::Cylinder, PaperWhite);
	toilet.interactionArea = HandleOf(marker.GetTransform());
	return toilet;
}

// Three walls that fade while the player is inside, a tiled floor and the open front to the south.
void Walls(SceneBuildContext& ctx, SceneObject& o, ToiletRoom& room) {
	Prop(ctx, o, "Floor", {0, 0.015f, 2}, {0.6f, 1, 0.5f}, PrimitiveType::Plane, TileWhite);
	const struct {
		const char* name;
		Vec3 at, size;
	} walls[] = {{"BackWall", {0, 1.2f, 4.5f}, {6, 2.4f, 0.15f}},
	             {"WestWall", {-3, 1.2f, 2}, {0.15f, 2.4f, 5}},
	             {"EastWall", {3, 1.2f, 2}, {0.15f, 2.4f, 5}},
	             {"Partition", {0, 1.0f, 3.2f}, {0.1f, 2.0f, 2.4f}}};
	for (const auto& w : walls)
		room.materials.push_back(HandleOf(Prop(ctx, o, w.name, w.at, w.size, PrimitiveType::Cube, WallBlue)));
	// The open side gets a knee-high front either side of the door, so the stalls stay in view.
	for (float side : {-1.0f, 1.0f})
		Prop(ctx, o, side < 0 ? "FrontWest" : "FrontEast", {side * 1.875f, 0.45f, -0.5f},
		     {2.25f, 0.9f, 0.15f}, PrimitiveType::Cube, WallBlue);
	BuildDoor(ctx, {0, 0, -0.5f}, o);
}

void BuildToiletRoom(SceneBuildContext& ctx) {
	SceneObject& o = ctx.CreateObject("ToiletRoom", ToiletRoomAt);
	auto& room = o.AddComponent<ToiletRoom>();
	Walls(ctx, o, room);
	// The queue waits in front of the open side, head at the doorway, so guests walk straight in.
	SceneObject& lineObject = Child(ctx, o, "ToiletLine", {0, 0, -1.0f});
	for (int i = 0; i < 3; ++i)
		Child(ctx, lineObject, "Line Point " + std::to_string(i), {0, 0, -1.2f * static_cast<float>(i)});
	auto& line = lineObject.AddComponent<Line>();
	line.lineChanged = "OnToiletLineChanged";
	room.line = HandleOf(line);
	CashSpawner& pile = ToiletPile(ctx, o);
	for (int i = 0; i < 2; ++i)
		room.toilets.push_back(HandleOf(BuildToilet(ctx, o, i, pile)));
	// Inside the room the player's camera swings aside and the walls fade.
	SceneObject& zone = Child(ctx, o, "ToiletZone", {0, 1, 2});
	zone.SetTag("Toilet");
	TriggerBox(zone, {5.6f, 2, 4.6f});
	if (SceneObject* park = FindBuilt(ctx, "TrailerPark"))
		if (auto* site = park->GetComponent<TrailerPark>())
			site->toiletRooms.push_back(HandleOf(static_cast<Component&>(room)));
}

// The endless paper shelf: stand in it to take rolls onto the stack, one a second.
void BuildPaperShelf(SceneBuildContext& ctx) {
	SceneObject& shelf = BuildZone(ctx, "PaperShelf", PaperShelfAt, PaperWhite);
	SceneObject& rack = Child(ctx, shelf, "Rack", {0, 0.6f, 1.4f});
	Prop(ctx, rack, "Board", {}, {1.6f, 1.2f, 0.5f}, PrimitiveType::Cube, {0.6f, 0.45f, 0.3f, 1});
	for (int i = 0; i < 3; ++i)
		Prop(ctx, rack, "Roll" + std::to_string(i), {-0.5f + 0.5f * static_cast<float>(i), 0.7f, 0},
		     {0.25f, 0.12f, 0.25f}, PrimitiveType::Cylinder, PaperWhite);
	auto& trigger = shelf.AddComponent<UnlimitedAreaTrigger>();
	trigger.resourceSO = Kind("toilet_paper");
	SwellWhileStoodOn(trigger, *shelf.GetTransform().Find("Tile"));
	trigger.fillImage = HandleOf(
	    BuildWorldBar(ctx, "PaperBar", shelf.GetTransform(), {0, 0.1f, -1.3f}, {1.4f, 0.25f}, PaperWhite));
}

// Dirty laundry into the washer's input tray, clean laundry out of its output tray, and a bin for
// whatever the player no longer wants to carry.
void BuildLaundryCorner(SceneBuildContext& ctx) {
	SceneObject& corner = ctx.CreateObject("LaundryCorner", LaundryAt);
	Transform& t = corner.GetTransform();
	Tray& input = BuildTray(ctx, "LaundryInput", {-1.5f, 0, 1.5f}, 6, {Kind("dirty_laundry")}, &t);
	Tray& output = BuildTray(ctx, "LaundryOutput", {1.5f, 0, 1.5f}, 6, {Kind("clean_laundry")}, &t);
	BuildMachine<LaundryMachine>(ctx, "Washer", {0, 0, 3.2f}, input, output, &t);
	BuildTrayZones(ctx, input, output, &t);

	SceneObject& bin = BuildZone(ctx, "TrashBin", TrashAt, {0.5f, 0.5f, 0.55f, 1});
	Prop(ctx, bin, "Can", {0, 0.5f, 1.4f}, {0.8f, 1.0f, 0.8f}, PrimitiveType::Cylinder,
	     {0.3f, 0.32f, 0.35f, 1});
	auto& area = bin.AddComponent<TrashArea>();
	area.dropPoint = HandleOf(Child(ctx, bin, "DropPoint", {0, 1.1f, 1.4f}).GetTransform());
	bin.AddComponent<TrashAreaTrigger>().trashArea = HandleOf(area);
}

} // namespace

void BuildTrailerParkFacilities(SceneBuildContext& ctx) {
	BuildToiletRoom(ctx);
	BuildPaperShelf(ctx);
	BuildLaundryCorner(ctx);
}

} // namespace Content
