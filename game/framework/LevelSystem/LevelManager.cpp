/*
 * Turns a saved level number into a build scene and loads it. A scan of the build list at awake
 * finds which special scenes exist, and the later level counts and index sums rest on those flags,
 * so it has to run before a level is opened. The level number itself lives in SaveData and is
 * written before the load, so code in the new scene reads the right one. Listeners bound while the
 * component is enabled time each scene, and a selector component picks the scene to enter first.
 */
#include "game/framework/LevelSystem/LevelManager.h"

#include "engine/tween/Tweens.h"
#include "engine/util/Culture.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame::LevelSystem {

using EventSystem::EventManager;

namespace {
Engine::Runtime& Rt() {
	return Engine::Runtime::Current();
}

// The game started flag lives as long as the process would: one per runtime here.
struct GameStarted : Engine::RuntimeSystem {
	bool started = false;
};
} // namespace

int LevelManager::CurrentLevel() {
	return SaveData::CurrentLevel();
}
void LevelManager::SetCurrentLevel(int level) {
	SaveData::SetCurrentLevel(level);
}

bool LevelManager::CheckSceneAtIndex(int index, std::string_view name) {
	const Engine::SceneEntry* entry = Rt().BuildEntry(index);
	return entry && entry->name == name;
}

void LevelManager::ChildAwake() {
	for (int i = 0; i < Rt().SceneCount(); ++i) {
		if (CheckSceneAtIndex(i, SplashSceneName)) hasSplashScreen = true;
		if (CheckSceneAtIndex(i, SelectorSceneName)) {
			hasLevelSelector = true;
			selectorIndex = i;
		}
		if (CheckSceneAtIndex(i, TutorialSceneName)) {
			hasTutorial = true;
			tutorialIndex = i;
		}
	}
	startingLevel = CurrentLevel();
}

int LevelManager::LevelCount() const {
	return Rt().SceneCount() - (hasLevelSelector ? 1 : 0) - (hasSplashScreen ? 1 : 0) - (hasTutorial ? 1 : 0);
}

int LevelManager::BuildIndexOfLevel(int level) const {
	int count = LevelCount();
	if (count <= 0) return -1;
	// The second modulo keeps the result from going negative, because C++ remainders take the sign
	// of the dividend. With the splash at 0, selector at 1, tutorial at 2 and five levels at 3 to
	// 7, level 7 wraps to 6 mod 5 = 1 and opens index 1 + 2 + 1 = 4.
	int wrapped = ((level - 1) % count + count) % count;
	return wrapped + (hasLevelSelector ? selectorIndex + 1 : 0) + (hasTutorial ? 1 : 0);
}

void LevelManager::Restart() {
	if (LevelCount() == 0) return;
	Rt().LoadScene(Rt().ActiveScene().BuildIndex());
}

void LevelManager::NextLevel() {
	Engine::Tw::KillAll();
	SetCurrentLevel(CurrentLevel() + 1);
	if (LevelCount() == 0) return;
	int next = Rt().ActiveScene().BuildIndex() + 1;
	// Past the last scene, play returns to the first level while the saved number keeps growing:
	// with those eight scenes, index 8 becomes 2 + 1 = 3.
	if (next >= Rt().SceneCount()) next = (hasLevelSelector ? selectorIndex + 1 : 0) + (hasTutorial ? 1 : 0);
	Rt().LoadScene(next);
}

void LevelManager::OpenLevel(int level) {
	// Lifts the 0 saved by the tutorial, and anything below it, to level 1.
	SetCurrentLevel(level < 2 ? 1 : level);
	if (LevelCount() == 0) return;
	Rt().LoadScene(BuildIndexOfLevel(CurrentLevel()));
}

void LevelManager::OpenTutorialLevel() {
	Engine::Tw::KillAll();
	// Level 0 stands for the tutorial, so NextLevel called from there saves 1 as it moves to the
	// following scene.
	SetCurrentLevel(0);
	Rt().LoadScene(tutorialIndex);
}

void LevelManager::OpenBuildIndex(int index) {
	Engine::Tw::KillAll();
	Rt().LoadScene(index);
}

void LevelManager::OnGameFinishedHeard() {
	float seconds = static_cast<float>(Rt().ScaledTime()) - levelStartTime;
	Engine::Log::Info(std::string(CompletedLogPrefix) + Engine::FormatFloat(seconds));
}

void LevelManager::OnEnable() {
	EventManager::StartListening(OnGameFinished, *this, &LevelManager::OnGameFinishedHeard);
	EventManager::StartListening(OnGameOver, *this, &LevelManager::OnGameOverHeard);
	sceneLoadedListener =
	    Rt().sceneLoaded.AddListener(Engine::Handle<LevelManager>(this), &LevelManager::OnSceneLoaded);
}

void LevelManager::OnDisable() {
	EventManager::StopListening(OnGameFinished, *this, &LevelManager::OnGameFinishedHeard);
	EventManager::StopListening(OnGameOver, *this, &LevelManager::OnGameOverHeard);
	Rt().sceneLoaded.RemoveListener(sceneLoadedListener);
}

void LevelManager::OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode) {
	levelStartTime = static_cast<float>(Rt().ScaledTime());
}

bool GameManager::IsGameStarted() {
	return Rt().Get<GameStarted>().started;
}
void GameManager::StartGame() {
	Rt().Get<GameStarted>().started = true;
}
void GameManager::OnEnable() {
	EventManager::StartListening(OnGameStarted, *this, &GameManager::StartGame);
}
void GameManager::OnDisable() {
	EventManager::StopListening(OnGameStarted, *this, &GameManager::StartGame);
}

void LevelSelector::Awake() {
	if (SaveData::IsFirstLaunch()) SaveData::SetIsFirstLaunch(false);
	LevelManager& levels = LevelManager::Instance();
	// Without a tutorial scene in the build tutorialIndex stays -1, so this flag must be tested
	// before opening it.
	if (!SaveData::IsTutorialFinished() && levels.hasTutorial)
		levels.OpenTutorialLevel();
	else
		levels.OpenLevel(LevelManager::CurrentLevel());
}

} // namespace TamrokGame::LevelSystem
