/*
 * Ends a level once per showing: each click first takes the turn shared by the buttons on its
 * object, then updates the saved attempts and asks the level manager to move on or restart.
 */
#include "game/presentation/LevelEnd/LevelEndButtons.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"

using TamrokGame::LevelSystem::LevelManager;
using TamrokGame::UpgradeSystem::UpgradeManager;

bool LevelEndButton::Ended() const {
	// The lookup is by base type, so success and fail buttons see each other's flag.
	for (const LevelEndButton* b : Object().GetComponents<LevelEndButton>())
		if (b->used) return true;
	return false;
}

bool LevelEndButton::TakeTurn() {
	if (Ended()) return false;
	used = true;
	return true;
}

void ButtonSuccess::OnClick() {
	if (!TakeTurn()) return;
	// Read before the level manager moves on, so the review check below judges the level just
	// finished.
	int passed = SaveData::CurrentLevel();
	SaveData::SetAttemptCount(1);
	LevelManager& levels = LevelManager::Instance();
	// The practice lot is no level: finishing it opens the saved level instead of counting one.
	bool practice = levels.HasTutorialScene() &&
	                levels.tutorialIndex == Engine::Runtime::Current().ActiveScene().BuildIndex();
	practice ? levels.OpenLevel(passed) : levels.NextLevel();
	UpgradeManager::Instance().ResetUpgrades();
	if (!practice && passed == 1) OnReviewMoment.Invoke();
}

void ButtonFail::OnClick() {
	if (!TakeTurn()) return;
	SaveData::SetAttemptCount(SaveData::AttemptCount() + 1);
	if (auto* levels = LevelManager::TryInstance()) levels->Restart();
}
