/*
 * Start records the settled pose, which Settle later returns to, so it has to run before either
 * move. Both moves tween position and rotation together over the same duration.
 */
#include "game/presentation/Rig/TransformController.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

void TransformController::Start() {
	const Transform& t = GetTransform();
	settledLocalEulerAngle = t.LocalEulerAngles();
	settledLocalPosition = t.LocalPosition();
	// Zero counts as not authored, so an unsettled position of exactly (0, 0, 0) cannot be chosen.
	if (unSettledLocalPosition == Vec3::Zero()) unSettledLocalPosition = t.LocalPosition();
}

void TransformController::Settle() {
	MoveTo(settledLocalPosition, settledLocalEulerAngle);
}

void TransformController::UnSettle() {
	MoveTo(unSettledLocalPosition, unSettledLocalEulerAngle);
}

void TransformController::MoveTo(Vec3 position, Vec3 euler) {
	Transform& t = GetTransform();
	Tw::DOLocalRotate(t, euler, duration);
	Tw::DOLocalMove(t, position, duration);
}
