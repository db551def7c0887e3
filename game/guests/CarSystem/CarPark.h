#pragma once
// One parking spot: its own road leaving the car park's lane at a junction, reserved by one car at
// a time, and the clutter that stands on it until the spot is opened.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/spline/SplineComputer.h"

class CarPark : public Engine::Component {
public:
	static constexpr float ClutterShrinkSeconds = 0.5f;

	// Inspector, in the scene's order.
	bool isLock = true;
	Engine::Handle<Engine::Spl::SplineComputer> spotSpline;
	bool isOccupied = false;                                    // reserved by a car
	std::vector<Engine::Handle<Engine::SceneObject>> dirtProps; // share one parent object

	bool IsOccupied() const { return isOccupied; }
	void SetOccupied(bool occupied) { isOccupied = occupied; }
	// Clears the clutter: each prop shrinks away, then their parent is hidden.
	void OpenCarPark();
};
