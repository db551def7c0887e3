/*
 * Adds a small local turn per physics step: at 90 degrees a second, a 0.02 s step turns 1.8
 * degrees.
 */
#include "game/presentation/Motion/Rotator.h"

#include "engine/core/Transform.h"

void Rotator::FixedUpdate(float stepTime) {
	Engine::Transform& t = GetTransform();
	t.SetLocalRotation(t.LocalRotation() * Engine::Quat::AngleAxis(speed * stepTime, axis));
}
