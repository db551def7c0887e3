/*
 * Spawns cars and shares out the two things they compete for, spots and the gate. StartCarSpawn
 * repeats CreateCar by name; each new car is put at the start of the main road and given a handle
 * back to this manager, through which it later draws its own spot. The gate is one flag,
 * aCarGoingOutside, set by HoldGate for entering and leaving cars alike and cleared by a timer.
 */
#include "game/guests/CarSystem/CarParkManager.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Assert.h"
#include "game/guests/CarSystem/CarPark.h"
#include "game/guests/CarSystem/CustomerCar.h"
#include "game/guests/CarSystem/OtoparkTrigger.h"

using namespace Engine;
using namespace Engine::Spl;

void CarParkManager::StartCarSpawn() {
	InvokeRepeating("CreateCar", Random::Range(FirstSpawnMin, FirstSpawnMax), createRate);
}

void CarParkManager::CreateCar() {
	// The spot found here only decides whether to spawn; nothing is reserved until the car's own
	// Start draws again.
	if (!GetRandomUnoccupied() || customerCars.empty()) return;
	const Prefab& carTemplate =
	    customerCars[static_cast<size_t>(Random::Range(0, static_cast<int>(customerCars.size())))];
	SceneObject* car = Instantiate(carTemplate, SpawnPosition, Quat::Identity()).Get();
	if (!car) return;
	auto* customer = car->GetComponent<CustomerCar>();
	auto* follower = car->GetComponent<SplineFollower>();
	CHECK_OR_RETURN(customer && follower, "a car template needs a CustomerCar and a SplineFollower");
	follower->spline = otoparkMainSpline;
	follower->SetPercent(0.0);
	// Must be set before the car's Start, which reserves no spot without a manager.
	customer->carParkManager = HandleOf(*this);
	customer->mainSpline = otoparkMainSpline;
}

CarPark* CarParkManager::GetRandomUnoccupied() const {
	std::vector<CarPark*> free;
	for (const auto& handle : carParks)
		if (CarPark* spot = handle.Get(); spot && !spot->isOccupied) free.push_back(spot);
	if (free.empty()) return nullptr;
	return free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

// Unlike GetRandomUnoccupied, this ignores whether the spot is taken; an empty list or a dead
// handle gives null.
CarPark* CarParkManager::GetRandom() const {
	if (carParks.empty()) return nullptr;
	return carParks[static_cast<size_t>(Random::Range(0, static_cast<int>(carParks.size())))].Get();
}

void CarParkManager::CarAtArea(SplineFollower& follower) {
	auto* car = follower.GetComponent<CustomerCar>();
	if (!car) return;
	if (aCarGoingOutside) {
		car->WaitAtGate(EnterGateSeconds);
		return;
	}
	HoldGate(EnterGateSeconds);
}

void CarParkManager::CarParked(SplineFollower& follower) {
	if (auto* car = follower.GetComponent<CustomerCar>()) car->Parked();
}

void CarParkManager::HoldGate(float seconds) {
	aCarGoingOutside = true;
	const Handle<CarParkManager> self = HandleOf(*this);
	Tw::DelayedCall(seconds, [self] {
		if (CarParkManager* m = self.Get()) m->aCarGoingOutside = false;
	}).SetLink(Object());
}

bool CarParkManager::IsPlayerAtArea() const {
	// With no zone assigned the player counts as away, so parked cars may leave.
	const OtoparkTrigger* zone = otoparkTrigger.Get();
	return zone && zone->isPlayerAtArea;
}
