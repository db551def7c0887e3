/*
 * Drives cars along a straight road with a gate, a junction and parking spots, and checks their
 * timing against distances and a speed of 10 m/s. CreateCar makes a car, which reserves a spot in
 * its first frame; crossing the gate trigger calls CarAtArea, the junction turns the car onto its
 * spot's road, and a trigger near that road's end calls CarParked. Leaving runs the other way: the
 * car reverses to the junction, drives on and is removed at the end of the road. Cars share the
 * manager's aCarGoingOutside flag, which holds the gate. The last tests cover clearing a spot,
 * stopping behind a car and branching at junctions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineNode.h"
#include "game/guests/CarSystem/CarPark.h"
#include "game/guests/CarSystem/CarParkManager.h"
#include "game/guests/CarSystem/CarStop.h"
#include "game/guests/CarSystem/CustomerCar.h"
#include "game/guests/CarSystem/JunctionHandler.h"
#include "game/guests/CarSystem/OtoparkTrigger.h"
#include "tests/game/guests/GuestSceneSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Spl;
using GuestTest::ExpectQuietLog;
using GuestTest::Spawn;

constexpr float Speed = 10.0f;

// A straight 80 m road along +x (points every 10 m) with a gate trigger at x = 20 and a junction at
// x = 30 where each spot's road leaves heading +x, then bends north into its bay.
class CarParkTest : public testing::Test {
protected:
	void SetUp() override {
		road = &MakeRoad("Road", Line({0, 0, 0}, {10, 0, 0}, 9));
		// The road has to exist first, because the manager is given a handle to it while being
		// built.
		manager = Spawn(rt, "CarParkManager", {}, [&](SceneObject& o) {
			          auto& m = o.AddComponent<CarParkManager>();
			          m.otoparkMainSpline = HandleOf(*road);
			          m.otoparkTrigger = HandleOf(o.AddComponent<OtoparkTrigger>());
			          m.customerCars.push_back(CarTemplate());
		          }).GetComponent<CarParkManager>();
		SplineComputer::Trigger& gate = road->triggers.emplace_back();
		// A fraction of the road's length: 0.25 of 80 m is x = 20, which a car reaches after 2 s.
		// A car backing out rejoins at x = 30, beyond the gate, so it does not cross it a second
		// time.
		gate.position = 0.25;
		gate.dir = TriggerDirection::Forward;
		gate.onCross.AddListener([this](SplineFollower& f) { manager->CarAtArea(f); });
		road->Rebuild();
	}
	// Runs after each test of the fixture, so an unexpected log line fails a test whose own checks
	// all pass.
	void TearDown() override { ExpectQuietLog(rt.Log()); }

	static std::vector<Vec3> Line(Vec3 start, Vec3 step, int count) {
		std::vector<Vec3> points;
		for (int i = 0; i < count; ++i)
			points.push_back(start + step * static_cast<float>(i));
		return points;
	}

	SplineComputer& MakeRoad(const std::string& name, const std::vector<Vec3>& at) {
		auto& r = rt.Create(name).AddComponent<SplineComputer>();
		for (const Vec3& p : at)
			r.points.push_back({ToGlm(p)});
		r.Rebuild();
		return r;
	}

	// Adds a bay 3 m further north than the last: z is 2 for the first spot and 5 for the second,
	// so their roads end at z = 4 and z = 7. May be called several times in one test, and should
	// come before CreateCar, as a car looks for its spot among those already known to the manager.
	CarPark& AddSpot() {
		const float z = 2.0f + 3.0f * static_cast<float>(spots.size());
		SplineComputer& spotRoad = MakeRoad("Spot" + std::to_string(spots.size()),
		                                    {{30, 0, 0}, {32, 0, 0.3f}, {34, 0, z - 1}, {34, 0, z + 2}});
		SplineComputer::Trigger& parked = spotRoad.triggers.emplace_back();
		parked.position = 0.97;
		// Forward crossings only, so a car reversing out over the same point is not reported as
		// parked again.
		parked.dir = TriggerDirection::Forward;
		parked.onCross.AddListener([this](SplineFollower& f) { manager->CarParked(f); });
		spotRoad.Rebuild();
		auto& spot = rt.Create("CarPark").AddComponent<CarPark>();
		spot.spotSpline = HandleOf(spotRoad);
		manager->carParks.push_back(HandleOf(spot));
		spots.push_back(&spot);
		if (!junction) junction = &rt.Create("Junction").AddComponent<SplineNode>();
		// All spots share one node, so its list is rebuilt on each call to keep the road from
		// being entered twice. After the second call it holds the road at point 3 (x = 30), then
		// the first and the second spot's road at point 0. The new spot must already be in the
		// list of spots by then.
		junction->connections.clear();
		junction->connections.push_back({HandleOf(*road), 3});
		for (CarPark* s : spots)
			junction->connections.push_back({s->spotSpline, 0});
		junction->Refresh();
		return spot;
	}

	// The zone starts hidden, so seeing it later proves that parking showed it. The car's tracer
	// is not set here; tests read it only after a frame has run.
	static Prefab CarTemplate() {
		return Prefab{"Car", [](SceneObject& root) {
			              root.AddComponent<SplineFollower>().SetFollowSpeed(Speed);
			              auto& car = root.AddComponent<CustomerCar>();
			              SceneObject& zone = CreateObject("LockpickZone", &root.GetTransform());
			              zone.SetActive(false);
			              car.interactionAreaCanvas = zone.GetHandle();
		              }};
	}

	std::vector<CustomerCar*> Cars() { return rt.Get().FindObjectsOfType<CustomerCar>(); }

	// Call it after CreateCar and at least one frame. An ASSERT cannot be used here, because it
	// returns void from a function that must return a reference.
	CustomerCar& OnlyCar() {
		auto cars = Cars();
		EXPECT_EQ(cars.size(), 1u);
		return *cars.front();
	}

	static bool ZoneShown(const CustomerCar& car) {
		const SceneObject* zone = car.interactionAreaCanvas.Get();
		return zone && zone->ActiveSelf();
	}

	// Counts 0.02 s per frame and tests the condition before each one, so it returns 0 if the
	// condition already holds. On a timeout it returns the limit itself, so a caller that needs
	// success must compare with a bound no greater than the limit using less-than, or with one
	// below it.
	float SecondsUntil(const std::function<bool()>& done, float limit) {
		for (float t = 0; t < limit; t += 0.02f) {
			if (done()) return t;
			rt.RunFrames(1);
		}
		return limit;
	}

	// Owns the scene objects that the raw pointers below refer to; they are valid only as long as
	// those objects live.
	TestRuntime rt;
	SplineComputer* road = nullptr;
	CarParkManager* manager = nullptr;
	SplineNode* junction = nullptr;
	std::vector<CarPark*> spots;
};

TEST_F(CarParkTest, CarReservesParksWaitsForThePlayerThenBacksOutAndVanishesAtTheRoadsEnd) {
	CarPark& spot = AddSpot();
	manager->CreateCar();
	rt.RunFrames(1);
	CustomerCar& car = OnlyCar();
	EXPECT_EQ(car.carPark.Get(), &spot);
	EXPECT_TRUE(spot.isOccupied);
	EXPECT_FLOAT_EQ(car.initialSpeed, Speed);

	// 30 m of road and about 6 m of the spot's road at 10 m/s.
	EXPECT_LT(SecondsUntil([&] { return car.atPark; }, 10.0f), 4.5f);
	EXPECT_FLOAT_EQ(car.tracer->FollowSpeed(), 0.0f);
	EXPECT_EQ(car.tracer->spline.Get(), spot.spotSpline.Get());
	EXPECT_TRUE(ZoneShown(car));

	// A player in the car park keeps it parked, however long.
	manager->otoparkTrigger->isPlayerAtArea = true;
	// Far longer than the 10 s retry, so several attempts to leave fall within this time and must
	// all be turned down.
	rt.RunSeconds(60.0f);
	EXPECT_TRUE(spot.isOccupied);
	EXPECT_TRUE(ZoneShown(car));
	EXPECT_FLOAT_EQ(car.tracer->FollowSpeed(), 0.0f);

	manager->otoparkTrigger->isPlayerAtArea = false;
	EXPECT_LE(SecondsUntil([&] { return !spot.isOccupied; }, 11.0f), 10.1f); // the next retry
	EXPECT_FALSE(ZoneShown(car));
	EXPECT_TRUE(manager->aCarGoingOutside); // held 5 s while it backs out
	// A negative speed is the car reversing along its spot's road.
	EXPECT_LT(car.tracer->FollowSpeed(), 0.0f);

	// Back at the junction it drives on along the road, forward again.
	EXPECT_LT(SecondsUntil([&] { return car.tracer->spline.Get() == road; }, 5.0f), 5.0f);
	rt.RunFrames(2);
	EXPECT_FLOAT_EQ(car.tracer->FollowSpeed(), Speed);
	// The handle is taken while the car exists. Once the object is destroyed the car reference may
	// no longer be used, but the handle simply yields null.
	const Handle<SceneObject> carObject = car.Object().GetHandle();
	EXPECT_LT(SecondsUntil([&] { return car.GetTransform().LocalScale() == Vec3::Zero(); }, 10.0f), 10.0f);
	// Removal comes 5 s after the scale reaches zero: the car is still there at 4.9 s and gone at
	// 5.1 s.
	rt.RunSeconds(4.9f);
	EXPECT_TRUE(carObject.Get());
	rt.RunSeconds(0.2f);
	EXPECT_FALSE(carObject.Get());
	EXPECT_FALSE(spot.isOccupied);
}

TEST_F(CarParkTest, NoCarIsMadeWhileEverySpotIsReserved) {
	AddSpot();
	manager->CreateCar();
	// This frame matters: CreateCar does not reserve, the new car does so in its first frame.
	// Without it the spot would still look free to the next two calls.
	rt.RunFrames(1);
	manager->CreateCar();
	manager->CreateCar();
	rt.RunFrames(1);
	EXPECT_EQ(Cars().size(), 1u);
	EXPECT_EQ(manager->GetRandomUnoccupied(), nullptr);
}

TEST_F(CarParkTest, SpawnRepeatsAtTheRateOnlyWhileASpotIsFree) {
	AddSpot();
	AddSpot();
	manager->createRate = 5.0f;
	manager->StartCarSpawn();
	// Each five-second run must catch one car. A first car at 3 s puts the second at 8 s, and even
	// the extremes, 1 s and 5 s, give 6 s and 10 s.
	rt.RunSeconds(5.0f); // the first car comes 1 to 5 s in
	EXPECT_EQ(Cars().size(), 1u);
	rt.RunSeconds(5.0f);
	EXPECT_EQ(Cars().size(), 2u);
	rt.RunSeconds(5.0f);
	EXPECT_LE(Cars().size(), 2u); // both spots taken until one backs out
}

TEST_F(CarParkTest, ACarArrivingAtAHeldGateWaitsThreeSecondsThenGoesOnRegardless) {
	AddSpot();
	manager->aCarGoingOutside = true; // another car is on its way out
	manager->CreateCar();
	rt.RunFrames(1);
	CustomerCar& car = OnlyCar();
	const float arrived = SecondsUntil([&] { return car.tracer->FollowSpeed() == 0.0f; }, 5.0f);
	EXPECT_NEAR(arrived, 2.0f, 0.1f); // 20 m at 10 m/s
	rt.RunSeconds(2.9f);
	EXPECT_FLOAT_EQ(car.tracer->FollowSpeed(), 0.0f);
	// Raised again in case the flag was dropped during the wait, so that the car is shown to leave
	// because its three seconds are over and not because the gate came free.
	manager->aCarGoingOutside = true;
	rt.RunSeconds(0.2f);
	EXPECT_FLOAT_EQ(car.tracer->FollowSpeed(), Speed);
}

TEST_F(CarParkTest, ACarThroughAFreeGateHoldsItThreeSeconds) {
	AddSpot();
	manager->CreateCar();
	// The gate is crossed at about 2 s and held until about 5 s. The checks fall at 2.1, 4.9 and
	// 5.2 s, just inside and just past that span.
	rt.RunSeconds(2.1f);
	EXPECT_TRUE(manager->aCarGoingOutside);
	rt.RunSeconds(2.8f);
	EXPECT_TRUE(manager->aCarGoingOutside);
	rt.RunSeconds(0.3f);
	EXPECT_FALSE(manager->aCarGoingOutside);
}

TEST_F(CarParkTest, ACarLeavingWhileTheGateIsHeldRetriesLater) {
	CarPark& spot = AddSpot();
	manager->CreateCar();
	rt.RunFrames(1);
	CustomerCar& car = OnlyCar();
	SecondsUntil([&] { return car.atPark; }, 10.0f);
	// Clears the exit call already pending from parking, so the IsInvoking check below can be met
	// only by the retry that ExitParkArea itself schedules.
	car.CancelInvoke();
	manager->aCarGoingOutside = true;
	car.ExitParkArea();
	EXPECT_TRUE(spot.isOccupied);
	EXPECT_TRUE(car.IsInvoking("ExitParkArea"));
	EXPECT_FLOAT_EQ(car.tracer->FollowSpeed(), 0.0f);
}

// The last free spot taken between the spawn check and the car's first frame: the car has no spot,
// drives the road to its end and is removed, leaving the spots alone.
TEST_F(CarParkTest, ACarThatFindsNoFreeSpotDrivesToTheEndAndIsRemoved) {
	CarPark& spot = AddSpot();
	manager->CreateCar();
	// Must come after CreateCar, which would otherwise make no car, and before the frame in which
	// the car looks for a spot.
	spot.isOccupied = true;
	rt.RunFrames(1);
	CustomerCar& car = OnlyCar();
	EXPECT_EQ(car.carPark.Get(), nullptr);
	const Handle<SceneObject> carObject = car.Object().GetHandle();
	rt.RunSeconds(9.0f); // 80 m at 10 m/s, then the shrink
	EXPECT_EQ(car.tracer->spline.Get(), road);
	EXPECT_FALSE(car.atPark);
	// 14.3 s in all: 8 s of driving and the 5 s before removal leave 1.3 s for the shrink.
	rt.RunSeconds(5.3f);
	EXPECT_FALSE(carObject.Get());
	EXPECT_TRUE(spot.isOccupied); // still the other reservation's
}

TEST_F(CarParkTest, EachCarTurnsOntoItsOwnSpotsRoad) {
	AddSpot();
	AddSpot();
	manager->CreateCar();
	rt.RunFrames(1);
	rt.RunSeconds(1.0f);
	manager->CreateCar();
	rt.RunFrames(1);
	// Room for the second car: 2 s to the gate, up to 3 s held there behind the first, which
	// crossed a second earlier, and about 2 s for the last 10 m and the spot's road. It is also
	// short enough that the first car has not yet left.
	rt.RunSeconds(8.0f);
	auto cars = Cars();
	ASSERT_EQ(cars.size(), 2u);
	for (CustomerCar* car : cars) {
		ASSERT_NE(car->carPark.Get(), nullptr);
		EXPECT_TRUE(car->atPark);
		EXPECT_EQ(car->tracer->spline.Get(), car->carPark->spotSpline.Get());
	}
	EXPECT_NE(cars[0]->carPark.Get(), cars[1]->carPark.Get());
}

TEST_F(CarParkTest, OpeningASpotShrinksItsClutterAndHidesItsParent) {
	CarPark& spot = AddSpot();
	SceneObject& clutter = rt.Create("Clutter");
	for (int i = 0; i < 2; ++i) {
		SceneObject& prop = CreateObject("Cone", &clutter.GetTransform());
		spot.dirtProps.push_back(prop.GetHandle());
	}
	spot.OpenCarPark();
	EXPECT_FALSE(spot.isLock);
	// The parent must outlast the shrink, or the cones would vanish at once: it is still active at
	// 0.3 s and hidden by 0.6 s. The cone's own flag is checked as well, since hiding a parent
	// does not change it.
	rt.RunSeconds(0.3f);
	EXPECT_TRUE(clutter.ActiveSelf());
	rt.RunSeconds(0.3f);
	EXPECT_FALSE(clutter.ActiveSelf());
	EXPECT_FALSE(spot.dirtProps[0]->ActiveSelf());
}

TEST_F(CarParkTest, CarStopStandsWhileACarIsWithinFiveMetresAhead) {
	SceneObject& vehicle = Spawn(rt, "Van", {0, 0.5f, 0}, [&](SceneObject& o) {
		auto& f = o.AddComponent<SplineFollower>();
		f.spline = HandleOf(*road);
		f.SetFollowSpeed(0.0f);
		o.AddComponent<CarStop>();
	});
	// Set again after spawning because the follower is attached to the road, whose first point
	// lies at height 0, not 0.5.
	vehicle.GetTransform().SetPosition({0, 0.5f, 0});
	auto* follower = vehicle.GetComponent<SplineFollower>();
	follower->follow = false;                           // it stays where it is put
	SceneObject& ahead = rt.Create("Ahead", {0, 0, 4}); // it faces +z
	// CarStop goes by this tag, so an untagged box would not count as a car.
	ahead.SetTag(std::string(CarStop::CarTag));
	ahead.AddComponent<BoxCollider>().size = {1, 2, 1};
	rt.RunFrames(2);
	EXPECT_TRUE(vehicle.GetComponent<CarStop>()->isHitting);
	EXPECT_FALSE(follower->Enabled());
	// The box is 1 m deep, so its near face moves from 3.5 m to 6.5 m ahead, from inside the 5 m
	// reach to outside it.
	ahead.GetTransform().SetPosition({0, 0, 7});
	rt.RunFrames(2);
	EXPECT_FALSE(vehicle.GetComponent<CarStop>()->isHitting);
	EXPECT_TRUE(follower->Enabled());
}

// A loop road: the main road along +x with branch roads leaving at x = 10, 20, 30 (one per
// junction) and rejoining it 5 m further on (the main road listed second at the rejoining nodes).
TEST_F(CarParkTest, JunctionHandlerBranchesAfterItsCountAndRejoinsForGood) {
	std::vector<SplineComputer*> branches;
	for (int j = 1; j <= 6; ++j) {
		const float x = 10.0f * static_cast<float>(j);
		SplineComputer& branch =
		    MakeRoad("Branch" + std::to_string(j), {{x, 0, 0}, {x + 2, 0, 2}, {x + 5, 0, 0}});
		branches.push_back(&branch);
	}
	// Rejoining points sit on the main road halfway between its points: put them at x + 5 by
	// making the main road dense.
	road->points.clear();
	// Points now come every 5 m, so point 2j lies at x = 10j and point 2j + 1 at x = 10j + 5. For
	// j = 3 the branch leaves at point 6 (x = 30) and rejoins at point 7 (x = 35).
	for (int i = 0; i <= 16; ++i)
		road->points.push_back({glm::vec3(5.0f * static_cast<float>(i), 0, 0)});
	// The gate would otherwise report this truck to the car park manager, although it is no
	// customer car.
	road->triggers.clear();
	road->Rebuild();
	for (int j = 1; j <= 6; ++j) {
		auto& out = rt.Create("Out" + std::to_string(j)).AddComponent<SplineNode>();
		out.connections = {{HandleOf(*road), 2 * j}, {HandleOf(*branches[static_cast<size_t>(j - 1)]), 0}};
		out.Refresh();
		auto& back = rt.Create("Back" + std::to_string(j)).AddComponent<SplineNode>();
		back.connections = {{HandleOf(*branches[static_cast<size_t>(j - 1)]), 2},
		                    {HandleOf(*road), 2 * j + 1}};
		back.Refresh();
	}
	SceneObject& vehicle = Spawn(rt, "Truck", {}, [&](SceneObject& o) {
		auto& f = o.AddComponent<SplineFollower>();
		f.spline = HandleOf(*road);
		f.SetFollowSpeed(Speed);
		// With 2 the truck passes two junctions and turns at the third, which is why Branch3 is
		// expected below.
		o.AddComponent<JunctionHandler>().SetGasPomp(2);
	});
	auto* follower = vehicle.GetComponent<SplineFollower>();
	std::vector<std::string> roads;
	// At 0.02 s a frame this is 10 s, or 100 m, enough to pass junctions 4 to 6 after rejoining.
	// The list grows only when the road changes, so a second turn-off would add entries.
	for (int frame = 0; frame < 500; ++frame) {
		rt.RunFrames(1);
		const std::string name = follower->spline->Object().Name();
		if (roads.empty() || roads.back() != name) roads.push_back(name);
	}
	EXPECT_EQ(roads, (std::vector<std::string>{"Road", "Branch3", "Road"}));
	EXPECT_LT(vehicle.GetComponent<JunctionHandler>()->targetJunctionIndex, JunctionHandler::Rejoin);
}

} // namespace
