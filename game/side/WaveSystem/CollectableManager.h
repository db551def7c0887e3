#pragma once
// The kinds still to gather in a stage. Gathering the last announces the stage cleared at once
// ("OnStageCleared") and, 1.5 s later, "OnTimerFinished", which stops the stage's countdown.

#include <string_view>
#include <vector>

#include "game/framework/Singleton/SingletonBehaviour.h"

class ResourceSO;

class CollectableManager : public TamrokGame::Singleton::SingletonBehaviour<CollectableManager> {
public:
	static constexpr std::string_view OnStageCleared = "OnStageCleared";
	static constexpr std::string_view OnTimerFinished = "OnTimerFinished";
	static constexpr float TimerStopDelay = 1.5f;

	std::vector<const ResourceSO*> collectables;

	void AddCollectable(const ResourceSO& kind);
	void RemoveCollectable(const ResourceSO& kind);
	void RemoveAllCollectables() { collectables.clear(); }
};
