/*
 * Starts the move, turn and rig weight tweens together with one duration, so they end in step; the
 * rig is optional.
 */
#include "game/devtools/Capture/LerpLayout.h"

#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"

void LerpLayout::LerpToA() {
	Engine::Transform* t = target.Get();
	Engine::Transform* a = pointA.Get();
	if (!t || !a) return;
	// A's local position is used as it is, so the target meets A only if their parent spaces
	// match.
	Engine::Tw::DOLocalMove(*t, a->LocalPosition(), Time);
	Engine::Tw::DOLocalRotate(*t, {0, 0, 0}, Time);
	if (auto* r = rig.Get()) ExtensionMethods::DOWeight(*r, 1, Time);
}

void LerpLayout::LerpToB() {
	Engine::Transform* t = target.Get();
	if (!t) return;
	Engine::Tw::DOLocalMove(*t, {0, 0, 0}, Time);
	Engine::Tw::DOLocalRotate(*t, {-90, 0, 0}, Time);
	if (auto* r = rig.Get()) ExtensionMethods::DOWeight(*r, 0, Time);
}
