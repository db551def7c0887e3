#pragma once
// Keeps a vehicle from driving into the car ahead: each frame it looks 5 m along its forward
// direction and stands while the first thing it sees is a car, driving on the frame it is not.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/spline/SplineFollower.h"

class CarStop : public Engine::Component {
public:
	static constexpr std::string_view CarTag = "Car";
	static constexpr float LookDistance = 5.0f;

	Engine::Handle<Engine::Spl::SplineFollower> follower; // taken at the first frame
	bool isHitting = false;

protected:
	void Start() override;
	void Update(float deltaTime) override;

private:
	bool SeesCar() const;
};
