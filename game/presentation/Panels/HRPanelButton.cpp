/*
 * Awake finds the tab before OnEnable sets its lock; a needed object that is unset, destroyed or
 * inactive leaves the tab locked.
 */
#include "game/presentation/Panels/HRPanelButton.h"

#include "engine/core/SceneObject.h"
#include "game/presentation/Panels/ButtonHR.h"

void HRPanelButton::Awake() {
	if (auto* tab = GetComponent<ButtonHR>()) buttonHR = HandleOf(*tab);
}

void HRPanelButton::OnEnable() {
	ButtonHR* tab = buttonHR.Get();
	if (!tab) return;
	const Engine::SceneObject* needed = objectToCheck.Get();
	if (needed && needed->ActiveSelf())
		tab->Unlock();
	else
		tab->Lock();
}
