#pragma once
// Runs the car park: spawns a car from a random template every `createRate` seconds while a spot is
// free, hands out free spots, and keeps the gate, which lets one car through at a time (a car
// entering holds it 3 s, a car leaving 5 s). Road triggers of the scene call CarAtArea at the gate
// and CarParked at each spot.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/guests/ICarParkList.h"

class CarPark;
class OtoparkTrigger;

class CarParkManager : public TamrokGame::Singleton::SingletonBehaviour<CarParkManager>, public ICarParkList {
public:
	static constexpr float EnterGateSeconds = 3.0f;
	static constexpr float LeaveGateSeconds = 5.0f;
	static constexpr float FirstSpawnMin = 1.0f, FirstSpawnMax = 5.0f;
	static constexpr Engine::Vec3 SpawnPosition{0, 0, 9999};

	// Inspector, in the scene's order.
	std::vector<Engine::Handle<CarPark>> carParks;
	std::vector<Engine::Prefab> customerCars; // each new car is a copy of a random one
	Engine::Handle<Engine::Spl::SplineComputer> otoparkMainSpline;
	Engine::Handle<OtoparkTrigger> otoparkTrigger;
	float createRate = 5.0f; // seconds
	bool aCarGoingOutside = false;

	void StartCarSpawn();
	void CreateCar();
	CarPark* GetRandomUnoccupied() const;
	CarPark* GetRandom() const;
	void CarAtArea(Engine::Spl::SplineFollower& follower);
	void CarParked(Engine::Spl::SplineFollower& follower);

	// Sets the gate flag and clears it `seconds` later (unscaled).
	void HoldGate(float seconds);
	bool IsPlayerAtArea() const;
	int CarParkCount() const override { return static_cast<int>(carParks.size()); }

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("CreateCar", &CarParkManager::CreateCar))
};
