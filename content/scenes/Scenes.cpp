#include "content/scenes/BuildList.h"

#include "content/graphs/Graphs.h"
#include "content/scenes/TrailerParkBathAndFood.h"
#include "content/scenes/TrailerParkCarPark.h"
#include "content/scenes/TrailerParkChain.h"
#include "content/scenes/TrailerParkCity.h"
#include "content/scenes/TrailerParkFacilities.h"
#include "content/scenes/TrailerParkGrass.h"
#include "content/scenes/TrailerParkGuests.h"
#include "content/scenes/TrailerParkLevels.h"
#include "content/scenes/TrailerParkStaff.h"
#include "content/scenes/common/DeviceServices.h"
#include "content/scenes/common/Hud.h"
#include "content/scenes/common/Managers.h"
#include "content/scenes/common/Offers.h"
#include "content/scenes/common/Screens.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/framework/CameraSystem/CameraObject.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SplashScreen/SplashScreen.h"
#include "game/framework/UISystem/UIManager.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LineSystem/PrisonerCaller.h"
#include "game/guests/Room.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/presentation/UIPointerManager.h"
#include "game/progression/MiniTaskSystem/MiniTaskCompleted.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"
#include "game/world/ArcadeIdleTriggers/FilledBarTrigger.h"
#include "game/world/CashSpawner.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/MachineSystem/LaundryMachine.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/ResourceSystem/ResourceSO.h"

// Each builder places objects and wires them, nothing more.
namespace Content {

using namespace Engine;

void BuildSplashScreen(SceneBuildContext& ctx) {
	BuildCameraAndLight(ctx, {0.16f, 0.2f, 0.24f, 1});
	SceneObject& canvas = BuildCanvas(ctx, "SplashCanvas", 0);
	Transform& root = canvas.GetTransform();
	BuildImage(ctx, "Backdrop", root, FullRect(), {0.13f, 0.17f, 0.22f, 1});
	BuildText(ctx, "Title", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {1000, 300}},
	          "Lucky Stop\nTrailer Park", 120, {1.0f, 0.86f, 0.45f, 1});
	// The loading bar: a grey track filling with green as the next scene loads.
	SceneObject& bar = BuildRect(ctx, "LoadingBar", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {800, 60}});
	BuildImage(ctx, "Track", bar.GetTransform(), FullRect(), {0.35f, 0.37f, 0.4f, 1});
	Ui::Image& fill = BuildImage(ctx, "Fill", bar.GetTransform(), FullRect(), {0.3f, 0.8f, 0.35f, 1});
	auto& slider = bar.AddComponent<Ui::Slider>();
	slider.fillRect = Handle<Ui::RectTransform>(fill.GetComponent<Ui::RectTransform>());
	slider.interactable = false;
	ctx.CreateObject("LoadScreen").AddComponent<TamrokGame::LoadScreen>().slider =
	    Handle<Ui::Slider>(&slider);
	BuildDeviceServices(ctx);
	BuildCoffeeBreak(ctx);
}

void BuildLevelSelector(SceneBuildContext& ctx) {
	BuildCameraAndLight(ctx, Color::Black());
	BuildImage(ctx, "Black", BuildCanvas(ctx, "SelectorCanvas", 0).GetTransform(), FullRect(),
	           Color::Black());
	ctx.CreateObject("LevelSelector").AddComponent<TamrokGame::LevelSystem::LevelSelector>();
}

namespace {
void FollowPlayer(VirtualCamera& camera, Player& player) {
	camera.follow = HandleOf(player.GetTransform());
}
} // namespace

namespace {
// Gives the pointers of that name their scene target; gameplay shows and hides them by name.
void AimPointers(std::string_view name, Transform& target) {
	auto* manager = UIPointerManager::TryInstance();
	if (!manager) return;
	for (const auto& h : manager->UIPointers)
		if (UIPointer* p = h.Get(); p && p->pointerName == name) p->target = HandleOf(target);
}

// The calls each unlock makes on the site beyond showing its content (the scene's bindings).
void WireTrailerParkUnlocks(SceneBuildContext& ctx) {
	auto area = [&](std::string_view name) -> PurchaseArea* {
		SceneObject* o = FindBuilt(ctx, name);
		return o ? o->GetComponent<PurchaseArea>() : nullptr;
	};
	if (PurchaseArea* reception = area("Area_Reception")) {
		if (SceneObject* caller = FindBuilt(ctx, "PrisonerCaller"))
			reception->OnActivated.AddPersistentCall(HandleOf(*caller->GetComponent<PrisonerCaller>()),
			                                         &PrisonerCaller::StartCustomerCalling);
		if (SceneObject* desk = FindBuilt(ctx, "Desk"))
			reception->OnActivated.AddPersistentFn(desk->GetHandle(), [h = HandleOf(desk->GetTransform())] {
				if (Transform* t = h.Get()) AimPointers(UIPointerManager::DeskPointer, *t);
			});
	}
	for (int i = 1; i <= 5; ++i) {
		PurchaseArea* a = area("Area_Trailer_" + std::to_string(i));
		SceneObject* trailer = FindBuilt(ctx, "Trailer_" + std::to_string(i));
		if (a && trailer)
			a->OnActivated.AddPersistentCall(HandleOf(*trailer->GetComponent<Room>()), &Room::AddRoomList);
	}
	if (PurchaseArea* first = area("Area_Trailer_1"))
		if (SceneObject* fsm = FindBuilt(ctx, "FSMManager"))
			first->OnActivated.AddPersistentFn(
			    fsm->GetHandle(), [h = HandleOf(*fsm->GetComponent<FSMManager>())] {
				    if (FSMManager* m = h.Get())
					    m->SetFsmAvailable(Engine::Graph::GraphLibrary::Get(SleepGraphName));
			    });
	// The toilets and the laundry corner: their needs are dealt from the purchase on.
	for (auto [areaName, graph] :
	     {std::pair{"Area_Toilets", ToiletGraphName}, std::pair{"Area_Laundry", LaundryGraphName}})
		if (PurchaseArea* a = area(areaName))
			if (SceneObject* fsm = FindBuilt(ctx, "FSMManager"))
				a->OnActivated.AddPersistentFn(
				    fsm->GetHandle(), [h = HandleOf(*fsm->GetComponent<FSMManager>()), graph = graph] {
					    if (FSMManager* m = h.Get())
						    m->SetFsmAvailable(Engine::Graph::GraphLibrary::Get(graph));
				    });
	if (PurchaseArea* toilets = area("Area_Toilets"))
		if (SceneObject* room = FindBuilt(ctx, "ToiletRoom"))
			toilets->OnActivated.AddPersistentFn(room->GetHandle(), [h = HandleOf(room->GetTransform())] {
				if (Transform* t = h.Get()) AimPointers(UIPointerManager::ToiletPointer, *t);
			});
	if (PurchaseArea* cafeteria = area("Area_Cafeteria"))
		if (SceneObject* truck = FindBuilt(ctx, "FoodTruck"))
			cafeteria->OnActivated.AddPersistentFn(truck->GetHandle(), [h = HandleOf(truck->GetTransform())] {
				if (Transform* t = h.Get()) AimPointers(UIPointerManager::FoodPointer, *t);
			});
	if (SceneObject* desk = FindBuilt(ctx, "Desk"))
		if (auto* cash = desk->GetComponent<CashSpawner>()) cash->cashTemplate = NotePrefab(5);
	KeepMoneyPiles(ctx);
}

// The site's fence: along the road on the south, with the guests' gate at its west end (a barrier
// arm walkers pass under and the player cannot), and round the other three sides.
void BuildSiteFence(SceneBuildContext& ctx) {
	const Vec3 southWest{-30, 0, -14.5f}, southEast{30, 0, -14.5f}, northEast{30, 0, 20},
	    northWest{-30, 0, 20};
	const Vec3 gateWest{-29.5f, 0, -14.5f}, gateEast{-26, 0, -14.5f};
	BuildFence(ctx, southWest, gateWest);
	BuildFence(ctx, gateEast, southEast);
	BuildFence(ctx, southEast, northEast);
	// The car park's road comes in and goes out through two gaps in the north fence.
	BuildFence(ctx, {27.2f, 0, 20}, {14.6f, 0, 20});
	BuildFence(ctx, {10.6f, 0, 20}, northWest);
	BuildFence(ctx, northWest, southWest);
	SceneObject& arm = ctx.CreateObject("GateArm", (gateWest + gateEast) * 0.5f + Vec3{0, 0.9f, 0});
	arm.GetTransform().SetLocalScale({3.5f, 0.12f, 0.12f});
	AddPrimitive(arm, PrimitiveType::Cube, {0.9f, 0.2f, 0.2f, 1});
	arm.AddComponent<BoxCollider>().size = {1, 12, 5};
}
} // namespace

// The mini-task chain of level 1. Each task points at the content holding the station that sends
// its key (the desk for check-ins; the toilets, laundry, food truck, car park and mower for the
// rest) and waits, with the repeatables shown, until that station stands there and is unlocked.
void BuildTrailerParkTasks(SceneBuildContext& ctx) {
	const MiniTaskEntry mainList[] = {
	    {"mt_checkin_3", "Desk", false},
	    {"mt_paper_2", "ToiletRoom", true},
	    {"mt_clean_toilet_2", "ToiletRoom", false},
	    {"mt_laundry_2", "LaundryCorner", true},
	    {"mt_checkin_3", "Desk", false},
	    {"mt_food_4", "FoodTruck", true},
	    {"mt_steal_2", "CarPark_1", false},
	    {"mt_grass_3", "MowerStand", false},
	    {"mt_food_4", "FoodTruck", false},
	    {"mt_steal_2", "CarPark_1", false},
	};
	const MiniTaskEntry repeatables[] = {{"mt_checkin_rep", "Desk"}};
	BuildMiniTasks(ctx, mainList, repeatables);
	// Gems for finishing the fifth and the tenth main task: 10 in five tokens.
	for (int index : {4, 9}) {
		SceneObject& watcher = ctx.CreateObject("GemsAfterTask_" + std::to_string(index + 1));
		auto& completed = watcher.AddComponent<MiniTaskCompleted>();
		completed.index = index;
		completed.OnCompleted.AddPersistentFn(watcher.GetHandle(), [] {
			if (MoneyPopper* popper = MoneyPopper::TryInstance()) popper->SpawnGem(5, 10);
		});
	}
}

void BuildTrailerPark(SceneBuildContext& ctx) {
	BuildManagers(ctx);
	BuildCameraAndLight(ctx, {0.53f, 0.74f, 0.9f, 1});
	SceneObject& ground = BuildGround(ctx, {60, 40}, {}, {0.42f, 0.6f, 0.33f, 1});
	MakeWalkable(ground);
	SceneObject& road = ctx.CreateObject("Road", {0, 0.01f, -18});
	road.GetTransform().SetLocalScale({6, 1, 0.6f});
	AddPrimitive(road, PrimitiveType::Plane, {0.25f, 0.25f, 0.27f, 1});
	BuildSiteFence(ctx);
	BuildTrailerParkCity(ctx);
	Player& player = BuildPlayer(ctx, {0, 0, -12});
	VirtualCamera& follow = BuildOverheadCamera(ctx, "MainFollow", {0, 0, -12}, 10);
	FollowPlayer(follow, player);
	// Held back from the site's edges, so near the road the screen still shows the site rather
	// than the verge beyond it; north it goes far enough that a player in the car park along the
	// north fence sees the whole lot.
	follow.confineFollow = true;
	follow.followMin = {-22, -100, -8};
	follow.followMax = {22, 100, 9};
	BuildHud(ctx, player.GetComponent<Joystick>());
	BuildTrailerParkGuests(ctx);
	BuildTrailerParkFacilities(ctx);
	BuildTrailerParkBathhouse(ctx);
	BuildTrailerParkFoodTruck(ctx);
	BuildTrailerParkGrass(ctx);
	BuildTrailerParkLevels(ctx);
	BuildTrailerParkCarPark(ctx);
	BuildTrailerParkStaff(ctx); // after the security office, where the cameraman works
	BuildTrailerParkChain(ctx);
	WireTrailerParkUnlocks(ctx);
	WireTrailerParkGrass(ctx);
	WireTrailerParkLevels(ctx);
	WireBathAndFoodUnlocks(ctx);
	WireCarParkUnlocks(ctx);
	BuildTrailerParkTasks(ctx);
	BuildTrailerParkOffers(ctx, *player.GetComponent<JoystickController>());
	BuildScreens(ctx, {100.0f, nullptr, player.GetComponent<JoystickController>()});
}

} // namespace Content
