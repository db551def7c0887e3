#include "game/progression/CanvasUpgrade.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void CanvasUpgrade::OnEnable() {
	// The panel opens with its row in place: a walk that slid it away before the panel last closed
	// (stepping off the upgrade pad) is over, and no "OnStop" came while it was closed.
	if (Engine::Transform* row = buttonParents.Get()) {
		Engine::Tw::Kill(*row);
		const Engine::Vec3 p = row->Position();
		row->SetPosition({p.x, 0.0f, p.z});
	}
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
