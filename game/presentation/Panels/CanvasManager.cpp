/*
 * Passes the panel to PanelSlide, with this component's object as the screen to hide.
 */
#include "game/presentation/Panels/CanvasManager.h"

#include "engine/core/SceneObject.h"
#include "game/presentation/Panels/PanelSlide.h"

void CanvasManager::OnEnable() {
	PanelSlide::In(upgradePanel.Get());
}

void CanvasManager::Exit() {
	PanelSlide::Out(upgradePanel.Get(), GetObject());
}
