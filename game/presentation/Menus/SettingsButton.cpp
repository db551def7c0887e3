/*
 * Keeps knob, track colour and stored setting together by sending every change, the initial one
 * included, through Switch.
 */
#include "game/presentation/Menus/SettingsButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/SettingsManager.h"

void SettingsButton::Start() {
	SettingsManager& manager = SettingsManager::Instance();
	_settingsManager = Engine::HandleOf(manager);
	// Only 1 counts as on; any other stored value shows as off, and SetState then writes it back
	// as off.
	buttonState = manager.GetState(key) == 1;
	SetState();
}

void SettingsButton::SetState() {
	buttonState ? ButtonActive() : ButtonClose();
}

// Switch updates buttonState, so the next call goes the other way.
void SettingsButton::ChangeButtonState() {
	buttonState ? ButtonClose() : ButtonActive();
}

void SettingsButton::Switch(bool on) {
	if (auto* knob = toggle.Get()) {
		Engine::Transform& t = knob->GetTransform();
		Engine::Tw::Kill(t); // a quick double tap ends where the last tap points
		Engine::Tw::DOLocalMoveX(t, on ? maxCirclePos : minCirclePos, SlideSeconds);
	}
	if (auto* track = toggleBg.Get()) track->color = on ? activeColor : deActiveColor;
	buttonState = on;
	if (auto* manager = _settingsManager.Get()) manager->SetState(key, on);
}
