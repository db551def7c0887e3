/*
 * Scrolls the backdrop from the clock every frame, and opens or closes the panel and button with
 * paired tweens.
 */
#include "game/presentation/LevelEnd/CanvasLevelEnd.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

void CanvasLevelEnd::Update(float /*deltaTime*/) {
	auto* raw = image.Get();
	if (!raw) return;
	float t = Engine::Time::TimeSinceStart();
	// The offset is computed afresh, not accumulated: at 4 s and speed 0.5 it is (-1, 2).
	raw->uvRect = {t * scrollSpeed * -0.5f, t * scrollSpeed, 1, 1};
}

void CanvasLevelEnd::Open() {
	if (auto* p = panel.Get()) Engine::Tw::DOScaleY(*p, 1.0f, OpenSeconds);
	if (auto* b = button.Get()) Engine::Tw::DOMoveY(*b, 400.0f, OpenSeconds);
}

void CanvasLevelEnd::Close() {
	if (auto* p = panel.Get()) Engine::Tw::DOScaleY(*p, 0.0f, OpenSeconds);
	if (auto* b = button.Get()) Engine::Tw::DOMoveY(*b, -1000.0f, OpenSeconds);
}
