/*
 * Scales are taken from the size saved in Start, not the current one, so repeated calls do not
 * compound: with 2 saved, Scale(0.5) ends at 1 however often it is called.
 */
#include "game/presentation/Motion/ObjectScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

void ObjectScaler::Start() {
	initialScale = GetTransform().LocalScale();
}

void ObjectScaler::Scale(float scale, float duration) {
	Engine::Tw::DOScale(GetTransform(), initialScale * scale, duration);
}

void ObjectScaler::ResetScale(float duration) {
	Engine::Tw::DOScale(GetTransform(), initialScale, duration);
}
