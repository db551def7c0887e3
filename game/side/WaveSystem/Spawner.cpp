/*
 * Two inputs drive the waves: physics steps release spawnList one template at a time, and death
 * events count toward the wave's end. Both look up the wave through activeWave. isReady holds
 * releases back until Start has found both points, and again during the pause between waves.
 * Listening follows enable and disable.
 */
#include "game/side/WaveSystem/Spawner.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/ExtensionMethods.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

namespace TamrokGame::Spawner {

void Spawner::Start() {
	if (!spawnPoint1.Get() || !spawnPoint2.Get()) {
		Log::Warning(MissingPointsLine);
		Destroy(*this);
		return;
	}
	PrepareWave();
	isReady = true;
}

void Spawner::OnEnable() {
	EventManager::StartListening(OnEnemyDied, *this, &Spawner::EnemyDied);
}

void Spawner::OnDisable() {
	EventManager::StopListening(OnEnemyDied, *this, &Spawner::EnemyDied);
}

const Wave* Spawner::CurrentWave() const {
	// Null past the last wave is how EnemyDied detects the end of the level.
	if (activeWave < 0 || static_cast<size_t>(activeWave) >= level.waves.size()) return nullptr;
	return &level.waves[static_cast<size_t>(activeWave)];
}

// Expands each count into single entries before shuffling: counts of 2 and 3 give five releases in
// mixed order.
void Spawner::PrepareWave() {
	spawnList.clear();
	if (const Wave* wave = CurrentWave())
		for (const Spawnable& s : wave->spawnables)
			for (int i = 0; i < s.count; ++i)
				spawnList.push_back(s.templ);
	ExtensionMethods::Shuffle(spawnList);
}

void Spawner::FixedUpdate(float stepTime) {
	const Wave* wave = CurrentWave();
	if (!isReady || spawnList.empty() || !wave) return;
	elapsedTime += stepTime;
	if (elapsedTime < wave->spawnRate) return;
	Prefab next = spawnList.front();
	spawnList.erase(spawnList.begin());
	Transform* a = spawnPoint1.Get();
	Transform* b = spawnPoint2.Get();
	if (next.IsValid() && a && b) {
		const float t = Random::Range(0.0f, 1.0f);
		// Linear between the points: t = 0 is the first, 0.25 a quarter of the way to the second.
		const Vec3 at = a->Position() + (b->Position() - a->Position()) * t;
		Instantiate(next, at, Quat::Identity());
	}
	elapsedTime = 0.0f;
}

void Spawner::EnemyDied() {
	const Wave* wave = CurrentWave();
	if (!wave) return;
	deadCount += 1;
	const int enemies = wave->EnemyCount();
	// Sends the dead share of the wave: 3 of 12 gives 0.25. A wave without enemies sends infinity
	// instead of dividing by zero.
	EventManager::TriggerEvent(OnDeadCount, enemies > 0
	                                            ? static_cast<float>(deadCount) / static_cast<float>(enemies)
	                                            : std::numeric_limits<float>::infinity());
	// Deaths arrive from the bus whoever reports them, so a full count alone does not prove that
	// everything has been released.
	if (deadCount < enemies || !spawnList.empty()) return;
	// Cleared before the next list is filled, so FixedUpdate releases nothing from it during the
	// pause.
	isReady = false;
	deadCount = 0;
	activeWave += 1;
	if (const Wave* nextWave = CurrentWave()) {
		PrepareWave();
		// Listeners get a number counted from 1: when index 1 begins, they receive 2.
		EventManager::TriggerEvent(OnWaveStarted, activeWave + 1);
		Handle<Spawner> self = HandleOf(*this);
		// Linked, so the pause dies with the spawner.
		Tw::DelayedCall(
		    nextWave->delayBetweenWaves,
		    [self] {
			    if (Spawner* s = self.Get()) s->isReady = true;
		    },
		    true)
		    .SetLink(Object());
		return;
	}
	EventManager::TriggerEvent(OnGameFinished);
	isReady = false;
	SetEnabled(false);
}

} // namespace TamrokGame::Spawner
