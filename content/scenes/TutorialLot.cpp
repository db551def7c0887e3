#include "content/scenes/TutorialLot.h"

#include <string>
#include <tuple>

#include "content/graphs/Graphs.h"
#include "content/scenes/common/Doors.h"
#include "content/scenes/common/Lodging.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/framework/EventAction.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/framework/UISystem/UIManager.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/DeskTrigger.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "game/guests/RoomManager.h"
#include "game/guests/TrailerPark.h"
#include "game/world/ArcadeIdleTriggers/FilledBarTrigger.h"
#include "game/world/ArcadeIdleTriggers/TrayInputTrigger.h"
#include "game/world/CashSpawner.h"
#include "game/world/MachineSystem/LaundryMachine.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "game/world/ResourceSystem/ResourceSO.h"

namespace Content {

using namespace Engine;
using Engine::Graph::GraphLibrary;

namespace {

// The lot is 24 × 16 round the origin, the road side south. The reception stands west, the washer
// and the towel shelf in the middle, the pump corner east; the dirt spots and the upgrade pad lie
// along the south, by where the player starts.
constexpr Vec3 DeskAreaAt{-4, 0, -3};
constexpr Vec3 KeeperAt{-10, 0, -6};
constexpr Vec3 DeskAt{-8, 0, -1};
constexpr Vec3 LineAt{-8, 0, -3.5f};
constexpr Vec3 GateAt{-11, 0, -7};
constexpr Vec3 TrailerAt{-8, 0, 2.5f};
constexpr Vec3 WasherAt{2, 0, 1};
constexpr Vec3 ShelfAt{7, 0, 3};
constexpr Vec3 PumpZoneAt{6, 0, -4};
constexpr Vec3 TankerAt{10, 0, 0};
constexpr Vec3 TankerZoneAt{8, 0, 0};
constexpr Vec3 ExitZoneAt{10, 0, -5.5f};
constexpr Vec3 TankerGone{10, 0, -14};
constexpr Vec3 SpotSpots[] = {{-1, 0, -6}, {1.5f, 0, -6.5f}, {4, 0, -6}};
constexpr Vec3 PadAt{1, 0, -2.5f};

constexpr Color AreaGreen{0.3f, 0.85f, 0.4f, 1};
constexpr Color DeskBlue{0.35f, 0.7f, 1.0f, 1};
constexpr Color PumpRed{0.85f, 0.25f, 0.2f, 1};
constexpr Color CircleWhite{1, 1, 1, 0.6f};
constexpr int DeskPrice = 40;
constexpr int DeskNoteMoney = 5;
constexpr int KeeperPrice = 999999;
constexpr float NoteValue = 5.0f;
constexpr float PumpSeconds = 2.0f, TankerSeconds = 2.0f, ExitSeconds = 1.0f;
constexpr float TankerDriveSeconds = 2.5f;

const ResourceSO* Kind(std::string_view id) {
	return Assets<ResourceSO>::Find(id);
}

// A short shot from behind and above onto `lookAt`, hidden until a step cuts to it.
SceneObject& ShotCamera(SceneBuildContext& ctx, std::string name, Vec3 lookAt) {
	const Vec3 offset{0, 12, -9};
	SceneObject& o = ctx.CreateObject(std::move(name), lookAt + offset);
	auto& cam = o.AddComponent<VirtualCamera>();
	cam.priority = 15;
	cam.followOffset = offset;
	o.GetTransform().SetRotation(Quat::LookRotation(-offset));
	o.SetActive(false);
	return o;
}

// A pale disc round a zone whose first child pulses while a step points at it; the pulse scales
// that child from 1, so the disc's own size sits one level further down.
SceneObject& PulseCircle(SceneBuildContext& ctx, std::string name, Vec3 at) {
	SceneObject& circle = ctx.CreateObject(std::move(name), at + Vec3{0, 0.03f, 0});
	SceneObject& pulse = Child(circle, "Pulse", {});
	Prop(pulse, "Disc", {}, {2.8f, 0.01f, 2.8f}, PrimitiveType::Cylinder, CircleWhite)
	    .GetComponent<MeshRenderer>()
	    ->material.transparent = true;
	circle.SetActive(false);
	return circle;
}

// A pay zone of the unlock chain: its floor, a pulsing border, the price pill and its camera shot.
PurchaseArea& PayZone(SceneBuildContext& ctx, std::string name, Vec3 at, int price, int notes, int index) {
	SceneObject& o = ctx.CreateObject(std::move(name), at);
	Prop(o, "Floor", {0, 0.02f, 0}, {0.2f, 1, 0.2f}, PrimitiveType::Plane, AreaGreen);
	SceneObject& borders = Child(o, "Borders", {0, 0.01f, 0});
	Prop(borders, "Outline", {}, {0.24f, 1, 0.24f}, PrimitiveType::Plane, {0.85f, 1.0f, 0.85f, 1});
	auto& area = o.AddComponent<PurchaseArea>();
	area.startingPrice = price;
	area.index = index;
	area.moneyPerNote = notes;
	area.experience = 1;
	area.borders = borders.GetHandle();
	Ui::Image& fill =
	    BuildWorldBar(ctx, "Price", o.GetTransform(), {0, 0.1f, -1.6f}, {2.0f, 0.8f}, AreaGreen);
	area.fillImage = HandleOf(fill);
	area.priceText = HandleOf(BuildWorldLabel(ctx, fill, std::to_string(price), SpriteAtlas::Coin));
	SceneObject& zone = Child(o, "Zone", {});
	auto& box = zone.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	zone.AddComponent<PurchaseAreaTrigger>().purchaseArea = HandleOf(area);
	return area;
}

// A floor zone that raises a bus event once the player has stood in it for `seconds`.
FilledBarTrigger& EventZone(SceneBuildContext& ctx, std::string name, Vec3 at, float seconds,
                            std::string eventName, Color color) {
	SceneObject& zone = BuildZone(ctx, std::move(name), at, color);
	auto& bar = zone.AddComponent<FilledBarTrigger>();
	bar.time = seconds;
	bar.bar = HandleOf(BuildWorldBar(ctx, "Bar", zone.GetTransform(), {0, 0.1f, -1.3f}, {1.6f, 0.3f}, color));
	auto& raise = zone.AddComponent<EventButton>();
	raise.eventName = std::move(eventName);
	bar.OnBarCompleted.AddPersistentCall(HandleOf(raise), &EventButton::OnClick);
	return bar;
}

// The tutorial's guest: a capsule on a walker with the guest graph, whose sleep is the short one.
Prefab GuestTemplate() {
	return Prefab{"TutorialGuest", [](SceneObject& root) {
		              BuildGuestBody(root, {0.9f, 0.45f, 0.2f, 1}, {});
	              }};
}

// The reception: the guests' queue, the desk the player checks them in at (with the pile their
// money lands on), the caller that sends them from the gate, all hidden until the desk is bought.
void Reception(SceneBuildContext& ctx, TutorialLot& lot) {
	Line& line = BuildReceptionLine(ctx, LineAt);
	DeskTrigger& desk = BuildReceptionDesk(ctx, line, DeskAt);
	desk.cashSpawner->cashTemplate = NotePrefab(NoteValue);

	auto& caller = ctx.CreateObject("PrisonerCaller", GateAt).AddComponent<PrisonerCaller>();
	caller.prisonerTemplates.push_back(GuestTemplate());
	caller.spawnPoint = HandleOf(ctx.CreateObject("GuestGate", GateAt).GetTransform());
	caller.processLine = HandleOf(line);
	caller.exitPoint = HandleOf(ctx.CreateObject("GuestExit", GateAt + Vec3{2, 0, 0}).GetTransform());

	lot.deskMarker = &desk.GetTransform();
	lot.deskPile = &desk.cashSpawner->layoutGroup3D->GetTransform();
	desk.GetObject().SetActive(false);
	line.GetObject().SetActive(false);
}

// The practice trailer: two places, a bed the player taps to make and a rug, both cleaned in their
// zones after a guest.
Room& PracticeTrailer(SceneBuildContext& ctx, TutorialLot& lot) {
	Room& room = BuildTrailerShell(ctx, "Room_Practice", TrailerAt);
	SceneObject& trailer = room.GetObject();
	for (auto [name, local, size, color] :
	     {std::tuple{"Bed", Vec3{-1.5f, 0.25f, 4}, Vec3{1.2f, 0.5f, 2}, Color{0.9f, 0.9f, 0.95f, 1}},
	      std::tuple{"Rug", Vec3{1.5f, 0.02f, 3}, Vec3{1.5f, 0.04f, 1.2f}, Color{0.6f, 0.3f, 0.3f, 1}}}) {
		CleanableObject& cleanable = BuildRoomCleanable(ctx, trailer, name, local, size, color, false);
		if (std::string_view(name) != "Bed") continue;
		// Tapping the bed makes it, as its cleaning zone would.
		SceneObject& object = cleanable.GetObject();
		object.AddComponent<BoxCollider>().size = Vec3::One();
		auto& tap = object.AddComponent<Ui::EventTrigger>();
		tap.Add(Ui::EventTriggerType::PointerClick)
		    .AddPersistentFn(object.GetHandle(), [h = HandleOf(cleanable)](Ui::PointerEventData&) {
			    if (CleanableObject* bed = h.Get(); bed && !bed->IsCleaned()) bed->Clean();
		    });
		lot.bedSheets = &object;
		lot.bedTap = &tap;
	}
	SceneObject& censor = Prop(trailer, "CensorPivot", {0, 1.2f, 4}, {5, 2.4f, 0.1f}, PrimitiveType::Cube,
	                           {0.3f, 0.3f, 0.35f, 1});
	censor.SetActive(false);
	room.censorPivot = censor.GetHandle();
	BuildDoor(ctx, {0, 0, -1.05f}, trailer);
	return room;
}

// The washer corner, the linen crate beside it and the towel shelf east of it.
void Laundry(SceneBuildContext& ctx, TutorialLot& lot) {
	SceneObject& corner = ctx.CreateObject("WasherCorner", WasherAt);
	Transform& t = corner.GetTransform();
	lot.linenCrate = &BuildCrate(ctx, "LinenCrate", {-4, 0, 0}, Kind("dirty_laundry"), &t);
	lot.washerInput = &BuildTray(ctx, "WasherInput", {-1.5f, 0, 1.5f}, 6, {Kind("dirty_laundry")}, &t);
	lot.washerOutput = &BuildTray(ctx, "WasherOutput", {1.5f, 0, 1.5f}, 6, {Kind("towel")}, &t);
	BuildMachine<LaundryMachine>(ctx, "Washer", {0, 0, 3.2f}, *lot.washerInput, *lot.washerOutput, &t);
	BuildTrayZones(ctx, *lot.washerInput, *lot.washerOutput, &t);
	lot.washerCam = &ShotCamera(ctx, "WasherCam", WasherAt + Vec3{0, 0, 2});

	lot.towelShelf = &BuildTray(ctx, "TowelShelf", ShelfAt, 6, {Kind("towel")});
	BuildZone(ctx, "TowelShelfZone", ShelfAt + Vec3{0, 0, -1.6f}, {0.3f, 0.55f, 0.95f, 1})
	    .AddComponent<TrayInputTrigger>()
	    .tray = HandleOf(*lot.towelShelf);
	lot.shelfCam = &ShotCamera(ctx, "ShelfCam", ShelfAt);
}

// The pump corner: the pump with its nozzle, the tanker parked behind two cones, and the exit zone
// that sends it off. Each zone appears when the one before it is done, so they go in order.
void PumpCorner(SceneBuildContext& ctx, TutorialLot& lot) {
	SceneObject& corner = ctx.CreateObject("PumpCorner", {});
	Transform& c = corner.GetTransform();
	FilledBarTrigger& pump = EventZone(ctx, "PumpZone", PumpZoneAt, PumpSeconds, "OnGasTankFull", PumpRed);
	pump.GetTransform().SetParent(&c, true);
	Prop(pump.GetObject(), "Pump", {0, 0.8f, 1.4f}, {0.8f, 1.6f, 0.6f}, PrimitiveType::Cube, PumpRed);
	SceneObject& nozzle = Prop(pump.GetObject(), "Nozzle", {0.55f, 1.0f, 1.1f}, {0.25f, 0.25f, 0.6f},
	                           PrimitiveType::Cube, {0.2f, 0.2f, 0.22f, 1});
	auto& outline = nozzle.AddComponent<OutlineEffect>();
	outline.width = 0.35f;
	outline.SetEnabled(false);
	lot.nozzle = &nozzle;
	lot.pumpCircle = &PulseCircle(ctx, "PumpCircle", PumpZoneAt);
	lot.tankCam = &ShotCamera(ctx, "TankCam", PumpZoneAt);

	SceneObject& tanker = ctx.CreateObject("Tanker", TankerAt, &c);
	SceneObject& tank = Prop(tanker, "Tank", {0, 1, 0.5f}, {1.6f, 1.6f, 1.6f}, PrimitiveType::Cylinder,
	                         {0.85f, 0.85f, 0.9f, 1});
	tank.GetTransform().SetLocalRotation(Quat::Euler({90, 0, 0})); // lying along the truck
	Prop(tanker, "Cab", {0, 0.9f, -1.8f}, {1.8f, 1.6f, 1.2f}, PrimitiveType::Cube, {0.2f, 0.45f, 0.8f, 1});
	FilledBarTrigger& fill =
	    EventZone(ctx, "TankerZone", TankerZoneAt, TankerSeconds, "OnCarRefueled", DeskBlue);
	fill.GetTransform().SetParent(&c, true);
	fill.GetObject().SetActive(false);
	lot.pumpCam = &ShotCamera(ctx, "PumpCam", TankerAt);
	for (float x : {-0.6f, 0.6f}) {
		SceneObject& cone = ctx.CreateObject("Cone", TankerAt + Vec3{x, 0.35f, -3.2f}, &c);
		cone.GetTransform().SetLocalScale({0.4f, 0.7f, 0.4f});
		AddPrimitive(cone, PrimitiveType::Cylinder, {1.0f, 0.5f, 0.1f, 1});
		lot.cones.push_back(&cone);
	}
	FilledBarTrigger& exit =
	    EventZone(ctx, "TankerExitZone", ExitZoneAt, ExitSeconds, "OnTruckExit", AreaGreen);
	exit.GetTransform().SetParent(&c, true);
	exit.GetObject().SetActive(false);
	lot.exitCircle = &PulseCircle(ctx, "ExitCircle", ExitZoneAt);

	pump.OnBarCompleted.AddPersistent(fill.GetObject().GetHandle(), &SceneObject::SetActive, true);
	fill.OnBarCompleted.AddPersistent(exit.GetObject().GetHandle(), &SceneObject::SetActive, true);
	exit.OnBarCompleted.AddPersistentFn(tanker.GetHandle(), [h = HandleOf(tanker.GetTransform())] {
		if (Transform* t = h.Get()) Tw::DOMove(*t, TankerGone, TankerDriveSeconds);
	});
	lot.pumpCorner = &corner;
	corner.SetActive(false);
}

// Three dirt spots along the south edge, dirty from the start, and the upgrade pad that appears once
// they are clean: standing on it opens the upgrade panel.
void SpotsAndPad(SceneBuildContext& ctx, TutorialLot& lot) {
	int n = 0;
	for (Vec3 at : SpotSpots) {
		SceneObject& spot = ctx.CreateObject("DirtSpot_" + std::to_string(++n), at);
		Prop(spot, "Dirt", {0, 0.02f, 0}, {1.1f, 0.02f, 0.9f}, PrimitiveType::Cylinder,
		     {0.42f, 0.3f, 0.15f, 1});
		auto& cleanable = spot.AddComponent<CleanableObject>();
		cleanable.isCleaned = false;
		// A spot already dirty: its zone shows from the start.
		BuildCleanZone(ctx, spot, cleanable, {1.6f, 0.2f, 1.6f}, 1.4f, {0, 0.1f, -1.0f}, {1.2f, 0.22f})
		    .isScaleAnim = true;
		cleanable.CleaningCompleted.AddPersistentCall(HandleOf(cleanable), &CleanableObject::OnCleanTutorial);
		cleanable.CleaningCompleted.AddPersistent(spot.GetHandle(), &SceneObject::SetActive, false);
		lot.dirtSpots.push_back(&cleanable);
	}
	lot.marketCam = &ShotCamera(ctx, "MarketCam", SpotSpots[1]);

	SceneObject& pad = BuildZone(ctx, "UpgradePad", PadAt, {0.55f, 0.4f, 0.95f, 1});
	auto& bar = pad.AddComponent<FilledBarTrigger>();
	bar.time = 0.5f;
	bar.OnZoneEnter.AddPersistentFn(pad.GetHandle(), [] {
		if (auto* ui = TamrokGame::UISystem::UIManager::TryInstance()) ui->ActivateWithName("Upgrade");
	});
	bar.OnZoneExit.AddPersistentFn(pad.GetHandle(), [] {
		if (auto* ui = TamrokGame::UISystem::UIManager::TryInstance()) ui->DeactivateWithName("Upgrade");
	});
	lot.upgradePad = &pad;
	pad.SetActive(false);
}

// The areas of the unlock chain: the desk the player buys first, and the keeper at the same step
// that no one can afford, so the chain's saved step is still 0 when the practice ends.
void Chain(SceneBuildContext& ctx, TutorialLot& lot, Room& room) {
	PurchaseArea& desk = PayZone(ctx, "Area_TutorialDesk", DeskAreaAt, DeskPrice, DeskNoteMoney, 0);
	desk.forTutorial = true;
	desk.purchaseCam = HandleOf(*ShotCamera(ctx, "Area_TutorialDesk_Cam", (DeskAreaAt + DeskAt) * 0.5f)
	                                 .GetComponent<VirtualCamera>());
	for (const char* name : {"Desk", "ReceptionLine"})
		if (SceneObject* o = FindBuilt(ctx, name))
			desk.OnActivated.AddPersistent(o->GetHandle(), &SceneObject::SetActive, true);
	if (SceneObject* caller = FindBuilt(ctx, "PrisonerCaller"))
		desk.OnActivated.AddPersistentCall(HandleOf(*caller->GetComponent<PrisonerCaller>()),
		                                   &PrisonerCaller::StartCustomerCalling);
	desk.OnActivated.AddPersistentCall(HandleOf(room), &Room::AddRoomList);
	if (SceneObject* fsm = FindBuilt(ctx, "FSMManager"))
		desk.OnActivated.AddPersistentFn(fsm->GetHandle(), [h = HandleOf(*fsm->GetComponent<FSMManager>())] {
			if (FSMManager* m = h.Get()) m->SetFsmAvailable(GraphLibrary::Get(SleepShortGraphName));
		});
	PurchaseArea& keeper = PayZone(ctx, "Area_TutorialKeeper", KeeperAt, KeeperPrice, DeskNoteMoney, 0);
	lot.desk = &desk;
	lot.keeper = &keeper.GetObject();
	ctx.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
}

} // namespace

TutorialLot BuildTutorialLot(SceneBuildContext& ctx) {
	RegisterGraphs();
	ctx.CreateObject("RoomManager").AddComponent<RoomManager>();
	ctx.CreateObject("FSMManager").AddComponent<FSMManager>().sleepFSM =
	    GraphLibrary::Get(SleepShortGraphName);
	ctx.CreateObject("TrailerPark").AddComponent<TrailerPark>();
	TutorialLot lot;
	Reception(ctx, lot);
	Room& room = PracticeTrailer(ctx, lot);
	Laundry(ctx, lot);
	PumpCorner(ctx, lot);
	SpotsAndPad(ctx, lot);
	Chain(ctx, lot, room);
	return lot;
}

} // namespace Content
