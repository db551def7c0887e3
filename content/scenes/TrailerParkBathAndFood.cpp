#include "content/scenes/TrailerParkBathAndFood.h"
#include "content/scenes/common/Stage.h"

#include <string>

#include "content/graphs/Graphs.h"
#include "content/scenes/common/Doors.h"
#include "content/scenes/common/Effects.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/BathSystem/AutoBathLineProcessor.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/BathSystem/BathTrigger.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/CafeteriaSystem/Cafeteria.h"
#include "game/guests/CafeteriaSystem/CafeteriaLineProcessor.h"
#include "game/guests/CafeteriaSystem/Chair.h"
#include "game/guests/CafeteriaSystem/ChairTrigger.h"
#include "game/guests/CafeteriaSystem/FoodDesk.h"
#include "game/guests/CafeteriaSystem/Meal.h"
#include "game/guests/CafeteriaSystem/Order.h"
#include "game/guests/CafeteriaSystem/OrderPiece.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/CleanableSaver.h"
#include "game/guests/FSMManager.h"
#include "game/guests/FacilitySupplySaver.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/TrailerPark.h"
#include "game/world/ArcadeIdleTriggers/UnlimitedAreaTrigger.h"
#include "game/world/MachineSystem/ChefMachine.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/MachineSystem/TrayAutoFiller.h"
#include "game/world/MoneyLayoutSaver.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/ResourceSystem/ResourceSO.h"

namespace Content {

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;

namespace {

// The bathhouse north-west of the site, behind its pay zone at (−16, 0, 4); the food truck north
// of the middle, behind its zone at (−4, 0, 4), its kitchen clear of the next site's zone.
constexpr Vec3 BathhouseAt{-16, 0, 9};
constexpr Vec3 BathLineAt{-20.5f, 0, 9};
constexpr Vec3 TowelShelfAt{-21, 0, 12.5f};
constexpr Vec3 BathPileAt{-12.5f, 0, 8};
constexpr Vec3 FoodTruckAt{-6, 0, 10}; // the counter's worker zone is 1.2 north of this
constexpr Vec3 FoodLineAt{-6, 0, 9};
constexpr Vec3 KitchenAt{-8.5f, 0, 14};
constexpr Vec3 FoodPileAt{-4.3f, 0, 10};
constexpr Color TowelWhite{0.95f, 0.95f, 0.97f, 1};
constexpr Color TileBlue{0.55f, 0.75f, 0.85f, 1};
constexpr Color WallCream{0.85f, 0.85f, 0.8f, 1};
constexpr Color CounterRed{0.9f, 0.35f, 0.3f, 1};
constexpr float NoteValue = 5.0f;

const ResourceSO* Kind(std::string_view id) {
	return Assets<ResourceSO>::Find(id);
}

BoxCollider& TriggerBox(SceneObject& o, Vec3 size) {
	auto& box = o.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = size;
	return box;
}

// A queue of `points` places 1.2 apart, heading south from `at`.
Line& Queue(SceneBuildContext& ctx, const char* name, Vec3 at, int points, const char* finishEvent,
            const char* changed) {
	SceneObject& o = ctx.CreateObject(name, at);
	for (int i = 0; i < points; ++i)
		Child(o, Line::LinePointPrefix + std::to_string(i), {0, 0, -1.2f * static_cast<float>(i)});
	auto& line = o.AddComponent<Line>();
	line.capacity = points;
	line.finishEvent = finishEvent;
	line.lineChanged = changed;
	return line;
}

// A money pile on a low table: notes in a 3 × 3 grid, further ones stacking on top; kept over a
// relaunch like every pile of the site.
LayoutGroup3D& MoneyPile(SceneBuildContext& ctx, const char* name, Vec3 at, const Prefab& note) {
	LayoutGroup3D& pile = BuildMoneyTable(ctx, ctx.CreateObject(name, at), 3, 3);
	auto& saver = pile.GetObject().AddComponent<MoneyLayoutSaver>();
	saver.layoutGroup = HandleOf(pile);
	saver.cashTemplate = note;
	return pile;
}

// A place that gets dirty, with its 1 s cleaning zone at `zoneLocal` (shown only while dirty); left
// dirty, it is dirty again after a relaunch.
CleanableObject& DirtyPlace(SceneBuildContext& ctx, SceneObject& parent, std::string name, Vec3 local,
                            Vec3 zoneLocal) {
	SceneObject& place = Child(parent, name, local);
	auto& cleanable = place.AddComponent<CleanableObject>();
	SceneObject& stain = Prop(place, "Stain", {0, 0.02f, 0}, {0.5f, 0.02f, 0.5f}, PrimitiveType::Cylinder,
	                          {0.42f, 0.3f, 0.15f, 1});
	stain.SetActive(false);
	cleanable.UnCleaning.AddPersistent(stain.GetHandle(), &SceneObject::SetActive, true);
	cleanable.CleaningCompleted.AddPersistent(stain.GetHandle(), &SceneObject::SetActive, false);
	SceneObject& zoneObject = Child(parent, name + "Zone", zoneLocal);
	// Here the marker swells a little past its size while the zone shows.
	BuildCleanZone(ctx, zoneObject, cleanable, {1.4f, 0.2f, 1.2f}, 1.2f, {0, 0.1f, -0.8f}, {1.2f, 0.22f})
	    .interactionCanvasScale = {1.25f, 1.25f, 1.25f};
	place.AddComponent<CleanableSaver>().cleanableObject = HandleOf(cleanable);
	return cleanable;
}

// One bath: a tub with the towel model on its rim, a privacy screen and a door, the towel zone in
// front (the player lays towels there) sharing its spot with the cleaning zone: the one shows
// while the bath wants a towel, the other while it is dirty.
Bath& BuildBath(SceneBuildContext& ctx, SceneObject& house, int number, Vec3 local) {
	SceneObject& o = Child(house, "Bath_" + std::to_string(number), local);
	Prop(o, "Tub", {0, 0.3f, 0.4f}, {1.3f, 0.6f, 2.0f}, PrimitiveType::Cube, TowelWhite);
	Prop(o, "Water", {0, 0.61f, 0.4f}, {1.1f, 0.02f, 1.8f}, PrimitiveType::Cube, {0.4f, 0.7f, 0.95f, 1});
	auto& bath = o.AddComponent<Bath>();
	bath.towel = Prop(o, "Towel", {0.5f, 0.7f, -0.45f}, {0.4f, 0.1f, 0.3f}, PrimitiveType::Cube, TowelWhite)
	                 .GetHandle();
	bath.bathPosition = HandleOf(Child(o, "BathPosition", {0, 0, 0.4f}).GetTransform());
	bath.towelPosition = HandleOf(Child(o, "TowelPosition", {0.5f, 0.7f, -0.45f}).GetTransform());
	SceneObject& censor = Prop(o, "Censor", {0, 1.1f, -0.75f}, {1.6f, 2.2f, 0.08f}, PrimitiveType::Cube,
	                           {0.3f, 0.55f, 0.7f, 1});
	censor.SetActive(false);
	bath.censor = censor.GetHandle();
	SceneObject& hinge = Child(o, "Door", {-0.8f, 0, -0.75f});
	hinge.GetTransform().SetLocalRotation(Quat::Euler({0, Bath::DoorOpenYaw, 0}));
	Prop(hinge, "Panel", {0.8f, 1.1f, 0}, {1.6f, 2.2f, 0.06f}, PrimitiveType::Cube, {0.75f, 0.6f, 0.4f, 1});
	bath.door = HandleOf(hinge.GetTransform());
	SceneObject& steam =
	    Prop(o, "Steam", {0, 1.0f, 0.4f}, {0.6f, 0.6f, 0.6f}, PrimitiveType::Sphere, {0.9f, 0.95f, 1.0f, 1});
	steam.SetActive(false);
	bath.waterParticle = steam.GetHandle();

	const Vec3 zoneLocal{0, 0, -1.8f};
	SceneObject& zoneObject = Child(o, "TowelZone", zoneLocal);
	bath.towelCollider = HandleOf<Collider>(TriggerBox(zoneObject, {1.4f, 0.2f, 1.2f}));
	auto& trigger = zoneObject.AddComponent<BathTrigger>();
	trigger.bath = HandleOf(bath);
	trigger.towelSO = Kind("towel");
	SceneObject& marker = BuildFloorMarker(ctx, zoneObject.GetTransform(), {}, 1.2f, TowelWhite);
	marker.GetTransform().SetLocalScale(Vec3::Zero());
	bath.interactionArea = HandleOf(marker.GetTransform());
	bath.cleanableObject = HandleOf(DirtyPlace(ctx, o, "Dirt", {0, 0.62f, 0.4f}, zoneLocal));
	o.AddComponent<FacilitySupplySaver>().bath = HandleOf(bath);
	return bath;
}

// Knee-high walls round the tiled floor, the way in a door on the west side beside the queue's head
// and the towel shelf; low, so the baths stay in view.
void BuildBathhouseFence(SceneBuildContext& ctx, SceneObject& house) {
	const struct {
		const char* name;
		Vec3 at, size;
	} walls[] = {{"FrontWall", {0, 0.45f, -1.5f}, {8, 0.9f, 0.15f}},
	             {"EastWall", {4, 0.45f, 1.5f}, {0.15f, 0.9f, 6}},
	             {"WestWallSouth", {-4, 0.45f, -0.81f}, {0.15f, 0.9f, 1.38f}},
	             {"WestWallNorth", {-4, 0.45f, 2.91f}, {0.15f, 0.9f, 3.18f}}};
	for (const auto& w : walls)
		Prop(house, w.name, w.at, w.size, PrimitiveType::Cube, WallCream);
	SceneObject& doorway = Child(house, "Doorway", {-4, 0, 0.6f});
	doorway.GetTransform().SetLocalRotation(Quat::Euler({0, 90, 0}));
	BuildDoor(ctx, {}, doorway);
}

// The towel shelf: standing in its zone fills the hands with towels, one a second.
void BuildTowelShelf(SceneBuildContext& ctx) {
	SceneObject& zone = BuildZone(ctx, "TowelShelf", TowelShelfAt, TowelWhite);
	SceneObject& shelf =
	    Prop(zone, "Shelf", {0, 0.6f, 1.4f}, {1.6f, 1.2f, 0.6f}, PrimitiveType::Cube, {0.6f, 0.45f, 0.3f, 1});
	for (int i = 0; i < 3; ++i)
		Prop(shelf, "Towels" + std::to_string(i), {-0.3f + 0.3f * static_cast<float>(i), 0.55f, 0},
		     {0.2f, 0.12f, 0.6f}, PrimitiveType::Cube, TowelWhite);
	auto& shelfZone = zone.AddComponent<UnlimitedAreaTrigger>();
	shelfZone.resourceSO = Kind("towel");
	SwellWhileStoodOn(shelfZone, *zone.GetTransform().Find("Tile"));
	shelfZone.fillImage = HandleOf(
	    BuildWorldBar(ctx, "TowelBar", zone.GetTransform(), {0, 0.1f, -1.2f}, {1.4f, 0.25f}, TowelWhite));
}

} // namespace

void BuildTrailerParkBathhouse(SceneBuildContext& ctx) {
	SceneObject& house = ctx.CreateObject("Bathhouse", BathhouseAt);
	Prop(house, "Floor", {0, 0.01f, 1.5f}, {0.8f, 1, 0.6f}, PrimitiveType::Plane, TileBlue);
	Prop(house, "BackWall", {0, 1.2f, 4.5f}, {8, 2.4f, 0.15f}, PrimitiveType::Cube, WallCream);
	BuildBathhouseFence(ctx, house);
	auto& bathroom = house.AddComponent<Bathroom>();
	for (int i = 0; i < 2; ++i)
		bathroom.baths.push_back(
		    HandleOf(BuildBath(ctx, house, i + 1, {-1.5f + 3.0f * static_cast<float>(i), 0, 2.5f})));
	Line& line = Queue(ctx, "BathLine", BathLineAt, 3, "BathReady", "OnBathLineChanged");
	bathroom.line = HandleOf(line);
	bathroom.cashTemplate = NotePrefab(NoteValue);
	bathroom.moneyLayout = HandleOf(MoneyPile(ctx, "BathPile", BathPileAt, bathroom.cashTemplate));
	auto& processor = house.AddComponent<AutoBathLineProcessor>();
	processor.line = HandleOf(line);
	processor.bathroom = HandleOf(bathroom);
	BuildTowelShelf(ctx);
}

namespace {

// A chair at a table: the guest sits facing the table, the tray goes on the table in front of it;
// the player delivers by walking up to the chair, and cleans from behind it.
Chair& BuildChair(SceneBuildContext& ctx, SceneObject& truck, Cafeteria& cafeteria, int number, Vec3 local,
                  float facing) {
	SceneObject& o = Child(truck, "Chair_" + std::to_string(number), local);
	o.GetTransform().SetLocalRotation(Quat::Euler({0, facing, 0}));
	Prop(o, "Seat", {0, 0.25f, 0}, {0.6f, 0.5f, 0.6f}, PrimitiveType::Cube, {0.45f, 0.3f, 0.2f, 1});
	Prop(o, "Back", {0, 0.7f, -0.28f}, {0.6f, 0.5f, 0.08f}, PrimitiveType::Cube, {0.45f, 0.3f, 0.2f, 1});
	TriggerBox(o, {1.6f, 2.0f, 1.6f}).center = {0, 1, 0};
	auto& chair = o.AddComponent<Chair>();
	chair.cafeteria = HandleOf(cafeteria);
	chair.tabledotSO = Kind("meal_tray");
	o.AddComponent<ChairTrigger>().chair = HandleOf(chair);
	CleanableObject& place = DirtyPlace(ctx, o, "Place", {0, 0.76f, 0.75f}, {0, 0, -1.4f});
	chair.cleanableObject = HandleOf(place);
	// The place is clear for the next meal once the last guest's leftovers are cleaned away.
	auto& desk = place.GetObject().AddComponent<FoodDesk>();
	place.UnCleaning.AddPersistent(HandleOf(desk), &FoodDesk::SetEmpty, false);
	place.CleaningCompleted.AddPersistent(HandleOf(desk), &FoodDesk::SetEmpty, true);
	SceneObject& bubble =
	    Prop(o, "FoodBubble", {0, 2.3f, 0}, {0.5f, 0.5f, 0.5f}, PrimitiveType::Sphere, TowelWhite);
	Prop(bubble, "Meal", {0, 0, -0.45f}, {0.7f, 0.25f, 0.1f}, PrimitiveType::Cube, CounterRed);
	// Over the bubble, what the guest ordered: a plate and how many.
	Ui::Image& pill =
	    BuildWorldBar(ctx, "Order", bubble.GetTransform(), {0, 1.4f, 0}, {2.0f, 0.8f}, CounterRed);
	Ui::Text& count = BuildWorldLabel(ctx, pill, "", SpriteAtlas::Circle);
	Transform& canvas = *pill.GetTransform().Parent();
	auto& piece = canvas.GetObject().AddComponent<OrderPiece>();
	piece.countText = HandleOf(count);
	if (Transform* icon = canvas.Find("Icon"))
		piece.image = HandleOf(*icon->GetObject().GetComponent<Ui::Image>());
	auto& order = bubble.AddComponent<Order>();
	order.orderTypes.push_back({{chair.tabledotSO}, HandleOf(piece)});
	order.ShowOrder({chair.tabledotSO});
	chair.needFoodCanvas = bubble.GetHandle();
	return chair;
}

void BuildTable(SceneObject& truck, int number, Vec3 local) {
	Prop(truck, "Table_" + std::to_string(number), local + Vec3{0, 0.37f, 0}, {0.9f, 0.75f, 1.2f},
	     PrimitiveType::Cube, {0.9f, 0.9f, 0.85f, 1});
}

// The counter: the truck's serving hatch with the worker's zone behind it.
void BuildCounter(SceneBuildContext& ctx, SceneObject& truck, Cafeteria& cafeteria, Line& line) {
	Prop(truck, "Counter", {0.8f, 0.5f, -0.1f}, {3.2f, 1, 0.6f}, PrimitiveType::Cube, CounterRed);
	SceneObject& zone = Child(truck, "CounterZone", {0, 0, 1.2f});
	TriggerBox(zone, {2, 0.2f, 2});
	auto& counter = zone.AddComponent<CafeteriaLineProcessor>();
	counter.cafeteria = HandleOf(cafeteria);
	counter.line = HandleOf(line);
	counter.fill = HandleOf(
	    BuildWorldBar(ctx, "ServeBar", zone.GetTransform(), {-1.6f, 0.1f, 0}, {1.4f, 0.3f}, CounterRed));
	counter.interactionCanvas =
	    HandleOf(BuildFloorMarker(ctx, zone.GetTransform(), {}, 2.0f, CounterRed).GetTransform());
	counter.animator = HandleOf(Child(truck, "Cook", {0, 0, 2.2f}).AddComponent<Animator>());
}

// Groceries from the crate (or the filler, one every 4 s) into the stove; meal trays out.
void BuildKitchen(SceneBuildContext& ctx) {
	SceneObject& kitchen = ctx.CreateObject("Kitchen", KitchenAt);
	Transform& t = kitchen.GetTransform();
	BuildCrate(ctx, "GroceryCrate", {-3.5f, 0, 0}, Kind("groceries"), &t);
	Tray& input = BuildTray(ctx, "StoveInput", {-1.3f, 0, 1.5f}, 6, {Kind("groceries")}, &t);
	Tray& output = BuildTray(ctx, "StoveOutput", {1.3f, 0, 1.5f}, 6, {Kind("meal_tray")}, &t);
	BuildMachine<ChefMachine>(ctx, "Stove", {0, 0, 3.2f}, input, output, &t);
	BuildTrayZones(ctx, input, output, &t);
	auto& filler = input.GetObject().AddComponent<TrayAutoFiller>();
	filler.tray = HandleOf(input);
	filler.fillInterval = 4.0f;
	filler.resourceSOs = {Kind("groceries")};
}

} // namespace

void BuildTrailerParkFoodTruck(SceneBuildContext& ctx) {
	SceneObject& truck = ctx.CreateObject("FoodTruck", FoodTruckAt);
	Prop(truck, "Body", {-2.6f, 1.3f, 0.15f}, {2.4f, 2.6f, 3.5f}, PrimitiveType::Cube,
	     {0.95f, 0.8f, 0.3f, 1});
	Prop(truck, "Awning", {-1.0f, 2.4f, 0.6f}, {1.2f, 0.08f, 3.0f}, PrimitiveType::Cube, CounterRed);
	Line& line = Queue(ctx, "FoodLine", FoodLineAt, 4, "FoodServed", "OnFoodLineChanged");
	auto& cafeteria = truck.AddComponent<Cafeteria>();
	cafeteria.line = HandleOf(line);
	cafeteria.cashTemplate = NotePrefab(NoteValue);
	BuildCounter(ctx, truck, cafeteria, line);
	// Two tables east of the counter, a chair on either side of each.
	const Vec3 tables[] = {{4.5f, 0, -1.5f}, {4.5f, 0, 1.6f}};
	int number = 0;
	for (int i = 0; i < 2; ++i) {
		BuildTable(truck, i + 1, tables[i]);
		BuildChair(ctx, truck, cafeteria, ++number, tables[i] + Vec3{-1.0f, 0, 0}, 90.0f);
		BuildChair(ctx, truck, cafeteria, ++number, tables[i] + Vec3{1.0f, 0, 0}, -90.0f);
	}
	SceneObject& cameraZone = Child(truck, "FoodTruckCameraZone", {4.5f, 0, 0});
	cameraZone.SetTag(std::string(Player::FoodTruckTag));
	TriggerBox(cameraZone, {5, 0.2f, 6});
	cafeteria.moneyLayout = HandleOf(MoneyPile(ctx, "FoodPile", FoodPileAt, cafeteria.cashTemplate));
	BuildKitchen(ctx);
	if (SceneObject* park = FindBuilt(ctx, "TrailerPark"))
		if (auto* holder = park->GetComponent<TrailerPark>()) {
			holder->cafeteriaLine = HandleOf(line);
			holder->cafeteria = HandleOf<Component>(cafeteria);
		}
}

void DressMealTray(ResourceSO& kind) {
	kind.model3D = Prefab{
	    kind.id, [plain = MakeItemPrefab(kind), &kind](SceneObject& root) {
		    plain.build(root);
		    const struct {
			    const char* name;
			    PrimitiveType shape;
			    Color color;
			    Vec3 scale;
		    } dishes[] = {{"Soup", PrimitiveType::Cylinder, {0.95f, 0.6f, 0.2f, 1}, {0.22f, 0.05f, 0.22f}},
		                  {"Burger", PrimitiveType::Cylinder, {0.55f, 0.33f, 0.15f, 1}, {0.18f, 0.1f, 0.18f}},
		                  {"Salad", PrimitiveType::Sphere, {0.4f, 0.75f, 0.3f, 1}, {0.22f, 0.12f, 0.22f}}};
		    auto& meal = root.AddComponent<Meal>();
		    for (const auto& d : dishes)
			    meal.meals.push_back(
			        Prop(root, d.name, {0, (kind.size.y + d.scale.y) / 2, 0}, d.scale, d.shape, d.color)
			            .GetHandle());
	    }};
}

void WireBathAndFoodUnlocks(SceneBuildContext& ctx) {
	SceneObject* fsmObject = FindBuilt(ctx, "FSMManager");
	FSMManager* fsm = fsmObject ? fsmObject->GetComponent<FSMManager>() : nullptr;
	if (!fsm) return;
	const struct {
		const char* area;
		const char* graph;
	} unlocks[] = {{"Area_Bathhouse", BathGraphName}, {"Area_Cafeteria", FoodGraphName}};
	for (const auto& u : unlocks) {
		SceneObject* o = FindBuilt(ctx, u.area);
		PurchaseArea* area = o ? o->GetComponent<PurchaseArea>() : nullptr;
		if (!area) continue;
		area->OnActivated.AddPersistentFn(fsmObject->GetHandle(),
		                                  [h = HandleOf(*fsm), graph = std::string(u.graph)] {
			                                  if (FSMManager* m = h.Get())
				                                  m->SetFsmAvailable(Graph::GraphLibrary::Get(graph));
		                                  });
	}
}

} // namespace Content
