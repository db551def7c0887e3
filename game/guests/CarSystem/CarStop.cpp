#include "game/guests/CarSystem/CarStop.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using namespace Engine;

void CarStop::Start() {
	if (auto* own = GetComponent<Spl::SplineFollower>()) follower = HandleOf(*own);
}

void CarStop::Update(float) {
	isHitting = SeesCar();
	if (auto* f = follower.Get()) f->SetEnabled(!isHitting);
}

// The vehicle's own shapes and zones are not what it looks for; the first other solid shape is.
bool CarStop::SeesCar() const {
	const Transform& self = GetTransform();
	const std::optional<RaycastHit> hit = Physics::RaycastPast(
	    self, self.Position(), self.Forward(), LookDistance, Physics::AllLayers, QueryTriggers::Ignore);
	return hit && hit->collider && hit->collider->CompareTag(CarTag);
}
