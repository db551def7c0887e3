#pragma once
// One car of the car park: reserves a free spot at its first frame, drives the car park's road,
// turns onto its spot's road at the junction that leads there, waits at the gate while another car
// passes, parks and offers its lock-pick zone, backs out after a while (only when the player is out
// of the car park and the gate is free), rejoins the road and vanishes at its end. A car that found
// no free spot just drives the road to its end.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"

class CarPark;
class CarParkManager;

class CustomerCar : public Engine::Component {
public:
	static constexpr float ParkMin = 5.0f, ParkMax = 15.0f;   // seconds parked before leaving
	static constexpr float RetryMin = 2.0f, RetryMax = 10.0f; // seconds until the next try
	static constexpr float ShrinkSeconds = 0.2f;
	static constexpr float RemoveSeconds = 5.0f; // after the shrink

	// Inspector, in the scene's order.
	Engine::Handle<CarParkManager> carParkManager;
	Engine::Handle<Engine::SceneObject> interactionAreaCanvas; // the lock-pick zone
	Engine::Handle<Engine::Spl::SplineFollower> tracer;
	Engine::Handle<Engine::Spl::SplineComputer> mainSpline; // the road on which the trip ends
	Engine::Handle<CarPark> carPark;
	float initialSpeed = 0.0f;
	bool atPark = false;

	void Parked();
	void ExitParkArea();
	void StopCar();
	void MoveCar(float multiplier);
	void ToggleUIPointer(bool state);
	// Stands still for `seconds` (unscaled), then drives on.
	void WaitAtGate(float seconds);

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("ExitParkArea", &CustomerCar::ExitParkArea))

protected:
	void Awake() override;
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnNode(const std::vector<Engine::Spl::NodeHit>& hits);
	void PassNode(const Engine::Spl::NodeHit& hit);
	void OnEndReached(Engine::Spl::SplineComputer& road);
	void ShowZone(bool shown);
	Engine::Transform* ZoneTransform() const;
};
