#pragma once
// Scene and level flow. The build scenes are "SplashScreen", "LevelSelector", "Tutorial", then the
// levels; every build scene not named one of the three is a level. The manager maps the saved level
// to a build index and loads the next level, a given level, the tutorial or a given index.

#include <string_view>

#include "engine/core/Runtime.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

namespace TamrokGame::LevelSystem {

class LevelManager : public Singleton::SingletonBehaviour<LevelManager> {
public:
	static constexpr std::string_view SplashSceneName = "SplashScreen";
	static constexpr std::string_view SelectorSceneName = "LevelSelector";
	static constexpr std::string_view TutorialSceneName = "Tutorial";
	static constexpr std::string_view OnGameFinished = "OnGameFinished";
	static constexpr std::string_view OnGameOver = "OnGameOver";
	static constexpr std::string_view CompletedLogPrefix = "LevelManager :: LevelCompleted : ";

	bool hasSplashScreen = false;
	bool hasLevelSelector = false;
	bool hasTutorial = false;
	int selectorIndex = 0;
	int tutorialIndex = -1;
	float levelStartTime = 0.0f; // game seconds at which the last scene finished loading
	int startingLevel = 1;       // the saved level when the manager came up

	bool HasTutorialScene() const { return hasTutorial; }
	static int CurrentLevel();
	static void SetCurrentLevel(int level);
	int LevelCount() const;
	int SessionLevelCount() const { return CurrentLevel() - startingLevel; }

	// Whether the scene at that build index has exactly that file name.
	static bool CheckSceneAtIndex(int index, std::string_view name);

	void Restart();
	void NextLevel();
	void OpenLevel(int level);
	void OpenTutorialLevel();
	void OpenBuildIndex(int index);

	// The build index level n opens: ((n - 1) mod count) + selector + tutorial.
	int BuildIndexOfLevel(int level) const;

	void OnGameFinishedHeard();
	void OnGameOverHeard() {}

protected:
	void ChildAwake() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode);
	Engine::ListenerId sceneLoadedListener = 0;
};

// Records that the game was started ("OnGameStarted"); nothing reads it.
class GameManager : public Singleton::SingletonBehaviour<GameManager> {
public:
	static constexpr std::string_view OnGameStarted = "OnGameStarted";
	static bool IsGameStarted();
	void StartGame();

protected:
	void OnEnable() override;
	void OnDisable() override;
};

// At creation: clears the first-launch flag, then opens the tutorial while it is unfinished and a
// tutorial scene exists, else the saved level.
class LevelSelector : public Engine::Component {
protected:
	void Awake() override;
};

} // namespace TamrokGame::LevelSystem
