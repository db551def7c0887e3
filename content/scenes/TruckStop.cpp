// Level 2, the outfitters by the road: a chain of purchases opening fabric and sewing with a sell
// counter, clothes racks, a shop, herb beds and the hay machine behind a level gate, the lawn
// (grass patches with a mower, a tree grove, a strip field), the workshop behind a second gate, the
// yard behind a barrier, and the exit that ends the level. Money comes only from selling.
#include "content/scenes/BuildList.h"
#include "content/scenes/TruckStopWorkshop.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/graphs/Graphs.h"
#include "content/scenes/common/Grass.h"
#include "content/scenes/common/Hud.h"
#include "content/scenes/common/LevelMarkers.h"
#include "content/scenes/common/Managers.h"
#include "content/scenes/common/Screens.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphOwner.h"
#include "engine/input/Joystick.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/EventAction.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/framework/UISystem/UIManager.h"
#include "game/guests/Staff/Guardian.h"
#include "game/presentation/Gauges/Timer.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/side/GrassSystem/LevelCreator.h"
#include "game/side/GrassSystem/TreeCreator.h"
#include "game/side/GrassSystem/TreeTerrain.h"
#include "game/side/WaveSystem/CollectableManager.h"
#include "game/side/WaveSystem/Spawner.h"
#include "game/side/WaveSystem/WaveLevelSO.h"
#include "game/world/ArcadeIdleTriggers/Box.h"
#include "game/world/ArcadeIdleTriggers/BoxTrigger.h"
#include "game/world/ArcadeIdleTriggers/FilledBarTrigger.h"
#include "game/world/ArcadeIdleTriggers/TrayOutputTrigger.h"
#include "game/world/Hanger.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/LevelGates/NeededLevelArea.h"
#include "game/world/LevelGates/SeaBarrier.h"
#include "game/world/MachineSystem/HayMachine.h"
#include "game/world/MachineSystem/Market.h"
#include "game/world/MachineSystem/RecipeListSO.h"
#include "game/world/MachineSystem/SewingMachine.h"
#include "game/world/MachineSystem/Stand.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/BoxArea.h"
#include "game/world/PurchaseSystem/BoxAreaTrigger.h"
#include "game/world/PurchaseSystem/Purchasable.h"
#include "game/world/PurchaseSystem/PurchasableTrigger.h"
#include "game/world/PurchaseSystem/PurchaseSystem.h"
#include "game/world/PurchaseSystem/RefillArea.h"
#include "game/world/PurchaseSystem/RefillAreaTrigger.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/SeaweedArea.h"
#include "game/world/SellArea.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "game/world/WagonTrigger.h"

namespace Content {

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutAxis3D;
using TamrokGame::LayoutSystem::LayoutGroup3D;
using TamrokGame::LayoutSystem::LayoutStyle;

namespace {

const ResourceSO* Kind(std::string_view id) {
	return Assets<ResourceSO>::Find(id);
}

constexpr Vec3 Spawn{0, 0, -19};
// The player's own layer here, so the raccoons react to the player alone.
constexpr int PlayerLayer = 8;
constexpr float YardSeconds = 60.0f;
constexpr std::string_view PlayerLayerName = "Player";
constexpr Color AreaGreen{0.3f, 0.85f, 0.4f, 1};
constexpr Color BorderGreen{0.85f, 1.0f, 0.85f, 1};
constexpr Color PadOrange{0.95f, 0.6f, 0.2f, 1};
constexpr Color WaterBlue{0.3f, 0.6f, 0.95f, 1};
constexpr Color GateRed{0.85f, 0.3f, 0.25f, 1};
constexpr Color SellGold{0.95f, 0.8f, 0.25f, 1};

// Where each part of the site stands: the workroom (fabric, sewing, the sell counter) south-west,
// the racks and shop south-east, the herb garden west, the lawn east, the workshop north-west,
// the yard north-east behind its barrier, and the exit at the north edge.
constexpr Vec3 WorkroomAt{-12, 0, -12};
constexpr Vec3 SellCounterAt{-3, 0, -9};
constexpr Vec3 RacksAt{9, 0, -13};
constexpr Vec3 ShopAt{17, 0, -9};
constexpr Vec3 HerbGardenAt{-14, 0, 3};
constexpr Vec3 LawnAt{10, 0, 4};
constexpr Vec3 WorkshopAt{-12, 0, 16};
constexpr Vec3 YardAt{12, 0, 17};

struct Step {
	int index;
	const char* name;
	int price;
	int experience;
	Vec3 at;
	std::initializer_list<const char*> reveals;
	const char* marker; // the player-level marker its content carries, if any
	bool endsLevel;
};

// The chain, in its order; each pay zone lies in front of what it opens.
const Step Chain[] = {
    {0, "Purchasable_Fabric", 50, 1, {-6, 0, -16}, {"Workroom", "SellCounter"}, nullptr, false},
    {1, "Purchasable_Racks", 150, 2, {5, 0, -17}, {"Racks"}, "LevelUp_Racks", false},
    {2, "Purchasable_Shop", 300, 3, {13, 0, -15}, {"ShopHall"}, nullptr, false},
    {3, "Purchasable_Herbs", 400, 3, {-8, 0, -2}, {"HerbGarden"}, "LevelUp_Herbs", false},
    {4, "Purchasable_Lawn", 600, 4, {4, 0, -2}, {"Lawn"}, nullptr, false},
    {5, "Purchasable_Workshop", 900, 5, {-6, 0, 10}, {"Workshop"}, "LevelUp_Workshop", false},
    {6, "Purchasable_Yard", 1200, 6, {6, 0, 11}, {"Yard"}, nullptr, false},
    {7, "Purchasable_Exit", 2000, 8, {0, 0, 21}, {}, nullptr, true},
};

SceneObject& Sign(SceneBuildContext& ctx, SceneObject& parent, std::string text, Vec3 local, Color color) {
	SceneObject& board = Prop(parent, "Sign", local, {3.0f, 0.9f, 0.12f}, PrimitiveType::Cube, color);
	Ui::Image& plate = BuildWorldBar(ctx, "SignLabel", parent.GetTransform(), local + Vec3{0, 0.8f, 0},
	                                 {3.0f, 0.6f}, {0.15f, 0.18f, 0.22f, 1});
	plate.SetFillAmount(0.0f);
	BuildWorldLabel(ctx, plate, std::move(text));
	return board;
}

// A flat paying pad with a pulsing border and its price over a filling pill.
struct Pad {
	SceneObject* object;
	SceneObject* borders;
	Ui::Image* fill;
	Ui::Text* label;
};

Pad BuildPad(SceneBuildContext& ctx, std::string name, Vec3 at, Color color, int price,
             Transform* parent = nullptr) {
	SceneObject& o = ctx.CreateObject(std::move(name), at, parent);
	SceneObject& floor = ctx.CreateObject("Floor", {0, 0.02f, 0}, &o.GetTransform());
	floor.GetTransform().SetLocalScale({0.2f, 1, 0.2f});
	AddPrimitive(floor, PrimitiveType::Plane, color);
	SceneObject& borders = ctx.CreateObject("Borders", {0, 0.01f, 0}, &o.GetTransform());
	SceneObject& outline = ctx.CreateObject("Outline", &borders.GetTransform());
	outline.GetTransform().SetLocalScale({0.24f, 1, 0.24f});
	AddPrimitive(outline, PrimitiveType::Plane, BorderGreen);
	Ui::Image& fill = BuildWorldBar(ctx, "Price", o.GetTransform(), {0, 0.1f, -1.6f}, {2.0f, 0.8f}, color);
	Ui::Text& label = BuildWorldLabel(ctx, fill, std::to_string(price), SpriteAtlas::Coin);
	return {&o, &borders, &fill, &label};
}

SceneObject& ZoneOn(SceneBuildContext& ctx, SceneObject& pad) {
	SceneObject& zone = ctx.CreateObject("Zone", &pad.GetTransform());
	auto& box = zone.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	return zone;
}

VirtualCamera& PurchaseCamera(SceneBuildContext& ctx, SceneObject& area, Vec3 lookAt) {
	constexpr Vec3 shot{0, 13, -10};
	SceneObject& o = ctx.CreateObject(area.Name() + "_Cam", &area.GetTransform());
	o.GetTransform().SetPosition(lookAt + shot);
	auto& cam = o.AddComponent<VirtualCamera>();
	cam.priority = 15;
	cam.followOffset = shot;
	SceneObject& target = ctx.CreateObject(area.Name() + "_CamTarget", &area.GetTransform());
	target.GetTransform().SetPosition(lookAt);
	cam.lookAt = HandleOf(target.GetTransform());
	o.SetActive(false);
	return cam;
}

void BuildChainStep(SceneBuildContext& ctx, SceneObject& chain, const Step& step) {
	Pad pad = BuildPad(ctx, step.name, step.at, AreaGreen, step.price, &chain.GetTransform());
	auto& area = pad.object->AddComponent<Purchasable>();
	area.startingPrice = step.price;
	area.index = step.index;
	area.moneyPerNote = std::max(1, step.price / 40);
	area.experience = step.experience;
	area.borders = pad.borders->GetHandle();
	area.fillImage = HandleOf(*pad.fill);
	area.priceText = HandleOf(*pad.label);
	ZoneOn(ctx, *pad.object).AddComponent<PurchasableTrigger>().purchasable = HandleOf(area);
	Vec3 lookAt = step.at + Vec3{0, 0, 4};
	for (const char* name : step.reveals) {
		SceneObject* content = FindBuilt(ctx, name);
		if (!content) continue;
		content->SetActive(false);
		area.OnActivated.AddPersistent(content->GetHandle(), &SceneObject::SetActive, true);
		lookAt = (step.at + content->GetTransform().Position()) * 0.5f;
	}
	area.purchaseCam = HandleOf(PurchaseCamera(ctx, *pad.object, lookAt));
	if (step.marker) WireLevelUpMarker(ctx, step.marker, area.OnActivated, area.OnPurchaseCompleted);
	if (step.endsLevel)
		area.OnPurchaseCompleted.AddPersistentFn(pad.object->GetHandle(), [] {
			if (auto* ui = TamrokGame::UISystem::UIManager::TryInstance())
				ui->ActivateWithName("LevelComplete");
		});
}

// --- the workroom: fabric boxes, the fabric shelf, the sewing machine ----------------------------

Prefab FabricBoxPrefab() {
	return {"FabricBox", [](SceneObject& o) {
		        Prop(o, "Carton", {0, 0.35f, 0}, {1.0f, 0.7f, 0.8f}, PrimitiveType::Cube,
		             {0.7f, 0.55f, 0.35f, 1});
		        auto& box = o.AddComponent<Box>();
		        box.count = 6;
		        auto& zone = o.AddComponent<BoxCollider>();
		        zone.isTrigger = true;
		        zone.size = {2.2f, 0.4f, 2.2f};
		        o.AddComponent<BoxTrigger>().box = HandleOf(box);
	        }};
}

void BuildFabricBoxArea(SceneBuildContext& ctx, SceneObject& room, Vec3 local) {
	Pad pad = BuildPad(ctx, "FabricBoxArea", local, PadOrange, 20, &room.GetTransform());
	auto& area = pad.object->AddComponent<BoxArea>();
	area.price = 20;
	area.areaTitle = "Fabric";
	area.borders = pad.borders->GetHandle();
	area.priceText = HandleOf(*pad.label);
	area.boxTemplate = FabricBoxPrefab();
	SceneObject& start = Child(room, "BoxStart", local + Vec3{0, 2, 0});
	SceneObject& end = Child(room, "BoxDrop", local + Vec3{-2.6f, 0, 0});
	area.startPoint = HandleOf(start.GetTransform());
	area.endPoint = HandleOf(end.GetTransform());
	ZoneOn(ctx, *pad.object).AddComponent<BoxAreaTrigger>().boxArea = HandleOf(area);
}

void BuildWorkroom(SceneBuildContext& ctx) {
	SceneObject& room = ctx.CreateObject("Workroom", WorkroomAt);
	Prop(room, "Floor", {0, 0.01f, 1}, {1.1f, 1, 0.9f}, PrimitiveType::Plane, {0.75f, 0.7f, 0.62f, 1});
	BuildFabricBoxArea(ctx, room, {-2, 0, -3});
	// The fabric shelf is a rail the boxes stock from: boxes hold what the site's rails take.
	BuildTray<Hanger>(ctx, "FabricShelf", Vec3{-6, 0, 2}, 1, {Kind("fabric")}, &room.GetTransform());
	// One fabric makes a piece for each output table with room, so two tables make two.
	const std::vector<const ResourceSO*> clothes = {Kind("shirt"), Kind("jeans"), Kind("jacket")};
	Tray& input = BuildTray(ctx, "SewingInput", {-1.5f, 0, 1.5f}, 6, {Kind("fabric")}, &room.GetTransform());
	Tray& output = BuildTray(ctx, "SewingOutput", {1.5f, 0, 1.5f}, 6, clothes, &room.GetTransform());
	Tray& second = BuildTray(ctx, "SewingOutput2", {3.6f, 0, 1.5f}, 6, clothes, &room.GetTransform());
	auto& sewing =
	    BuildMachine<SewingMachine>(ctx, "SewingMachine", {0, 0, 3.2f}, input, output, &room.GetTransform());
	sewing.outputs.push_back(HandleOf(second));
	if (const auto* recipes = Assets<RecipeListSO>::Find("sewing"))
		sewing.inputToOutput = recipes->ToRecipes();
	BuildTrayZones(ctx, input, output, &room.GetTransform());
	SceneObject& take =
	    BuildZone(ctx, "SewingOutput2Zone", {3.6f, 0, -0.1f}, {0.95f, 0.65f, 0.2f, 1}, &room.GetTransform());
	take.AddComponent<TrayOutputTrigger>().tray = HandleOf(second);
	Sign(ctx, room, "Sewing", {0, 2.4f, 4.4f}, {0.5f, 0.3f, 0.7f, 1});
}

// --- the sell counter: laid items leave on the wagon and come back as notes ---------------------

void BuildSellCounter(SceneBuildContext& ctx) {
	SceneObject& counter = BuildZone(ctx, "SellCounter", SellCounterAt, SellGold);
	Prop(counter, "Table", {0, 0.45f, 1.8f}, {2.4f, 0.9f, 1.2f}, PrimitiveType::Cube,
	     {0.55f, 0.4f, 0.28f, 1});
	auto& sell = counter.AddComponent<SellArea>();
	sell.capacity = 12;
	sell.layoutGroup = HandleOf(BuildGrid(counter, "SellPile", {-0.5f, 0.95f, 1.4f}, {0.45f, 0.15f, 0.35f}));
	SceneObject& wagon = Prop(counter, "Wagon", {4, 0.5f, 1.8f}, {1.6f, 1.0f, 1.0f}, PrimitiveType::Cube,
	                          {0.3f, 0.45f, 0.8f, 1});
	SceneObject& away = Child(counter, "WagonAway", {12, 0.5f, 1.8f});
	SceneObject& home = Child(counter, "WagonHome", {4, 0.5f, 1.8f});
	auto& trigger = counter.AddComponent<WagonTrigger>();
	trigger.sellArea = HandleOf(sell);
	trigger.cooldown = 4.0f;
	trigger.wagon = wagon.GetHandle();
	trigger.wagonSource = HandleOf(home.GetTransform());
	trigger.wagonTarget = HandleOf(away.GetTransform());
	trigger.cashTemplate = NotePrefab(10);
	trigger.cashLayout = HandleOf(BuildGrid(counter, "CashPile", {-2.4f, 0.05f, 0}, {0.55f, 0.07f, 0.33f}));
	Sign(ctx, counter, "Sell", {0, 2.2f, 2.6f}, SellGold);
}

// --- racks and shop -----------------------------------------------------------------------------

// Display rails for the finished clothes. Plain tables, not stock rails: every kind a stock rail takes
// goes into the fabric boxes, which hold fabric alone.
void BuildRacks(SceneBuildContext& ctx) {
	SceneObject& racks = ctx.CreateObject("Racks", RacksAt);
	const char* kinds[] = {"shirt", "jeans", "jacket"};
	for (int i = 0; i < 3; ++i) {
		const Vec3 at = Vec3{static_cast<float>(i - 1) * 2.6f, 0, 1.5f};
		Tray& rail =
		    BuildTray(ctx, std::string("Rail_") + kinds[i], at, 6, {Kind(kinds[i])}, &racks.GetTransform());
		Prop(rail.Object(), "Bar", {0, 1.6f, 0}, {1.6f, 0.08f, 0.08f}, PrimitiveType::Cube,
		     {0.6f, 0.6f, 0.65f, 1});
	}
	Sign(ctx, racks, "Racks", {0, 2.6f, 3}, {0.6f, 0.6f, 0.65f, 1});
}

void BuildShop(SceneBuildContext& ctx) {
	// Not "Shop": that is the HUD button's name, and the chain finds what it reveals by name.
	SceneObject& shop = ctx.CreateObject("ShopHall", ShopAt);
	Prop(shop, "Floor", {0, 0.01f, 1}, {0.8f, 1, 0.6f}, PrimitiveType::Plane, {0.85f, 0.8f, 0.7f, 1});
	auto& market = shop.AddComponent<Market>();
	const char* kinds[] = {"shirt", "jeans", "jacket"};
	for (int i = 0; i < 3; ++i) {
		const Vec3 at = Vec3{static_cast<float>(i - 1) * 2.4f, 0, 1.5f};
		Stand& stand = BuildTray<Stand>(ctx, std::string("Stand_") + kinds[i], at, 6, {Kind(kinds[i])},
		                                &shop.GetTransform());
		market.trays.push_back(HandleOf<Tray>(stand));
	}
	Sign(ctx, shop, "Shop", {0, 2.6f, 3}, {0.85f, 0.3f, 0.4f, 1});
}

// --- the herb garden: three beds behind the level-3 gate, the hay machine, the water tap --------

// A herb bed: standing on its pick zone for half a second picks a bunch onto the carried stack
// (whence the hay machine's input table takes it), once the player has the bed's level, the herbs
// have grown back and the hands have room. The lock over it shows that level.
SeaweedArea& HerbBed(SceneBuildContext& ctx, SceneObject& garden, int i) {
	constexpr int levels[] = {1, 2, 4};
	SceneObject& bedObject =
	    Child(garden, "HerbBed_" + std::to_string(i + 1), {static_cast<float>(i - 1) * 2.8f, 0, 2});
	Prop(bedObject, "Bed", {0, 0.15f, 0}, {2.0f, 0.3f, 1.4f}, PrimitiveType::Cube, {0.5f, 0.35f, 0.2f, 1});
	SceneObject& plant = Child(bedObject, "Plant", {0, 0.3f, 0});
	Prop(plant, "Herbs", {0, 0.3f, 0}, {0.9f, 0.6f, 0.9f}, PrimitiveType::Sphere, {0.18f, 0.42f, 0.3f, 1});
	auto& bed = bedObject.AddComponent<SeaweedArea>();
	bed.level = levels[i];
	bed.resource = Kind("herbs");
	bed.graphics = HandleOf(plant.GetTransform());
	Ui::Image& lock =
	    BuildWorldBar(ctx, "Lock", bedObject.GetTransform(), {0, 1.6f, 0}, {1.2f, 0.5f}, GateRed);
	lock.SetFillAmount(1.0f);
	bed.levelText = HandleOf(BuildWorldLabel(ctx, lock, std::to_string(levels[i]), SpriteAtlas::Lock));
	bed.lockCanvas = HandleOf(lock.GetTransform().Parent()->GetObject().AddComponent<Ui::CanvasGroup>());
	SceneObject& pick =
	    BuildZone(ctx, "PickZone", {0, 0, -1.4f}, {0.5f, 0.8f, 0.4f, 1}, &bedObject.GetTransform());
	auto& bar = pick.AddComponent<FilledBarTrigger>();
	bar.time = 0.5f;
	bar.OnBarCompleted.AddPersistentFn(pick.GetHandle(), [h = HandleOf(bed)] {
		SeaweedArea* b = h.Get();
		Player* player = Player::TryInstance();
		if (!b || !player || b->IsCollected() || player->level < b->level) return;
		if (Stackpack* stack = player->stackpack.Get()) b->Collect(*stack);
	});
	return bed;
}

void BuildHerbGarden(SceneBuildContext& ctx) {
	SceneObject& garden = ctx.CreateObject("HerbGarden", HerbGardenAt);
	Prop(garden, "Soil", {0, 0.01f, 0}, {1.0f, 1, 0.7f}, PrimitiveType::Plane, {0.45f, 0.33f, 0.2f, 1});
	std::vector<SeaweedArea*> beds;
	for (int i = 0; i < 3; ++i)
		beds.push_back(&HerbBed(ctx, garden, i));
	Tray& input =
	    BuildTray(ctx, "HayInput", Vec3{-1.5f, 0, -2.5f}, 6, {Kind("herbs")}, &garden.GetTransform());
	Tray& output =
	    BuildTray(ctx, "HayOutput", Vec3{1.5f, 0, -2.5f}, 6, {Kind("hay_bale")}, &garden.GetTransform());
	BuildMachine<HayMachine>(ctx, "HayMachine", Vec3{0, 0, -0.8f}, input, output, &garden.GetTransform());
	BuildTrayZones(ctx, input, output, &garden.GetTransform());
	Pad pad = BuildPad(ctx, "WaterRefill", Vec3{5.5f, 0, 2}, WaterBlue, 30, &garden.GetTransform());
	auto& water = pad.object->AddComponent<RefillArea>();
	water.price = 30;
	water.areaTitle = "Water";
	water.borders = pad.borders->GetHandle();
	water.priceText = HandleOf(*pad.label);
	ZoneOn(ctx, *pad.object).AddComponent<RefillAreaTrigger>().refillArea = HandleOf(water);
	for (SeaweedArea* bed : beds)
		water.OnPurchaseCompleted.AddPersistentCall(HandleOf(*bed), &SeaweedArea::GrowBack);
	Sign(ctx, garden, "Herbs", {0, 2.4f, 4}, {0.18f, 0.42f, 0.3f, 1});
}

// --- the lawn: hand-placed patches and their mower, the tree grove, the strip field -------------

void BuildGrove(SceneBuildContext& ctx, SceneObject& lawn) {
	SceneObject& ground = ctx.CreateObject("Grove", &lawn.GetTransform());
	ground.GetTransform().SetPosition(LawnAt + Vec3{4, 0, -1});
	auto& terrain = ground.AddComponent<TreeTerrain>();
	terrain.size = {6, 1, 8};
	std::vector<TreeInstance> trees;
	for (int i = 0; i < 12; ++i) {
		TreeInstance tree;
		tree.position = {0.15f + 0.35f * static_cast<float>(i % 3), 0,
		                 0.08f + 0.28f * static_cast<float>(i / 3)};
		tree.widthScale = tree.heightScale = 0.8f + 0.05f * static_cast<float>(i % 4);
		tree.color = {0.15f, 0.45f + 0.03f * static_cast<float>(i % 3), 0.2f, 1};
		trees.push_back(tree);
	}
	terrain.SetTreeInstances(std::move(trees));
	auto& grove = ground.AddComponent<TreeCreator>();
	grove.te = HandleOf(terrain);
	grove.capsuleObj = {"TreeProxy", [](SceneObject& o) {
		                    AddPrimitive(o, PrimitiveType::Capsule, Color::White());
		                    auto& shape = o.AddComponent<BoxCollider>();
		                    shape.isTrigger = true;
		                    shape.center = {0, 1, 0};
		                    shape.size = {0.8f, 2, 0.8f};
	                    }};
}

// Each strip is cut by crossing it: a bar at its far edge completes it and lays the next.
void BuildStripField(SceneBuildContext& ctx, SceneObject& lawn) {
	SceneObject& o = ctx.CreateObject("StripField", &lawn.GetTransform());
	o.GetTransform().SetPosition(LawnAt + Vec3{-4, 0, -3});
	auto& field = o.AddComponent<LevelCreator>();
	field.creatingOffsetZ = 2.0f;
	field.howManyAreaAtStart = 3;
	field.grassMaterials = {{{0.36f, 0.72f, 0.3f, 1}}, {{0.3f, 0.6f, 0.25f, 1}}};
	field.areaTemplate = {"Strip", [h = HandleOf(field)](SceneObject& strip) {
		                      SceneObject& look = CreateObject("Look", &strip.GetTransform());
		                      look.GetTransform().SetLocalPosition({0, 0.02f, 0});
		                      look.GetTransform().SetLocalScale({0.4f, 1, 0.18f});
		                      AddPrimitive(look, PrimitiveType::Plane, Color::White());
		                      auto& box = look.AddComponent<BoxCollider>();
		                      box.isTrigger = true;
		                      box.size = {10, 0.4f, 10};
		                      box.SetEnabled(false);
		                      look.AddComponent<MeshCollider>().SetEnabled(false);
		                      auto& bar = look.AddComponent<FilledBarTrigger>();
		                      bar.time = 1.5f;
		                      bar.OnBarCompleted.AddPersistentFn(strip.GetHandle(), [h] {
			                      if (LevelCreator* f = h.Get()) f->AreaCompleted();
		                      });
		                      look.SetActive(false);
	                      }};
}

void BuildLawn(SceneBuildContext& ctx) {
	SceneObject& lawn = ctx.CreateObject("Lawn", LawnAt);
	const Vec3 patches[] = {{-4.5f, 0, 2.5f}, {-1.5f, 0, 2.5f}, {1.5f, 0, 2.5f},  {-4.5f, 0, 5.5f},
	                        {-1.5f, 0, 5.5f}, {1.5f, 0, 5.5f},  {-4.5f, 0, 8.5f}, {1.5f, 0, 8.5f}};
	for (int i = 0; i < 8; ++i) {
		SceneObject& patch =
		    BuildHandPlacedPatch(ctx, "LawnPatch_" + std::to_string(i + 1), LawnAt + patches[i]);
		patch.GetTransform().SetParent(&lawn.GetTransform(), true);
	}
	BuildMowerStand(ctx, "LawnMowerStand", {-7, 0, 5}, &lawn.GetTransform());
	BuildGrove(ctx, lawn);
	BuildStripField(ctx, lawn);
	Sign(ctx, lawn, "Lawn", {-1.5f, 2.4f, 10}, {0.3f, 0.6f, 0.25f, 1});
}

// --- the workshop and the yard: their floors and signs -----------------------------------------

void BuildWorkshop(SceneBuildContext& ctx) {
	SceneObject& shop = ctx.CreateObject("Workshop", WorkshopAt);
	Prop(shop, "Board", {0.4f, 0.05f, 0}, {8.2f, 0.1f, 4.5f}, PrimitiveType::Cube, {0.45f, 0.45f, 0.5f, 1});
	Sign(ctx, shop, "Workshop", {0, 2.4f, 3}, {0.45f, 0.45f, 0.5f, 1});
	BuildTruckStopMergeBoard(ctx, shop);
}

// A raccoon: a grey capsule that runs for the bin; the player touching it chases it off, which
// counts a death for the wave and pays 5.
Prefab RaccoonPrefab(Vec3 bin) {
	return {"Raccoon", [bin](SceneObject& o) {
		        Prop(o, "Body", {0, 0.45f, 0}, {0.6f, 0.45f, 0.6f}, PrimitiveType::Capsule,
		             {0.55f, 0.55f, 0.58f, 1});
		        Prop(o, "Tail", {0, 0.5f, -0.45f}, {0.15f, 0.15f, 0.5f}, PrimitiveType::Cube,
		             {0.25f, 0.25f, 0.28f, 1});
		        auto& shape = o.AddComponent<BoxCollider>();
		        shape.isTrigger = true;
		        shape.center = {0, 0.5f, 0};
		        shape.size = {0.9f, 1, 0.9f};
		        auto& slinger = o.AddComponent<EventSlinger>();
		        slinger.mask = LayerMask::GetMask({PlayerLayerName});
		        slinger.onTriggerEnter.AddPersistentFn(o.GetHandle(), [h = o.GetHandle()] {
			        SceneObject* raccoon = h.Get();
			        if (!raccoon) return;
			        if (auto* popper = MoneyPopper::TryInstance())
				        popper->Spawn(1, 5.0f, raccoon->GetTransform().Position());
			        TamrokGame::EventSystem::EventManager::TriggerEvent(
			            TamrokGame::Spawner::Spawner::OnEnemyDied);
			        Destroy(*raccoon);
		        });
		        Handle<SceneObject> h = o.GetHandle();
		        // Started once placed: the run goes from the release point to the bin.
		        Tw::DelayedCall(0.0f, [h, bin] {
			        if (SceneObject* r = h.Get()) Tw::DOMove(r->GetTransform(), bin, 8.0f).SetLink(*r);
		        }).SetLink(o);
	        }};
}

// An acorn lying in the yard: touching it gathers it for the stage.
void Acorn(SceneObject& yard, int i, const ResourceSO& kind) {
	const Vec3 at{static_cast<float>(i - 2) * 2.0f, 0, static_cast<float>(i % 2) * 1.5f - 0.5f};
	SceneObject& acorn = Prop(yard, "Acorn_" + std::to_string(i + 1), at + Vec3{0, 0.25f, 0},
	                          {0.35f, 0.4f, 0.35f}, PrimitiveType::Sphere, {0.55f, 0.35f, 0.15f, 1});
	auto& shape = acorn.AddComponent<BoxCollider>();
	shape.isTrigger = true;
	shape.size = {2.5f, 2.5f, 2.5f};
	auto& slinger = acorn.AddComponent<EventSlinger>();
	slinger.mask = LayerMask::GetMask({PlayerLayerName});
	slinger.onTriggerEnter.AddPersistentFn(acorn.GetHandle(), [h = acorn.GetHandle(), k = &kind] {
		SceneObject* a = h.Get();
		if (!a || !a->ActiveSelf()) return;
		a->SetActive(false);
		if (auto* stage = CollectableManager::TryInstance()) stage->RemoveCollectable(*k);
	});
}

// The stage's countdown at the top of the screen, shown with the yard.
void BuildYardTimer(SceneBuildContext& ctx) {
	SceneObject* hud = FindBuilt(ctx, "Hud");
	SceneObject& panel =
	    BuildRect(ctx, "YardTimer", hud->GetTransform(), {{0.5f, 1}, {0.5f, 1}, {0, -250}, {300, 80}});
	BuildImage(ctx, "Track", panel.GetTransform(), FullRect(), {0.1f, 0.12f, 0.16f, 0.85f},
	           std::string(SpriteAtlas::RoundedBox));
	Ui::Image& fill = BuildImage(ctx, "Fill", panel.GetTransform(), FullRect(), {0.4f, 0.8f, 0.35f, 1},
	                             std::string(SpriteAtlas::White));
	fill.type = Ui::ImageType::Filled;
	fill.fillMethod = FillMethod::Horizontal;
	BuildText(ctx, "Time", panel.GetTransform(), FullRect(), "1:00", 56, Color::White());
	auto& timer = panel.AddComponent<Timer>();
	timer.timerImage = HandleOf(fill);
	timer.OnTimerEnd.AddPersistentFn(panel.GetHandle(), [] {
		if (auto* ui = TamrokGame::UISystem::UIManager::TryInstance()) ui->ActivateWithName("LevelFailed");
	});
	panel.SetActive(false); // shown and started when the yard opens
}

// The yard's guard: a green worker capsule strolling the yard on its own graph; events sent to it
// by name go on to that graph.
void BuildGuardian(SceneObject& yard) {
	SceneObject& o = Child(yard, "Guardian", {0, 0, 0.5f});
	Prop(o, "Look", {0, 1, 0}, {0.75f, 1, 0.75f}, PrimitiveType::Capsule, {0.25f, 0.7f, 0.35f, 1});
	Prop(o, "Cap", {0, 1.95f, 0.1f}, {0.6f, 0.15f, 0.7f}, PrimitiveType::Cube, {0.95f, 0.95f, 0.95f, 1});
	auto& agent = o.AddComponent<Nav::NavAgent>();
	agent.stoppingDistance = 0.1f;
	agent.radius = 0.35f;
	auto& owner = o.AddComponent<Graph::GraphOwner>();
	owner.graph = Graph::GraphLibrary::Get(GuardianGraphName);
	o.AddComponent<Guardian>().fsmOwner = HandleOf(owner);
}

// Walls for walking agents only, round the yard's gravel: the guard's strolls stay inside, while
// the player comes and goes through the barrier. Baked with the scene, so never hidden.
void BuildYardBounds(SceneBuildContext& ctx) {
	SceneObject& bounds = ctx.CreateObject("YardBounds", YardAt);
	const struct {
		Vec3 center;
		Vec3 size;
	} walls[] = {{{-6, 1, 0}, {0.6f, 2, 8}},
	             {{6, 1, 0}, {0.6f, 2, 8}},
	             {{0, 1, -3.7f}, {12.6f, 2, 0.6f}},
	             {{0, 1, 3.7f}, {12.6f, 2, 0.6f}}};
	for (const auto& w : walls) {
		SceneObject& wall = Child(bounds, "Wall", {});
		auto& box = wall.AddComponent<BoxCollider>();
		box.isTrigger = true;
		box.center = w.center;
		box.size = w.size;
		wall.AddComponent<Nav::NavObstacle>();
	}
}

void BuildYard(SceneBuildContext& ctx) {
	SceneObject& yard = ctx.CreateObject("Yard", YardAt);
	Prop(yard, "Gravel", {0, 0.01f, 0}, {1.0f, 1, 0.6f}, PrimitiveType::Plane, {0.6f, 0.58f, 0.52f, 1});
	Prop(yard, "Bin", {0, 0.5f, -2.2f}, {0.9f, 1.0f, 0.9f}, PrimitiveType::Cylinder, {0.3f, 0.5f, 0.35f, 1});
	auto& spawner = yard.AddComponent<TamrokGame::Spawner::Spawner>();
	spawner.spawnPoint1 = HandleOf(Child(yard, "SpawnWest", {-5, 0, 2}).GetTransform());
	spawner.spawnPoint2 = HandleOf(Child(yard, "SpawnEast", {5, 0, 2}).GetTransform());
	const Vec3 binAt = YardAt + Vec3{0, 0, -2.2f};
	if (const auto* waves = Assets<WaveLevelSO>::Find("yard"))
		spawner.level = waves->ToLevel([binAt](std::string_view) { return RaccoonPrefab(binAt); });
	// Five acorns to gather within the minute; the stage pays 50.
	auto& stage = yard.AddComponent<CollectableManager>();
	const ResourceSO* acorn = Kind("acorn");
	for (int i = 0; acorn && i < 5; ++i) {
		stage.AddCollectable(*acorn);
		Acorn(yard, i, *acorn);
	}
	BuildYardTimer(ctx);
	auto& cleared = yard.AddComponent<EventAction>();
	cleared.key = std::string(CollectableManager::OnStageCleared);
	cleared.onEvent.AddPersistentFn(yard.GetHandle(), [] {
		if (auto* popper = MoneyPopper::TryInstance()) popper->Spawn(5, 50.0f);
	});
	BuildGuardian(yard);
	BuildYardBounds(ctx);
	Sign(ctx, yard, "Yard", {0, 2.4f, 3}, {0.6f, 0.58f, 0.52f, 1});
}

// --- the gates -----------------------------------------------------------------------------------

void BuildNeededLevelGate(SceneBuildContext& ctx, std::string name, Vec3 at, int level) {
	SceneObject& gate = BuildZone(ctx, std::move(name), at, GateRed);
	gate.GetComponent<BoxCollider>()->size = {4.0f, 1.0f, 4.0f};
	gate.AddComponent<NeededLevelArea>().neededLevel = level;
	// Solid over the pay zone it holds back, so nothing is paid there before the level.
	auto& block = Child(gate, "Block", {}).AddComponent<BoxCollider>();
	block.center = {0, 1, 0};
	block.size = {2.4f, 2, 2.4f};
	Ui::Image& plate =
	    BuildWorldBar(ctx, "GateLabel", gate.GetTransform(), {0, 0.1f, -1.6f}, {2.2f, 0.7f}, GateRed);
	plate.SetFillAmount(1.0f);
	BuildWorldLabel(ctx, plate, "Level " + std::to_string(level), SpriteAtlas::Lock);
}

// A wall across the yard's way in, solid until the player reaches the level.
void BuildYardBarrier(SceneBuildContext& ctx) {
	SceneObject& barrier = ctx.CreateObject("YardBarrier", YardAt + Vec3{-6, 0, 0});
	Prop(barrier, "Wall", {0, 0.6f, 0}, {0.3f, 1.2f, 6}, PrimitiveType::Cube, {0.35f, 0.45f, 0.75f, 1});
	auto& shape = barrier.AddComponent<BoxCollider>();
	shape.center = {0, 1, 0};
	shape.size = {0.6f, 2, 6};
	SceneObject& lock =
	    Prop(barrier, "Lock", {0, 1.6f, 0}, {0.6f, 0.6f, 0.6f}, PrimitiveType::Cube, {1.0f, 0.84f, 0.2f, 1});
	auto& gate = barrier.AddComponent<SeaBarrier>();
	gate.level = 3;
	gate.lockArea = lock.GetHandle();
}

void BuildSite(SceneBuildContext& ctx) {
	BuildWorkroom(ctx);
	BuildSellCounter(ctx);
	BuildRacks(ctx);
	BuildShop(ctx);
	BuildHerbGarden(ctx);
	BuildLawn(ctx);
	BuildWorkshop(ctx);
	BuildYard(ctx);
	BuildLevelUpMarker(ctx, "LevelUp_Racks", RacksAt + Vec3{0, 0, 1.5f});
	BuildLevelUpMarker(ctx, "LevelUp_Herbs", HerbGardenAt + Vec3{0, 0, 2});
	BuildLevelUpMarker(ctx, "LevelUp_Workshop", WorkshopAt);
	SceneObject& chain = ctx.CreateObject("TruckStopChain");
	for (const Step& step : Chain)
		BuildChainStep(ctx, chain, step);
	chain.AddComponent<PurchaseSystem>();
	// The yard's minute starts when it opens.
	if (SceneObject* panel = FindBuilt(ctx, "YardTimer")) {
		auto& yard = *FindBuilt(ctx, "Purchasable_Yard")->GetComponent<Purchasable>();
		yard.OnActivated.AddPersistent(panel->GetHandle(), &SceneObject::SetActive, true);
		yard.OnActivated.AddPersistentFn(panel->GetHandle(), [h = HandleOf(*panel->GetComponent<Timer>())] {
			if (Timer* t = h.Get()) t->StartTimer(YardSeconds);
		});
	}
	// The gates stand on the pay zones they hold back, so the notice shows where the price would.
	BuildNeededLevelGate(ctx, "HerbsGate", Chain[3].at, 3);
	BuildNeededLevelGate(ctx, "WorkshopGate", Chain[5].at, 5);
	BuildYardBarrier(ctx);
}

} // namespace

void BuildTruckStop(SceneBuildContext& ctx) {
	RegisterGraphs(); // the yard's guard walks by its graph
	BuildManagers(ctx);
	BuildCameraAndLight(ctx, {0.6f, 0.75f, 0.85f, 1});
	SceneObject& ground = BuildGround(ctx, {50, 50}, {}, {0.5f, 0.62f, 0.36f, 1});
	MakeWalkable(ground);
	BuildFencedLot(ctx, {50, 50}, {});
	Player& player = BuildPlayer(ctx, Spawn);
	Physics::SetLayerName(PlayerLayer, std::string(PlayerLayerName));
	player.Object().SetLayer(PlayerLayer);
	VirtualCamera& follow = BuildOverheadCamera(ctx, "MainFollow", Spawn, 10);
	follow.follow = HandleOf(player.GetTransform());
	follow.confineFollow = true;
	follow.followMin = {-18, -100, -15};
	follow.followMax = {18, 100, 14};
	BuildHud(ctx, player.GetComponent<Joystick>());
	BuildSite(ctx);
	// The lawn's cuts are the level's one task, waiting until the lawn is bought.
	const MiniTaskEntry mainList[] = {{"mt_grass_3", "Lawn"}};
	const MiniTaskEntry repeatables[] = {{"mt_grass_rep", "Lawn"}};
	BuildMiniTasks(ctx, mainList, repeatables);
	BuildScreens(ctx, {100.0f, nullptr, player.GetComponent<JoystickController>()});
}

} // namespace Content
