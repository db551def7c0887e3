#include "game/progression/CanvasUpgrade.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void CanvasUpgrade::OnEnable() {
	EventManager::StartListening(OnMoveEvent, *this, &CanvasUpgrade::OnMove);
	EventManager::StartListening(OnStopEvent, *this, &CanvasUpgrade::OnStop);
}

void CanvasUpgrade::OnDisable() {
	EventManager::StopListening(OnMoveEvent, *this, &CanvasUpgrade::OnMove);
	EventManager::StopListening(OnStopEvent, *this, &CanvasUpgrade::OnStop);
}

// A quick start-stop-start turns the row round where it is instead of stacking two slides.
void CanvasUpgrade::Slide(float height) {
	Engine::Transform* row = buttonParents.Get();
	if (!row) return;
	Engine::Tw::Kill(*row);
	Engine::Tw::DOMoveY(*row, height, SlideSeconds);
}
