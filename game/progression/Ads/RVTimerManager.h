#pragma once
// Shows the running reward countdowns in the HUD's timer container, shortest full duration first
// (equal durations in the order they started), and forgets each one when it ends.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class RVTimer;
class RVTimerSO;

class RVTimerManager : public TamrokGame::Singleton::SingletonBehaviour<RVTimerManager> {
public:
	// Inspector, in the scene's order.
	Engine::Prefab rvTimerTemplate; // its root carries an RVTimer
	Engine::Handle<Engine::Transform> timerParent;
	std::vector<Engine::Handle<RVTimer>> rvTimers; // the running widgets, in display order
	float rowHeight = 0.0f; // > 0: the widgets are stacked down the container this far apart

	// A countdown for the reward: `overrideTime` above 0 replaces the asset's time (a worker that
	// resumes passes what it has left). An endless reward shows none. Null when nothing was made.
	RVTimer* StartTimer(const RVTimerSO& rvTimerSO, float overrideTime);
	void OnTimerEnd(RVTimer& rvTimer);

private:
	void Stack() const;
};
