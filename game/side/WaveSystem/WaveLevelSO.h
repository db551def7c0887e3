#pragma once
// A level of waves as "waves.json" stores it: templates by name, which a scene turns into its own
// object templates.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "game/side/WaveSystem/Wave.h"

namespace Engine {
class AssetSystem;
}

struct SpawnableRecord {
	std::string templateName;
	int count = 0;
	void Read(Engine::AssetReader& reader);
};

struct WaveRecord {
	float spawnRate = 1.0f;
	float delayBetweenWaves = 10.0f;
	std::vector<SpawnableRecord> spawnables;
	void Read(Engine::AssetReader& reader);
};

class WaveLevelSO : public Engine::Asset {
public:
	std::vector<WaveRecord> waves;

	void Read(Engine::AssetReader& reader) override;
	// The level with each template name looked up by `templates`.
	TamrokGame::Spawner::Level
	ToLevel(const std::function<Engine::Prefab(std::string_view)>& templates) const;
};

void RegisterWaveAssets(Engine::AssetSystem& assets);
