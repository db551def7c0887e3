/*
 * Redraws a row of level bars and a label from the level of the button's upgrade. Each redraw sets
 * or resets every bar that still exists, so the result does not depend on what was lit before.
 */
#include "game/progression/UpgradeGraphics.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/progression/UpgradeButton.h"

using TamrokGame::EventSystem::EventManager;

bool UpgradeGraphics::IsLit(int index, int count, int level) {
	if (count <= 0 || level < 1) return false;
	// With 5 bars, level 5 gives 4 and lights bars 0 to 4; level 6 gives 5 % 5 = 0 and lights bar
	// 0 alone.
	return index <= (level - 1) % count;
}

void UpgradeGraphics::RenderBars() {
	UpgradeButton* b = upgradeButton.Get();
	// The upgrade is read through the button each time, because the button replaces its pointer in
	// its own Start.
	if (!b || !b->upgrade) return;
	int level = b->upgrade->level;
	int count = static_cast<int>(levelBars.size());
	for (int i = 0; i < count; ++i)
		if (LevelBar* bar = levelBars[static_cast<size_t>(i)].Get())
			IsLit(i, count, level) ? bar->ChangeColor() : bar->ResetColor();
	if (auto* text = levelDisplay.Get()) text->SetText("Level " + std::to_string(level));
}

// Any upgrade redraws: a skill level can raise this row's upgrade without naming it.
void UpgradeGraphics::OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& /*upgrade*/) {
	RenderBars();
}

void UpgradeGraphics::ResetAllColor() {
	for (const auto& h : levelBars)
		if (LevelBar* bar = h.Get()) bar->ResetColor();
}

void UpgradeGraphics::OnEnable() {
	EventManager::StartListening(OnUpgradeEvent, *this, &UpgradeGraphics::OnUpgrade);
}

void UpgradeGraphics::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &UpgradeGraphics::OnUpgrade);
}
