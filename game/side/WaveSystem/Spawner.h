#pragma once
// Plays a level of waves: each wave's releases come one by one, in a shuffled order, at random
// points on the segment between the two spawn points; deaths reported on the bus ("OnEnemyDied")
// end a wave once all of it is out and dead, and the next starts after its pause. After the last,
// "OnGameFinished" and the spawner stops. Without both spawn points it says so and goes.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/side/WaveSystem/Wave.h"

namespace Engine {
class Transform;
}

namespace TamrokGame::Spawner {

class Spawner : public Engine::Component {
public:
	static constexpr std::string_view MissingPointsLine = "Spawn Point'ler eksik.";
	static constexpr std::string_view OnEnemyDied = "OnEnemyDied";
	static constexpr std::string_view OnDeadCount = "OnDeadCount";
	static constexpr std::string_view OnWaveStarted = "OnWaveStarted";
	static constexpr std::string_view OnGameFinished = "OnGameFinished";

	Engine::Handle<Engine::Transform> spawnPoint1, spawnPoint2;
	Level level;
	float elapsedTime = 0.0f;
	std::vector<Engine::Prefab> spawnList; // the current wave's releases still to come
	int activeWave = 0;
	bool isReady = false;
	int deadCount = 0;

	void EnemyDied();

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void FixedUpdate(float stepTime) override;

private:
	void PrepareWave();
	const Wave* CurrentWave() const;
};

} // namespace TamrokGame::Spawner
