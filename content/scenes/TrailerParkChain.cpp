#include "content/scenes/TrailerParkChain.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "content/scenes/common/Stations.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/UISystem/UIManager.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseAreaTrigger.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

namespace Content {

using namespace Engine;

namespace {

struct ChainStep {
	int index;
	const char* area;
	int price;
	int experience;
	Vec3 at;                                    // the pay zone
	std::initializer_list<const char*> reveals; // placeholder content, hidden until bought
	bool revealOnCompleted;                     // the last step ends the level instead
};

// One row per area, in the chain's order.
const ChainStep Chain[] = {
    {0, "Area_Reception", 40, 1, {-4, 0, -8}, {"Desk", "ReceptionLine"}, false},
    {0, "Area_Trailer_1", 60, 1, {4, 0, -8}, {"Trailer_1"}, false},
    {1, "Area_Trailer_2", 120, 2, {10, 0, -8}, {"Trailer_2", "LevelUp_2"}, false},
    {2, "Area_Toilets", 200, 2, {-10, 0, -8}, {"ToiletRoom", "PaperShelf"}, false},
    {3, "Area_Laundry", 300, 3, {-16, 0, -4}, {"LaundryCorner", "TrashBin"}, false},
    {4, "Area_Trailer_3", 400, 3, {16, 0, -8}, {"Trailer_3", "LevelUp_3"}, false},
    {5, "Area_Bathhouse", 600, 4, {-16, 0, 4}, {"Bathhouse", "TowelShelf", "BathPile"}, false},
    {6,
     "Area_Cafeteria",
     900,
     5,
     {-4, 0, 4},
     {"FoodTruck", "FoodLine", "Kitchen", "FoodPile", "LevelUp_4"},
     false},
    {7, "Area_StaffRoom", 800, 4, {4, 0, 4}, {"StaffRoom", "StaffIdlePoints"}, false},
    {8, "Area_Trailer_4", 1000, 5, {22, 0, -8}, {"Trailer_4"}, false},
    {9,
     "Area_CarPark",
     1200,
     6,
     {20, 0, 10},
     {"CarParkGate", "CarPark_1", "MowerStand", "Police_1", "LevelUp_5"},
     false},
    {10, "Area_CarPark_2", 1200, 6, {26, 0, 10}, {"CarPark_2", "CarPark_3"}, false},
    {11, "Area_Security", 1400, 7, {10, 0, 12}, {"SecurityOffice", "Police_2", "LevelUp_6"}, false},
    {11, "Area_Trailer_5", 1200, 7, {22, 0, 0}, {"Trailer_5"}, false},
    {12, "Area_NextSite", 2000, 10, {0, 0, 16}, {}, true},
};

constexpr Color AreaGreen{0.3f, 0.85f, 0.4f, 1};
constexpr Color BorderGreen{0.85f, 1.0f, 0.85f, 1};
constexpr float PlaneScale = 0.2f; // the unit plane is 10 m: 2 m areas
constexpr float BorderScale = 0.24f;

int MoneyPerNote(int price) {
	return std::max(1, price / 40);
}

// A placeholder a little behind the zone, named for what it will hold.
SceneObject& Placeholder(SceneBuildContext& ctx, const char* name, Vec3 zone, int slot) {
	SceneObject& o = ctx.CreateObject(name, zone + Vec3{static_cast<float>(slot) * 2.5f - 2.5f, 0.5f, 4.0f});
	AddPrimitive(o, PrimitiveType::Cube, {0.7f, 0.7f, 0.72f, 1});
	return o;
}

VirtualCamera& AreaCamera(SceneBuildContext& ctx, SceneObject& area, Vec3 lookAt) {
	SceneObject& o = ctx.CreateObject(area.Name() + "_Cam", lookAt + Vec3{0, 10, -8}, &area.GetTransform());
	auto& cam = o.AddComponent<VirtualCamera>();
	cam.priority = 15;
	cam.followOffset = {0, 10, -8};
	SceneObject& target = ctx.CreateObject(area.Name() + "_CamTarget", lookAt, &area.GetTransform());
	cam.lookAt = HandleOf(target.GetTransform());
	o.SetActive(false);
	return cam;
}

void EndLevel() {
	if (auto* ui = TamrokGame::UISystem::UIManager::TryInstance()) ui->ActivateWithName("LevelComplete");
}

void BuildStep(SceneBuildContext& ctx, const ChainStep& step) {
	SceneObject& o = ctx.CreateObject(step.area, step.at);
	SceneObject& floor = ctx.CreateObject("Floor", &o.GetTransform());
	floor.GetTransform().SetLocalPosition({0, 0.02f, 0});
	floor.GetTransform().SetLocalScale({PlaneScale, 1, PlaneScale});
	AddPrimitive(floor, PrimitiveType::Plane, AreaGreen);
	// The pulse scales the border object itself between 1 and 1.1, so the plane sits in a child.
	SceneObject& borders = ctx.CreateObject("Borders", &o.GetTransform());
	borders.GetTransform().SetLocalPosition({0, 0.01f, 0});
	SceneObject& outline = ctx.CreateObject("Outline", &borders.GetTransform());
	outline.GetTransform().SetLocalScale({BorderScale, 1, BorderScale});
	AddPrimitive(outline, PrimitiveType::Plane, BorderGreen);

	auto& area = o.AddComponent<PurchaseArea>();
	area.startingPrice = step.price;
	area.index = step.index;
	area.moneyPerNote = MoneyPerNote(step.price);
	area.experience = step.experience;
	area.borders = borders.GetHandle();
	area.purchaseCam = HandleOf(AreaCamera(ctx, o, step.at + Vec3{0, 0, 4}));

	SceneObject& zone = ctx.CreateObject("Zone", &o.GetTransform());
	auto& box = zone.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	zone.AddComponent<PurchaseAreaTrigger>().purchaseArea = HandleOf(area);

	int slot = 0;
	for (const char* name : step.reveals) {
		// The real content where the site already holds it; a placeholder for what comes later.
		SceneObject* built = FindBuilt(ctx, name);
		SceneObject& content = built ? *built : Placeholder(ctx, name, step.at, slot);
		++slot;
		content.SetActive(false);
		area.OnActivated.AddPersistent(content.GetHandle(), &SceneObject::SetActive, true);
	}
	if (step.revealOnCompleted)
		area.OnPurchaseCompleted.AddPersistentFn(area.Object().GetHandle(), [] { EndLevel(); });
}

} // namespace

void BuildTrailerParkChain(SceneBuildContext& ctx) {
	for (const ChainStep& step : Chain)
		BuildStep(ctx, step);
	// Made after the areas, so it finds them all when it wakes.
	ctx.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
}

} // namespace Content
