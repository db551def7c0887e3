#include "content/scenes/TrailerParkChain.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "content/scenes/common/Effects.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

// One row per area, in the chain's order. Each zone lies in front of what it opens (placeholders
// appear 4 m behind it), never under a queue or on a work spot.
const ChainStep Chain[] = {
    {0, "Area_Reception", 40, 1, {-4, 0, -8}, {"Desk", "ReceptionLine"}, false},
    {0, "Area_Trailer_1", 60, 1, {4, 0, -8}, {"Trailer_1"}, false},
    {1, "Area_Trailer_2", 120, 2, {11, 0, -8}, {"Trailer_2", "LevelUp_2"}, false},
    {2, "Area_Toilets", 200, 2, {-16, 0, -8}, {"ToiletRoom", "PaperShelf"}, false},
    {3, "Area_Laundry", 300, 3, {-22, 0, -8}, {"LaundryCorner", "TrashBin"}, false},
    {4, "Area_Trailer_3", 400, 3, {18, 0, -8}, {"Trailer_3", "LevelUp_3"}, false},
    {5, "Area_Bathhouse", 600, 4, {-16, 0, 4}, {"Bathhouse", "TowelShelf", "BathPile"}, false},
    {6,
     "Area_Cafeteria",
     900,
     5,
     {-4, 0, 4},
     {"FoodTruck", "FoodLine", "Kitchen", "FoodPile", "LevelUp_4"},
     false},
    {7, "Area_StaffRoom", 800, 4, {11, 0, 4}, {"StaffRoom", "StaffIdlePoints"}, false},
    {8, "Area_Trailer_4", 1000, 5, {25, 0, -8}, {"Trailer_4"}, false},
    {9, "Area_CarPark", 1200, 6, {18, 0, 12}, {"CarPark_1", "MowerStand", "Police_1", "LevelUp_5"}, false},
    {10, "Area_CarPark_2", 1200, 6, {24, 0, 11.2f}, {"CarPark_2", "CarPark_3"}, false},
    {11, "Area_Security", 1400, 7, {8, 0, 12}, {"SecurityOffice", "Police_2", "LevelUp_6"}, false},
    {11, "Area_Trailer_5", 1200, 7, {25, 0, 2}, {"Trailer_5"}, false},
    {12, "Area_NextSite", 2000, 10, {-4, 0, 14}, {}, true},
};

constexpr Color AreaGreen{0.3f, 0.85f, 0.4f, 1};
constexpr Color BorderGreen{0.85f, 1.0f, 0.85f, 1};
constexpr float PlaneScale = 0.2f; // the unit plane is 10 m: 2 m areas
constexpr float BorderScale = 0.24f;

int MoneyPerNote(int price) {
	return std::max(1, price / 40);
}

// A placeholder behind the zone, named for what it will hold: three to a row, 1.8 m apart, rows
// from 4 m behind the zone, so a purchase's camera shot holds them all.
SceneObject& Placeholder(SceneBuildContext& ctx, const char* name, Vec3 zone, int slot) {
	const float across = static_cast<float>(slot % 3 - 1) * 1.8f,
	            back = 4.0f + static_cast<float>(slot / 3) * 1.8f;
	SceneObject& o = ctx.CreateObject(name, zone + Vec3{across, 0.5f, back});
	AddPrimitive(o, PrimitiveType::Cube, {0.7f, 0.7f, 0.72f, 1});
	return o;
}

// Where a revealed object stands: a room's floor centre, else the object itself.
Vec3 ContentCentre(SceneObject& content) {
	if (Transform* floor = content.GetTransform().Find("Floor")) return floor->Position();
	return content.GetTransform().Position();
}

// From behind and above, far enough back to hold a zone and what it opens together.
constexpr Vec3 ShotOffset{0, 13, -10};

VirtualCamera& AreaCamera(SceneBuildContext& ctx, SceneObject& area, Vec3 lookAt) {
	// Children of the area so they go with it; placed in world terms.
	SceneObject& o = ctx.CreateObject(area.Name() + "_Cam", &area.GetTransform());
	o.GetTransform().SetPosition(lookAt + ShotOffset);
	auto& cam = o.AddComponent<VirtualCamera>();
	cam.priority = 15;
	cam.followOffset = ShotOffset;
	SceneObject& target = ctx.CreateObject(area.Name() + "_CamTarget", &area.GetTransform());
	target.GetTransform().SetPosition(lookAt);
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
	// The price still owed over a pill that fills as it is paid, at the zone's near edge, so the
	// player standing in the zone never hides it.
	Ui::Image& fill =
	    BuildWorldBar(ctx, "Price", o.GetTransform(), {0, 0.1f, -1.6f}, {2.0f, 0.8f}, AreaGreen);
	area.fillImage = HandleOf(fill);
	area.priceText = HandleOf(BuildWorldLabel(ctx, fill, std::to_string(step.price), SpriteAtlas::Coin));

	SceneObject& zone = ctx.CreateObject("Zone", &o.GetTransform());
	auto& box = zone.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	zone.AddComponent<PurchaseAreaTrigger>().purchaseArea = HandleOf(area);

	int slot = 0;
	Vec3 contentSum;
	for (const char* name : step.reveals) {
		// The real content where the site already holds it; a placeholder for what comes later.
		SceneObject* built = FindBuilt(ctx, name);
		SceneObject& content = built ? *built : Placeholder(ctx, name, step.at, slot);
		++slot;
		contentSum += ContentCentre(content);
		content.SetActive(false);
		area.OnActivated.AddPersistent(content.GetHandle(), &SceneObject::SetActive, true);
	}
	// The camera shot, when the zone appears, looks between it and where what it opens will stand
	// (the next site lies north), so both are in the picture.
	const Vec3 content = slot > 0 ? contentSum / static_cast<float>(slot) : step.at + Vec3{0, 0, 4};
	area.purchaseCam = HandleOf(AreaCamera(ctx, o, (step.at + content) * 0.5f));
	RaiseConfettiOnPurchase(area);
	BuildAreaMarker(ctx, o);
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
