#include "content/scenes/TrailerParkCarPark.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/graphs/Graphs.h"
#include "content/scenes/common/Effects.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guests/CCTVSystem/AlertButton.h"
#include "game/guests/CCTVSystem/Button3D.h"
#include "game/guests/CCTVSystem/CCTVSystem.h"
#include "game/guests/CCTVSystem/CCTVTarget.h"
#include "game/guests/CCTVSystem/Rec.h"
#include "game/guests/CarSystem/Barrier.h"
#include "game/guests/CarSystem/CarInfo.h"
#include "game/guests/CarSystem/CarPark.h"
#include "game/guests/CarSystem/CarParkManager.h"
#include "game/guests/CarSystem/CarStop.h"
#include "game/guests/CarSystem/CustomerCar.h"
#include "game/guests/CarSystem/CustomerCarLineController.h"
#include "game/guests/CarSystem/Horn.h"
#include "game/guests/CarSystem/JunctionHandler.h"
#include "game/guests/CarSystem/OtoparkTrigger.h"
#include "game/guests/CleanAreaManager.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanPreset.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/DamagedArea.h"
#include "game/guests/PoliceSystem/CarThiefTrigger.h"
#include "game/guests/PoliceSystem/FieldOfView.h"
#include "game/guests/PoliceSystem/Police.h"
#include "game/world/ArcadeIdleTriggers/FilledBarTrigger.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

namespace Content {

using namespace Engine;
using namespace Engine::Spl;
using Engine::Graph::GraphLibrary;

namespace {

constexpr int SpotCount = 3;
constexpr float RoadY = 0.02f; // just above the ground, so a car's look-ahead ray misses the ground
constexpr float CarSpeed = 7.0f;
constexpr float ParkedAt = 0.97f; // of a spot's road, where the car stops

// The car park's road: in from the back lane north of the site through the fence's west gap, along
// the lot's lane (one junction per spot), out through the east gap and away along the lane.
const std::vector<Vec3> RoadPoints = {
    {-34, RoadY, 23},      {6, RoadY, 23},        {10.5f, RoadY, 22.5f}, {12.8f, RoadY, 20.0f},
    {13.6f, RoadY, 16.8f}, {16, RoadY, 15},       {19.5f, RoadY, 15},    {23, RoadY, 15},
    {26, RoadY, 15.5f},    {28.2f, RoadY, 17.5f}, {28.6f, RoadY, 20.5f}, {31, RoadY, 23},
    {42, RoadY, 23},
};
constexpr int GatePoint = 3;      // where the fence gap is: the gate
constexpr int FirstSpotPoint = 5; // the lane's junctions, one per spot, west to east
constexpr float SpotSpacing = 3.5f;

constexpr Color Asphalt{0.27f, 0.27f, 0.29f, 1};
constexpr Color LineWhite{0.92f, 0.92f, 0.88f, 1};
constexpr Color ConeOrange{1.0f, 0.5f, 0.1f, 1};
constexpr Color CrateBrown{0.55f, 0.4f, 0.22f, 1};
constexpr Color LockYellow{1.0f, 0.8f, 0.2f, 1};
constexpr Color PoliceBlue{0.1f, 0.15f, 0.45f, 1};
constexpr Color DirtBrown{0.42f, 0.3f, 0.15f, 1};
constexpr std::array<Color, 3> CarColours = {Color{0.8f, 0.15f, 0.15f, 1}, Color{0.2f, 0.45f, 0.85f, 1},
                                             Color{0.95f, 0.8f, 0.25f, 1}};
constexpr int ObstacleLayer = 8; // what blocks an officer's view; the site puts nothing on it yet

Vec3 SpotJunction(int spot) {
	return RoadPoints[static_cast<size_t>(FirstSpotPoint + spot)];
}
// Where a car on spot `spot` stands: 2 m east of its junction and 3.6 m north, nose north.
Vec3 SpotBay(int spot) {
	return SpotJunction(spot) + Vec3{2, 0, 3.6f};
}

double PointPercent(const std::vector<SplinePoint>& points, int index) {
	return Spline(SplineType::CatmullRom, points).GetPointPercent(index);
}

std::vector<SplinePoint> ToPoints(const std::vector<Vec3>& at) {
	std::vector<SplinePoint> points;
	for (const Vec3& p : at)
		points.push_back({ToGlm(p)});
	return points;
}

SplineComputer& Road(SceneBuildContext& ctx, std::string name, const std::vector<Vec3>& at) {
	auto& road = ctx.CreateObject(std::move(name)).AddComponent<SplineComputer>();
	road.points = ToPoints(at);
	return road;
}

SceneObject& Flat(SceneObject& parent, std::string name, Vec3 centre, Vec2 size, Color color) {
	return Prop(parent, std::move(name), centre, {size.x / 10.0f, 1, size.y / 10.0f}, PrimitiveType::Plane,
	            color);
}

// ---------------------------------------------------------------- cars

// The lock-pick zone behind a car's boot: a yellow floor frame, a "Pick" bar that fills with the
// theft, watched by the security cameras while it is shown.
SceneObject& LockpickZone(SceneObject& car) {
	SceneBuildContext ctx(car.GetScene());
	SceneObject& zone = Child(car, "LockpickZone", {0, 0, -2.9f});
	auto& box = zone.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {1.8f, 0.2f, 1.4f};
	box.center = {0, 0.1f, 0};
	auto& thief = zone.AddComponent<CarThiefTrigger>();
	thief.interactionCanvas =
	    HandleOf(BuildFloorMarker(ctx, zone.GetTransform(), {}, 1.4f, LockYellow).GetTransform());
	Ui::Image& bar =
	    BuildWorldBar(ctx, "PickBar", zone.GetTransform(), {0, 1.3f, 0}, {1.6f, 0.5f}, LockYellow);
	BuildWorldLabel(ctx, bar, "Pick", SpriteAtlas::Lock);
	thief.image = HandleOf(bar);
	zone.AddComponent<CCTVTarget>();
	zone.SetActive(false);
	return zone;
}

void Wheels(SceneObject& car) {
	for (float x : {-0.85f, 0.85f})
		for (float z : {-1.2f, 1.2f}) {
			SceneObject& wheel = Prop(car, "Wheel", {x, 0.35f, z}, {0.7f, 0.15f, 0.7f},
			                          PrimitiveType::Cylinder, {0.1f, 0.1f, 0.1f, 1});
			wheel.GetTransform().SetLocalRotation(Quat::Euler({0, 0, 90}));
		}
}

// A car: a painted box body with a cabin and wheels, solid to the player, on the car park's road.
// It carries no CarStop: a car backing out of its bay faces the way it moves, so it and a car on
// the lane would each stand for the other for good; the gate keeps them apart instead.
Prefab CarTemplate(int index) {
	const Color paint = CarColours[static_cast<size_t>(index)];
	return Prefab{"Car_" + std::to_string(index + 1), [paint](SceneObject& root) {
		              root.SetTag(std::string(CarStop::CarTag));
		              auto& follower = root.AddComponent<SplineFollower>();
		              follower.SetFollowSpeed(CarSpeed);
		              auto& body = root.AddComponent<BoxCollider>();
		              body.center = {0, 0.45f, 0};
		              body.size = {1.8f, 1.9f, 3.8f};
		              SceneObject& shell =
		                  Prop(root, "Body", {0, 0.65f, 0}, {1.8f, 0.7f, 3.8f}, PrimitiveType::Cube, paint);
		              auto& info = shell.AddComponent<CarInfo>();
		              for (float shade : {1.0f, 0.8f, 0.6f})
			              info.cleanMaterials.push_back(
			                  {Color{paint.r * shade, paint.g * shade, paint.b * shade, 1}, false});
		              Prop(root, "Cabin", {0, 1.25f, -0.3f}, {1.6f, 0.55f, 2.0f}, PrimitiveType::Cube,
		                   {0.25f, 0.32f, 0.4f, 1});
		              Wheels(root);
		              auto& car = root.AddComponent<CustomerCar>();
		              car.interactionAreaCanvas = LockpickZone(root).GetHandle();
	              }};
}

// ---------------------------------------------------------------- the lot

struct Roads {
	SplineComputer* main = nullptr;
	std::array<SplineComputer*, SpotCount> spots{};
};

// A spot's road leaves the lane heading east (the way the lane runs, so a car keeps its direction at
// the junction) and bends north into the bay.
std::vector<Vec3> SpotRoadPoints(int spot) {
	const Vec3 j = SpotJunction(spot);
	return {j, j + Vec3{1.1f, 0, 0.3f}, j + Vec3{1.9f, 0, 1.6f}, SpotBay(spot)};
}

Roads BuildRoads(SceneBuildContext& ctx, CarParkManager& manager) {
	Roads roads;
	SplineComputer& main = Road(ctx, "CarParkRoad", RoadPoints);
	SplineComputer::Trigger& gate = main.triggers.emplace_back();
	gate.position = PointPercent(main.points, GatePoint);
	gate.dir = TriggerDirection::Forward;
	gate.name = "Gate";
	gate.onCross.AddPersistent(HandleOf(manager), &CarParkManager::CarAtArea);
	roads.main = &main;
	for (int s = 0; s < SpotCount; ++s) {
		SplineComputer& spot = Road(ctx, "SpotRoad_" + std::to_string(s + 1), SpotRoadPoints(s));
		SplineComputer::Trigger& parked = spot.triggers.emplace_back();
		parked.position = ParkedAt;
		parked.dir = TriggerDirection::Forward;
		parked.name = "Parked";
		parked.onCross.AddPersistent(HandleOf(manager), &CarParkManager::CarParked);
		roads.spots[static_cast<size_t>(s)] = &spot;
	}
	// Junctions after the roads, so they find them awake.
	for (int s = 0; s < SpotCount; ++s) {
		auto& node =
		    ctx.CreateObject("Junction_" + std::to_string(s + 1), SpotJunction(s)).AddComponent<SplineNode>();
		node.connections = {{HandleOf(main), FirstSpotPoint + s},
		                    {HandleOf(*roads.spots[static_cast<size_t>(s)]), 0}};
	}
	return roads;
}

// Two cones and a crate at the mouth of a bay until the spot is opened.
std::vector<Handle<SceneObject>> Clutter(SceneObject& lot, int spot) {
	SceneObject& group =
	    Child(lot, "Clutter_" + std::to_string(spot + 1), SpotBay(spot) - lot.GetTransform().Position());
	std::vector<Handle<SceneObject>> props;
	for (float x : {-0.9f, 0.9f})
		props.push_back(
		    Prop(group, "Cone", {x, 0.35f, -1.6f}, {0.35f, 0.35f, 0.35f}, PrimitiveType::Cylinder, ConeOrange)
		        .GetHandle());
	props.push_back(Prop(group, "Crate", {0, 0.4f, 0.4f}, {0.9f, 0.8f, 0.9f}, PrimitiveType::Cube, CrateBrown)
	                    .GetHandle());
	return props;
}

// A bay's painted outline (both sides and the back) with its number on a post at the back.
void Bay(SceneObject& parent, int spot) {
	SceneObject& bay =
	    Child(parent, "Bay_" + std::to_string(spot + 1), SpotBay(spot) - parent.GetTransform().Position());
	for (float x : {-SpotSpacing / 2, SpotSpacing / 2})
		Flat(bay, "SideLine", {x, 0.02f, -0.4f}, {0.12f, 4.6f}, LineWhite);
	Flat(bay, "BackLine", {0, 0.02f, 1.85f}, {SpotSpacing, 0.12f}, LineWhite);
	Prop(bay, "SignPost", {0, 0.7f, 2.2f}, {0.1f, 1.4f, 0.1f}, PrimitiveType::Cube, {0.5f, 0.5f, 0.55f, 1});
	Prop(bay, "Sign", {0, 1.45f, 2.2f}, {0.7f, 0.5f, 0.06f}, PrimitiveType::Cube, {0.15f, 0.35f, 0.8f, 1});
}

// What the car park shows once bought: asphalt, the back lane, bay lines and the zone telling
// whether the player is in the car park, the first bay and the gate. Named "CarPark_1" for the chain;
// the other two bays are "CarPark_2" and "CarPark_3", shown with the second car park area.
SceneObject& BuildLot(SceneBuildContext& ctx, CarParkManager& manager) {
	SceneObject& lot = ctx.CreateObject("CarPark_1", {21, 0, 16.5f});
	const Vec3 origin = lot.GetTransform().Position();
	Flat(lot, "Asphalt", Vec3{0, 0.015f, 0}, {18, 8}, Asphalt);
	Flat(lot, "BackLane", Vec3{4, 0.015f, 23} - origin, {80, 4}, Asphalt);
	Flat(lot, "EntryRamp", Vec3{12.5f, 0.016f, 20.5f} - origin, {3.5f, 4}, Asphalt);
	Flat(lot, "ExitRamp", Vec3{28.8f, 0.016f, 20.5f} - origin, {3, 4}, Asphalt);
	Bay(lot, 0);
	auto& zone = Child(lot, "OtoparkZone", {0, 0, 0}).AddComponent<BoxCollider>();
	zone.isTrigger = true;
	zone.size = {18, 0.4f, 8};
	zone.center = {0, 0.2f, 0};
	manager.otoparkTrigger = HandleOf(zone.GetObject().AddComponent<OtoparkTrigger>());
	lot.AddComponent<CustomerCarLineController>();
	return lot;
}

// The gate in the fence's west gap: a striped barrier arm that swings up as a car comes in, and a
// horn a waiting car sounds.
void BuildGate(SceneObject& lot, SplineComputer& main) {
	SceneObject& gate = Child(lot, "CarParkGate", {});
	gate.GetTransform().SetPosition({11.2f, 0, 20});
	Prop(gate, "Post", {0, 0.6f, 0}, {0.3f, 1.2f, 0.3f}, PrimitiveType::Cube, LineWhite);
	SceneObject& pivot = Child(gate, "ArmPivot", {0, 1.05f, 0});
	Prop(pivot, "Arm", {1.6f, 0, 0}, {3.2f, 0.12f, 0.12f}, PrimitiveType::Cube, {0.9f, 0.2f, 0.2f, 1});
	auto& barrier = pivot.AddComponent<Barrier>();
	auto& horn = gate.AddComponent<Horn>();
	auto& honk = gate.AddComponent<AudioSource>();
	honk.clip = AudioClip::Get("horn");
	honk.playOnAwake = false;
	horn.audioSource = HandleOf(honk);
	const Handle<Barrier> arm = HandleOf(barrier);
	const Handle<Horn> hornHandle = HandleOf(horn);
	// After the manager's gate check: a car it stopped to wait honks; the arm goes up either way.
	main.triggers.front().onCross.AddPersistentFn(gate.GetHandle(), [hornHandle, arm](SplineFollower& car) {
		if (car.FollowSpeed() == 0.0f)
			if (Horn* h = hornHandle.Get()) h->PlaySound();
		if (Barrier* b = arm.Get()) b->OpenBarrier();
	});
	SplineComputer::Trigger& inside = main.triggers.emplace_back();
	inside.position = PointPercent(main.points, GatePoint + 1);
	inside.dir = TriggerDirection::Forward;
	inside.name = "Inside";
	inside.onCross.AddPersistentFn(gate.GetHandle(), [arm](SplineFollower&) {
		if (Barrier* b = arm.Get()) b->CloseBarrier();
	});
}

CarParkManager& BuildCarPark(SceneBuildContext& ctx) {
	auto& manager = ctx.CreateObject("CarParkManager").AddComponent<CarParkManager>();
	manager.createRate = 5.0f;
	for (int i = 0; i < static_cast<int>(CarColours.size()); ++i)
		manager.customerCars.push_back(CarTemplate(i));
	SceneObject& lot = BuildLot(ctx, manager);
	Roads roads = BuildRoads(ctx, manager);
	manager.otoparkMainSpline = HandleOf(*roads.main);
	for (int s = 0; s < SpotCount; ++s) {
		auto& spot = ctx.CreateObject("Spot_" + std::to_string(s + 1), SpotBay(s)).AddComponent<CarPark>();
		spot.spotSpline = HandleOf(*roads.spots[static_cast<size_t>(s)]);
		spot.dirtProps = Clutter(lot, s);
		manager.carParks.push_back(HandleOf(spot));
	}
	BuildGate(lot, *roads.main);
	for (int s = 1; s < SpotCount; ++s)
		Bay(ctx.CreateObject("CarPark_" + std::to_string(s + 1), SpotBay(s)), s);
	return manager;
}

// ---------------------------------------------------------------- roadside traffic

constexpr float VanSpeed = 6.0f;
constexpr float EastLane = -19.5f, WestLane = -16.6f;
constexpr int LayByPoint = 3; // the east lane's point where the lay-by leaves

// The road past the site as one loop: east along the far lane, round beyond the site's ends, west
// along the near lane. A lay-by on the far lane in front of the site leaves it and rejoins 8 m on.
std::vector<Vec3> TrafficLoopPoints() {
	return {{-36, RoadY, EastLane}, {-24, RoadY, EastLane}, {-12, RoadY, EastLane}, {-4, RoadY, EastLane},
	        {4, RoadY, EastLane},   {16, RoadY, EastLane},  {36, RoadY, EastLane},  {42, RoadY, -18},
	        {36, RoadY, WestLane},  {0, RoadY, WestLane},   {-36, RoadY, WestLane}, {-42, RoadY, -18}};
}

// Vans in dark delivery colours, queueing behind each other with CarStop; each takes the lay-by
// once, on its first, second or third lap.
void BuildRoadTraffic(SceneBuildContext& ctx) {
	SplineComputer& loop = Road(ctx, "TrafficLoop", TrafficLoopPoints());
	loop.closed = true;
	loop.Rebuild(); // now, so the vans can be spread along it below
	SplineComputer& layBy = Road(
	    ctx, "LayBy", {{-4, RoadY, EastLane}, {-1, RoadY, -20.6f}, {1, RoadY, -20.6f}, {4, RoadY, EastLane}});
	auto& out = ctx.CreateObject("LayByOut", {-4, 0, EastLane}).AddComponent<SplineNode>();
	out.connections = {{HandleOf(loop), LayByPoint}, {HandleOf(layBy), 0}};
	auto& back = ctx.CreateObject("LayByBack", {4, 0, EastLane}).AddComponent<SplineNode>();
	back.connections = {{HandleOf(layBy), 3}, {HandleOf(loop), LayByPoint + 1}};
	const Color paints[] = {{0.3f, 0.32f, 0.36f, 1}, {0.2f, 0.22f, 0.28f, 1}, {0.38f, 0.38f, 0.4f, 1}};
	for (int v = 0; v < 3; ++v) {
		SceneObject& van = ctx.CreateObject("Van_" + std::to_string(v + 1));
		van.SetTag(std::string(CarStop::CarTag));
		auto& follower = van.AddComponent<SplineFollower>();
		follower.spline = HandleOf(loop);
		follower.SetFollowSpeed(VanSpeed);
		follower.SetPercent(static_cast<double>(v) / 3.0);
		auto& body = van.AddComponent<BoxCollider>();
		body.center = {0, 0.6f, 0};
		body.size = {1.9f, 2.2f, 4.4f};
		Prop(van, "Body", {0, 1.05f, 0}, {1.9f, 1.5f, 4.4f}, PrimitiveType::Cube, paints[v]);
		Prop(van, "Windscreen", {0, 1.35f, 2.21f}, {1.7f, 0.6f, 0.05f}, PrimitiveType::Cube,
		     {0.55f, 0.7f, 0.8f, 1});
		Wheels(van);
		van.AddComponent<JunctionHandler>().SetGasPomp(v);
		van.AddComponent<CarStop>();
	}
}

// ---------------------------------------------------------------- dirt spots

Prefab DirtSpotTemplate() {
	return Prefab{
	    "DirtSpot", [](SceneObject& root) {
		    SceneBuildContext ctx(root.GetScene());
		    root.GetTransform().SetLocalScale(Vec3::Zero()); // the spawner grows it in
		    auto& repair = root.AddComponent<DamagedArea>();
		    Prop(root, "Stain", {0, 0.03f, 0}, {1.3f, 0.03f, 1.3f}, PrimitiveType::Cylinder, DirtBrown);
		    auto& cleanable = root.AddComponent<CleanableObject>();
		    cleanable.isCleaned = false;
		    SceneObject& zoneObject = Child(root, "CleanZone", {});
		    auto& box = zoneObject.AddComponent<BoxCollider>();
		    box.isTrigger = true;
		    box.size = {1.6f, 0.2f, 1.6f};
		    auto& zone = zoneObject.AddComponent<CleanObjectTrigger>();
		    zone.cleanableObject = HandleOf(cleanable);
		    zone.isPlayerMobActive = true;
		    zone.isScaleAnim = true;
		    zone.image = HandleOf(BuildWorldBar(ctx, "CleanBar", zoneObject.GetTransform(), {0, 1.0f, 0},
		                                        {1.4f, 0.4f}, {0.95f, 0.85f, 0.3f, 1}));
		    cleanable.cleanObjectTrigger = HandleOf(zone);
		    cleanable.CleaningCompleted.AddPersistentCall(HandleOf(cleanable), &CleanableObject::OnClean);
		    cleanable.CleaningCompleted.AddPersistentCall(HandleOf(repair), &DamagedArea::Repair);
		    cleanable.CleaningCompleted.AddPersistentFn(root.GetHandle(), [h = root.GetHandle()] {
			    if (const SceneObject* spot = h.Get()) ShowMoppedSplash(spot->GetTransform().Position());
		    });
	    }};
}

// Eight places along the car park (opened with it) and six by the trailers (opened with the second
// car park area).
void WireDirtSpots(SceneBuildContext& ctx) {
	SceneObject* holder = FindBuilt(ctx, "CleanAreaManager");
	auto* manager = holder ? holder->GetComponent<CleanAreaManager>() : nullptr;
	if (!manager) return;
	const Vec3 carParkSide[] = {{14.5f, 0, 11.8f}, {17, 0, 12.4f}, {20.5f, 0, 11.8f}, {24.5f, 0, 13},
	                            {27.5f, 0, 11.8f}, {11, 0, 14},    {10.5f, 0, 18.8f}, {16, 0, 10.5f}};
	const Vec3 trailerSide[] = {{1, 0, -11},     {7.5f, 0, -11},   {14.5f, 0, -11},
	                            {21.5f, 0, -11}, {20.5f, 0, 1.5f}, {14.5f, 0, 1.5f}};
	auto place = [&](const char* name, int i, Vec3 at) {
		SceneObject& o = ctx.CreateObject(std::string(name) + std::to_string(i + 1), at);
		o.AddComponent<CleanPreset>();
		return HandleOf(o.GetTransform());
	};
	for (int i = 0; i < 8; ++i)
		manager->cleanAreaPresets.push_back(place("DirtPlace_CarPark_", i, carParkSide[i]));
	for (int i = 0; i < 6; ++i)
		manager->cleanAreaPresetsPart2.push_back(place("DirtPlace_Trailers_", i, trailerSide[i]));
	manager->cleanAreaTemplates = {DirtSpotTemplate()};
	manager->createRate = 30.0f;
}

// ---------------------------------------------------------------- police

const Vec3 PatrolPosts[] = {{15, 0, 13}, {28, 0, 13}, {29, 0, 19}, {15.5f, 0, 19.2f}};

// The view cone on the ground: white and faint while the officer patrols, red on a catch.
void ViewCone(SceneObject& officer) {
	SceneObject& cone = Child(officer, "ViewCone", {0, 0.06f, 0});
	auto& filter = cone.AddComponent<MeshFilter>();
	auto& look = cone.AddComponent<MeshRenderer>();
	look.material = {{1, 1, 1, 0.3f}, true};
	look.castShadows = false;
	auto& fov = cone.AddComponent<FieldOfView>();
	fov.viewRadius = 6.0f;
	fov.viewAngle = 70.0f;
	fov.meshResolution = 0.5f;
	fov.edgeResolveIterations = 4;
	fov.edgeDstThreshold = 0.5f;
	fov.obstacleMask = 1u << ObstacleLayer;
	fov.colors = {{1, 1, 1, 0.3f}, {1, 0.1f, 0.1f, 0.4f}};
	fov.viewMeshFilter = HandleOf(filter);
}

void BuildOfficer(SceneBuildContext& ctx, const char* name, Vec3 at, int firstPost) {
	SceneObject& officer = ctx.CreateObject(name, at);
	officer.SetTag("Police");
	auto& agent = officer.AddComponent<Nav::NavAgent>();
	agent.speed = 3.5f;
	agent.radius = 0.35f;
	agent.stoppingDistance = 0.1f;
	auto& owner = officer.AddComponent<Graph::GraphOwner>();
	owner.graph = GraphLibrary::Get(PoliceGraphName);
	owner.SetEnabled(false); // the officer starts it
	SceneObject& look = Prop(officer, "Look", {0, 1, 0}, {0.7f, 1, 0.7f}, PrimitiveType::Capsule, PoliceBlue);
	Prop(look, "Cap", {0, 1.0f, 0.1f}, {0.8f, 0.15f, 0.9f}, PrimitiveType::Cylinder,
	     {0.05f, 0.05f, 0.15f, 1});
	Prop(look, "Badge", {0.2f, 0.35f, 0.5f}, {0.18f, 0.18f, 0.05f}, PrimitiveType::Cube, LockYellow);
	auto& police = officer.AddComponent<Police>();
	police.fsmOwner = HandleOf(owner);
	police.agent = HandleOf(agent);
	police.animator = HandleOf(look.AddComponent<Animator>());
	const int count = static_cast<int>(std::size(PatrolPosts));
	for (int i = 0; i < count; ++i)
		if (SceneObject* post = FindBuilt(ctx, "PatrolPost_" + std::to_string((firstPost + i) % count + 1)))
			police.targetList.push_back(post->GetHandle());
	ViewCone(officer);
	officer.AddComponent<CCTVTarget>();
}

void BuildPolice(SceneBuildContext& ctx) {
	for (size_t i = 0; i < std::size(PatrolPosts); ++i)
		ctx.CreateObject("PatrolPost_" + std::to_string(i + 1), PatrolPosts[i]);
	BuildOfficer(ctx, "Police_1", {22, 0, 12}, 0);
	BuildOfficer(ctx, "Police_2", {12, 0, 12.5f}, 2);
}

// ---------------------------------------------------------------- security office

struct CameraShot {
	const char* name;
	const char* caption;
	Vec3 at;
	Vec3 lookAt;
};
// High in the corners, looking down across what they watch.
const CameraShot Shots[] = {
    {"CCTVCam_CarPark", "CAR PARK", {11, 12, 6}, {21, 0, 16.5f}},
    {"CCTVCam_Reception", "RECEPTION", {-16, 10, -13}, {-6, 0, -5}},
    {"CCTVCam_Road", "ROAD", {-20, 9, -11}, {6, 0, -18}},
};

// The cameras live on an object that is always there, so cars and officers register with them
// before the office is bought; the cameras themselves stay hidden until the screen shows one.
CCTVSystem& BuildCameras(SceneBuildContext& ctx) {
	SceneObject& root = ctx.CreateObject("CCTVSystem");
	for (const CameraShot& shot : Shots) {
		SceneObject& cam = ctx.CreateObject(shot.name, shot.at, &root.GetTransform());
		auto& virtualCam = cam.AddComponent<VirtualCamera>();
		virtualCam.damping = 0.0f;
		SceneObject& target =
		    ctx.CreateObject(std::string(shot.name) + "_Target", shot.lookAt, &root.GetTransform());
		virtualCam.lookAt = HandleOf(target.GetTransform());
		cam.GetTransform().SetRotation(Quat::LookRotation(shot.lookAt - shot.at));
	}
	auto& system = root.AddComponent<CCTVSystem>();
	system.cameraParent = root.GetHandle();
	return system;
}

// The camera screen: a dark frame round the camera's picture with a blinking "REC", arrows to
// switch cameras, a close button and the red alarm button, which only lights up while the camera
// shows something worth the alarm.
void BuildScreen(SceneBuildContext& ctx, CCTVSystem& system, AlertButton& alert, Event<>& opened) {
	SceneObject& canvas = BuildCanvas(ctx, "CCTVPanel", 60);
	Transform& root = canvas.GetTransform();
	constexpr Color Frame{0.05f, 0.06f, 0.08f, 0.85f};
	BuildImage(ctx, "Top", root, {{0, 1}, {1, 1}, {0, -160}, {0, 320}}, Frame);
	BuildImage(ctx, "Bottom", root, {{0, 0}, {1, 0}, {0, 260}, {0, 520}}, Frame);
	BuildImage(ctx, "Border", root, {{0, 0}, {1, 1}, {0, 0}, {-40, -40}}, {0.3f, 1.0f, 0.4f, 0.6f},
	           std::string(SpriteAtlas::RoundedFrame))
	    .raycastTarget = false;
	Ui::Image& dot = BuildImage(ctx, "RecDot", root, {{0, 1}, {0, 1}, {80, -200}, {56, 56}},
	                            {0.95f, 0.1f, 0.1f, 1}, std::string(SpriteAtlas::Circle));
	dot.type = Ui::ImageType::Simple;
	dot.GetObject().AddComponent<Rec>().recCircle = HandleOf(dot);
	BuildText(ctx, "RecLabel", root, {{0, 1}, {0, 1}, {185, -200}, {140, 80}}, "REC", 56, Color::White());
	BuildText(ctx, "Title", root, {{0.5f, 1}, {0.5f, 1}, {0, -200}, {520, 90}}, "Security cameras", 52,
	          Color::White());
	const Handle<CCTVSystem> cams = HandleOf(system);
	// Which camera is on: "CAM 2 - RECEPTION".
	Ui::Text& caption = BuildText(ctx, "Caption", root, {{0.5f, 1}, {0.5f, 1}, {0, -290}, {700, 70}}, "", 44,
	                              {0.75f, 1.0f, 0.8f, 1});
	const Handle<Ui::Text> captionHandle = HandleOf(caption);
	auto showCaption = [cams, captionHandle] {
		CCTVSystem* s = cams.Get();
		Ui::Text* text = captionHandle.Get();
		if (!s || !text) return;
		const int i = s->currentCameraIndex;
		const char* where = i >= 0 && i < static_cast<int>(std::size(Shots)) ? Shots[i].caption : "";
		text->SetText("CAM " + std::to_string(i + 1) + " - " + where);
	};
	constexpr Color Slate{0.25f, 0.3f, 0.38f, 1};
	Ui::Button& previous =
	    BuildButton(ctx, "Previous", root, {{0, 0}, {0, 0}, {170, 260}, {220, 220}}, Slate, "<", 90);
	previous.onClick.AddPersistentCall(cams, &CCTVSystem::PreviousCamera);
	previous.onClick.AddPersistentFn(canvas.GetHandle(), showCaption);
	Ui::Button& next =
	    BuildButton(ctx, "Next", root, {{1, 0}, {1, 0}, {-170, 260}, {220, 220}}, Slate, ">", 90);
	next.onClick.AddPersistentCall(cams, &CCTVSystem::NextCamera);
	next.onClick.AddPersistentFn(canvas.GetHandle(), showCaption);
	Ui::Button& close = BuildButton(ctx, "Close", root, {{1, 1}, {1, 1}, {-110, -200}, {130, 130}},
	                                {0.45f, 0.45f, 0.5f, 1}, "X", 64);
	close.onClick.AddPersistentCall(cams, &CCTVSystem::Deactivate);
	// The site's own HUD stands aside while the screen is up.
	std::vector<Handle<SceneObject>> hud;
	for (const char* name : {"Hud", "MiniTaskCanvas", "BagCanvas"})
		if (SceneObject* o = FindBuilt(ctx, name)) hud.push_back(o->GetHandle());
	auto showHud = [hud](bool shown) {
		for (const auto& h : hud)
			if (SceneObject* o = h.Get()) o->SetActive(shown);
	};
	close.onClick.AddPersistentFn(canvas.GetHandle(), [showHud] { showHud(true); });
	opened.AddPersistentFn(canvas.GetHandle(), [showHud, showCaption] {
		showHud(false);
		showCaption();
	});
	Ui::Button& alarm = BuildButton(ctx, "Alarm", root, {{0.5f, 0}, {0.5f, 0}, {0, 260}, {420, 220}},
	                                {0.85f, 0.12f, 0.1f, 1}, "ALARM", 64);
	alarm.interactable = false;
	alarm.onClick.AddPersistentCall(HandleOf(alert), &AlertButton::PushAlertButton);
	alert.button = HandleOf(alarm);
	system.cctvPanel = canvas.GetHandle();
	canvas.SetActive(false);
}

// The alarm on the office desk: a red button under a hinged glass cover, a siren and a light.
AlertButton& BuildAlarm(SceneObject& office) {
	Prop(office, "Desk", {1.2f, 0.45f, 1.2f}, {2.4f, 0.9f, 1}, PrimitiveType::Cube, {0.45f, 0.35f, 0.25f, 1});
	Prop(office, "Monitor", {0.6f, 1.3f, 1.5f}, {1.2f, 0.8f, 0.1f}, PrimitiveType::Cube,
	     {0.1f, 0.1f, 0.12f, 1});
	SceneObject& alarmRoot = Child(office, "Alarm", {1.9f, 0.9f, 1.1f});
	SceneObject& push = Prop(alarmRoot, "AlarmButton", {0, 0.08f, 0}, {0.3f, 0.08f, 0.3f},
	                         PrimitiveType::Cylinder, {0.45f, 0.1f, 0.1f, 1});
	auto& button3D = push.AddComponent<Button3D>();
	button3D.pushable = false;
	SceneObject& hinge = Child(alarmRoot, "GlassHinge", {0, 0.2f, 0.2f});
	Prop(hinge, "Glass", {0, 0, -0.2f}, {0.42f, 0.03f, 0.42f}, PrimitiveType::Cube, {0.7f, 0.9f, 1.0f, 0.4f})
	    .GetComponent<MeshRenderer>()
	    ->material.transparent = true;
	SceneObject& lamp = Prop(office, "AlarmLamp", {-2.2f, 2.6f, 2.2f}, {0.3f, 0.3f, 0.3f},
	                         PrimitiveType::Sphere, {1.0f, 0.2f, 0.1f, 1});
	auto& light = lamp.AddComponent<Light>();
	light.color = {1, 0.2f, 0.1f, 1};
	light.intensity = 0.0f;
	light.SetEnabled(false); // the site's sun stays the scene's light
	auto& alert = alarmRoot.AddComponent<AlertButton>();
	alert.button3D = HandleOf(button3D);
	alert.buttonGlass = HandleOf(hinge.GetTransform());
	alert.buttonRenderer = HandleOf(*push.GetComponent<MeshRenderer>());
	alert.alarmLight = HandleOf(light);
	auto& siren = alarmRoot.AddComponent<AudioSource>();
	siren.volume = 0.0f;
	siren.SetEnabled(false);
	alert.alarmSource = HandleOf(siren);
	return alert;
}

// The office south of the car park: floor, walls, the desk with the monitor and the alarm, the
// pad in front of the monitor that opens the camera screen, and the cameraman's places (his hire
// zone and the chair he works from).
void BuildSecurityOffice(SceneBuildContext& ctx) {
	CCTVSystem& system = BuildCameras(ctx);
	SceneObject& office = ctx.CreateObject("SecurityOffice", {7, 0, 16});
	Flat(office, "Floor", {0, 0.012f, 0}, {6, 5}, {0.62f, 0.66f, 0.72f, 1});
	constexpr Color Wall{0.8f, 0.82f, 0.86f, 1};
	Prop(office, "BackWall", {0, 1.2f, 2.5f}, {6, 2.4f, 0.2f}, PrimitiveType::Cube, Wall);
	Prop(office, "WestWall", {-3, 1.2f, 0}, {0.2f, 2.4f, 5}, PrimitiveType::Cube, Wall);
	Prop(office, "EastWall", {3, 1.2f, 0.8f}, {0.2f, 2.4f, 3.4f}, PrimitiveType::Cube, Wall);
	AlertButton& alert = BuildAlarm(office);
	SceneObject& pad = BuildZone(ctx, "CCTVPad", {0.6f, 0, 0}, {0.3f, 1.0f, 0.4f, 1}, &office.GetTransform());
	auto& bar = pad.AddComponent<FilledBarTrigger>();
	bar.time = 0.8f;
	bar.OnBarCompleted.AddPersistentCall(HandleOf(system), &CCTVSystem::Activate);
	BuildScreen(ctx, system, alert, bar.OnBarCompleted);
	Ui::Image& label = BuildWorldBar(ctx, "CCTVSign", office.GetTransform(), {0.6f, 2.0f, 0}, {2.0f, 0.6f},
	                                 {0.3f, 1.0f, 0.4f, 1});
	label.SetFillAmount(1.0f);
	BuildWorldLabel(ctx, label, "CCTV");
	Child(office, "CameramanHirePoint", {-1.6f, 0, -1.2f});
	Child(office, "CameramanIdlePoint", {0.6f, 0, 0.6f});
}

} // namespace

void BuildTrailerParkCarPark(SceneBuildContext& ctx) {
	BuildCarPark(ctx);
	BuildRoadTraffic(ctx);
	BuildPolice(ctx);
	BuildSecurityOffice(ctx);
	WireDirtSpots(ctx);
}

void WireCarParkUnlocks(SceneBuildContext& ctx) {
	auto area = [&](std::string_view name) -> PurchaseArea* {
		SceneObject* o = FindBuilt(ctx, name);
		return o ? o->GetComponent<PurchaseArea>() : nullptr;
	};
	SceneObject* managerObject = FindBuilt(ctx, "CarParkManager");
	auto* cars = managerObject ? managerObject->GetComponent<CarParkManager>() : nullptr;
	SceneObject* dirtObject = FindBuilt(ctx, "CleanAreaManager");
	auto* dirt = dirtObject ? dirtObject->GetComponent<CleanAreaManager>() : nullptr;
	if (!cars || cars->carParks.size() != SpotCount) return;
	if (PurchaseArea* first = area("Area_CarPark")) {
		first->OnActivated.AddPersistentCall(cars->carParks[0], &CarPark::OpenCarPark);
		first->OnActivated.AddPersistentCall(HandleOf(*cars), &CarParkManager::StartCarSpawn);
		if (dirt) first->OnActivated.AddPersistentCall(HandleOf(*dirt), &CleanAreaManager::StartCreating);
	}
	if (PurchaseArea* second = area("Area_CarPark_2")) {
		second->OnActivated.AddPersistentCall(cars->carParks[1], &CarPark::OpenCarPark);
		second->OnActivated.AddPersistentCall(cars->carParks[2], &CarPark::OpenCarPark);
		if (dirt) second->OnActivated.AddPersistentCall(HandleOf(*dirt), &CleanAreaManager::AddListNewAreas);
	}
}

} // namespace Content
