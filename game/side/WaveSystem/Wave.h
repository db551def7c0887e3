#pragma once
// The waves a spawner plays: each releases copies of its templates, one every `spawnRate` seconds,
// after a pause for every wave but the first.

#include <vector>

#include "engine/core/Scene.h"

namespace TamrokGame::Spawner {

struct Spawnable {
	Engine::Prefab templ;
	int count = 0;
};

struct Wave {
	float spawnRate = 1.0f;          // seconds between two releases
	float delayBetweenWaves = 10.0f; // unscaled seconds before this wave releases; not the first's
	std::vector<Spawnable> spawnables;

	int EnemyCount() const {
		int n = 0;
		for (const Spawnable& s : spawnables)
			n += s.count;
		return n;
	}
};

struct Level {
	std::vector<Wave> waves;
};

} // namespace TamrokGame::Spawner
