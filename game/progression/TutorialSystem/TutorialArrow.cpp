/*
 * Each frame turns the arrow toward the target's x and z taken at the arrow's own height.
 */
#include "game/progression/TutorialSystem/TutorialArrow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace Engine;

void TutorialArrow::SetTarget(Transform& t) {
	target = HandleOf(t);
}

void TutorialArrow::Update(float) {
	Transform* t = target.Get();
	if (!t) return;
	Transform& self = GetTransform();
	const Vec3 at = t->Position();
	const Vec3 level{at.x, self.Position().y, at.z};
	// The limit is on the squared distance, so it means 0.001 units; closer than that there is no
	// usable direction.
	if ((level - self.Position()).SqrMagnitude() < 1e-6f) return; // right above it: keep the heading
	self.LookAt(level);
}
