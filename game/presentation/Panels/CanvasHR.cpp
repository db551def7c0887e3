/*
 * Keeps one tab and its sub-panel selected by key. OnEnable selects the first tab from both sides,
 * since the tab reports back only if its own canvasHR handle is set.
 */
#include "game/presentation/Panels/CanvasHR.h"

#include "engine/core/SceneObject.h"
#include "game/presentation/Panels/ButtonHR.h"
#include "game/presentation/Panels/PanelSlide.h"

using namespace Engine;

void CanvasHR::OnEnable() {
	PanelSlide::In(upgradePanel.Get());
	ButtonHR* first = buttonHRs.empty() ? nullptr : buttonHRs.front().Get();
	if (!first) return;
	OnSelect(first->key);
	first->OnSelect();
}

void CanvasHR::Exit() {
	PanelSlide::Out(upgradePanel.Get(), GetObject());
}

void CanvasHR::OnSelect(const std::string& key) {
	// Tabs sharing the selected key are all left alone.
	for (const auto& handle : buttonHRs)
		if (ButtonHR* tab = handle.Get(); tab && tab->key != key) tab->OnDeselect();
	for (const auto& handle : upgradePanels)
		if (SceneObject* panel = handle.Get()) panel->SetActive(panel->Name() == key);
}
