/*
 * Takes one car through its visit by callbacks rather than a per-frame update. Start reserves a
 * spot, OnNode steers at junctions, Parked stops the car and schedules ExitParkArea, which frees
 * the spot and sends the car back to the junction; once it is on the main road again, OnEndReached
 * removes it. The atPark flag tells the junction code a leaving car from an arriving one.
 */
#include "game/guests/CarSystem/CustomerCar.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/spline/SplineNode.h"
#include "engine/spline/SplineSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/guests/CarSystem/CarPark.h"
#include "game/guests/CarSystem/CarParkManager.h"
#include "game/guests/CarSystem/SplineSwitch.h"
#include "game/presentation/UIPointerManager.h"

using namespace Engine;
using namespace Engine::Spl;

void CustomerCar::Awake() {
	if (auto* follower = GetComponent<SplineFollower>()) {
		tracer = HandleOf(*follower);
		mainSpline = follower->spline;
		initialSpeed = follower->FollowSpeed();
		follower->onEndReached.AddListener(HandleOf(*this), &CustomerCar::OnEndReached);
	}
}

void CustomerCar::OnEnable() {
	if (auto* follower = tracer.Get()) follower->onNode.AddListener(HandleOf(*this), &CustomerCar::OnNode);
}

void CustomerCar::OnDisable() {
	if (auto* follower = tracer.Get()) follower->onNode.RemoveListener(HandleOf(*this), &CustomerCar::OnNode);
}

void CustomerCar::Start() {
	CarParkManager* manager = carParkManager.Get();
	CarPark* spot = manager ? manager->GetRandomUnoccupied() : nullptr;
	carPark = spot ? HandleOf(*spot) : Handle<CarPark>();
	// Reserved at once, so the next car's GetRandomUnoccupied skips this spot; ExitParkArea
	// releases it.
	if (spot) spot->isOccupied = true;
}

void CustomerCar::StopCar() {
	if (auto* follower = tracer.Get()) follower->SetFollowSpeed(0.0f);
}

void CustomerCar::MoveCar(float multiplier) {
	// Scales the speed saved in Awake, not the current one, which StopCar sets to 0. A saved speed
	// of 8 gives 8 for a multiplier of 1 and -8 for -1.
	if (auto* follower = tracer.Get()) follower->SetFollowSpeed(initialSpeed * multiplier);
}

void CustomerCar::WaitAtGate(float seconds) {
	StopCar();
	const Handle<CustomerCar> self = HandleOf(*this);
	Tw::DelayedCall(seconds, [self] {
		if (CustomerCar* car = self.Get()) car->MoveCar(1.0f);
	}).SetLink(Object());
}

void CustomerCar::Parked() {
	atPark = true;
	StopCar();
	ShowZone(true);
	ToggleUIPointer(true);
	// The method is found by this name through ENGINE_MESSAGES, so renaming it means changing the
	// entry there and both Invoke calls.
	Invoke("ExitParkArea", Random::Range(ParkMin, ParkMax));
}

void CustomerCar::ExitParkArea() {
	CarParkManager* manager = carParkManager.Get();
	// Nothing has been released at this point, so a delayed car keeps its spot, zone and pointer
	// until a later try succeeds.
	if (manager && (manager->IsPlayerAtArea() || manager->aCarGoingOutside)) {
		Invoke("ExitParkArea", Random::Range(RetryMin, RetryMax));
		return;
	}
	ShowZone(false);
	if (manager) manager->HoldGate(CarParkManager::LeaveGateSeconds);
	if (CarPark* spot = carPark.Get()) spot->isOccupied = false;
	ToggleUIPointer(false);
	MoveCar(-1.0f);
}

void CustomerCar::ToggleUIPointer(bool state) {
	auto* pointers = UIPointerManager::TryInstance();
	Transform* zone = ZoneTransform();
	if (!pointers || !zone) return;
	if (state)
		pointers->ActivateUIPointer(UIPointerManager::LockpickPointer, *zone);
	else
		pointers->DeactivateUIPointer(UIPointerManager::LockpickPointer, true, zone);
}

void CustomerCar::ShowZone(bool shown) {
	if (SceneObject* zone = interactionAreaCanvas.Get()) zone->SetActive(shown);
}

Transform* CustomerCar::ZoneTransform() const {
	SceneObject* zone = interactionAreaCanvas.Get();
	return zone ? &zone->GetTransform() : nullptr;
}

void CustomerCar::OnNode(const std::vector<NodeHit>& hits) {
	for (const NodeHit& hit : hits)
		PassNode(hit);
}

void CustomerCar::PassNode(const NodeHit& hit) {
	SplineNode* node = SplineSystem::Current().FindJunction(hit.node);
	if (!node) return;
	Log::Info(Object().Name() + " Passed node " + node->Object().Name() + " connected at point " +
	          std::to_string(hit.pointIndex));
	SplineFollower* follower = tracer.Get();
	const int count = static_cast<int>(node->connections.size());
	if (!follower || count < 2) return;
	const int from = CarSystem::CurrentConnection(*node, *follower, hit.pointIndex);
	const CarPark* spot = carPark.Get();
	// A car without a spot has no road to look for, so `to` stays -1 and it passes the junction on
	// its current road.
	const SplineComputer* spotRoad = spot ? spot->spotSpline.Get() : nullptr;
	int to = -1;
	for (int c = 0; c < count && spotRoad; ++c)
		if (node->connections[static_cast<size_t>(c)].spline.Get() == spotRoad) {
			to = c;
			break;
		}
	if (to < 0) return;
	// A leaving car heads for joint 0, so the road to leave by has to be listed first.
	// ExitParkArea set a negative speed; it becomes positive again before the switch.
	if (atPark) {
		MoveCar(1.0f);
		to = 0;
	}
	// Already on the target joint, so take the next one, wrapping round: with 3 joints, 2 goes to
	// 0 and 0 goes to 1.
	if (to == from) to = from == count - 1 ? 0 : from + 1;
	CarSystem::SwitchSpline(*follower, node->connections[static_cast<size_t>(from)],
	                        node->connections[static_cast<size_t>(to)]);
}

void CustomerCar::OnEndReached(SplineComputer& road) {
	// Spot roads have ends too; only the end of the main road finishes the trip.
	if (&road != mainSpline.Get()) return;
	const Handle<SceneObject> self = Object().GetHandle();
	Tw::DOScale(GetTransform(), 0.0f, ShrinkSeconds).SetEase(Tw::Ease::InBack).OnComplete([self] {
		if (SceneObject* car = self.Get()) Destroy(*car, RemoveSeconds);
	});
}
