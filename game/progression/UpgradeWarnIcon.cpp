/*
 * Shows or hides a mark through its canvas group's alpha, using the same cost as the skill panel,
 * so both switch at the same count. Enabling reads the current count at once, as changes made
 * while disabled were not heard.
 */
#include "game/progression/UpgradeWarnIcon.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/UpgradeSlider.h"

using TamrokGame::EventSystem::EventManager;

void UpgradeWarnIcon::OnEnable() {
	EventManager::StartListening(SaveData::OnGoldenButtonChanged, *this,
	                             &UpgradeWarnIcon::OnGoldenButtonChanged);
	OnGoldenButtonChanged(SaveData::GoldenButton());
}

void UpgradeWarnIcon::OnDisable() {
	EventManager::StopListening(SaveData::OnGoldenButtonChanged, *this,
	                            &UpgradeWarnIcon::OnGoldenButtonChanged);
}

void UpgradeWarnIcon::OnGoldenButtonChanged(int goldenButton) {
	// Alpha hides the mark without disabling this component, which would end its listening.
	if (auto* group = canvasGroup.Get()) group->SetAlpha(goldenButton < UpgradeSlider::Cost ? 0.0f : 1.0f);
}
