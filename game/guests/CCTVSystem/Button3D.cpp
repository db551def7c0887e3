/*
 * Moves the button down and back by tweens that both aim from the rest position stored at start,
 * so a push during another press still aims to end there.
 */
#include "game/guests/CCTVSystem/Button3D.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"

using namespace Engine;

void Button3D::Start() {
	initialPosition = GetTransform().Position();
}

void Button3D::Push() {
	if (!pushable) return;
	Log::Info("Button Pushed");
	Transform& t = GetTransform();
	Tw::NewSequence()
	    .Append(Tw::DOMove(t, initialPosition - t.Up() * pushDistance, PressSeconds))
	    .Append(Tw::DOMove(t, initialPosition, PressSeconds))
	    .SetTarget(AnyHandle(HandleOf(t)));
}
