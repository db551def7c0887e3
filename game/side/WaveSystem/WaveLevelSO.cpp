/*
 * Reads a level of waves from its asset and turns it into the form the spawner plays. The records
 * hold templates by name only; ToLevel later resolves them through the caller's lookup and copies
 * timings and counts across.
 */
#include "game/side/WaveSystem/WaveLevelSO.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"

void SpawnableRecord::Read(Engine::AssetReader& reader) {
	reader.Field("template", templateName);
	reader.Field("count", count);
}

void WaveRecord::Read(Engine::AssetReader& reader) {
	reader.Field("spawnRate", spawnRate);
	reader.Field("delayBetweenWaves", delayBetweenWaves);
	reader.Field("spawnables", spawnables);
}

void WaveLevelSO::Read(Engine::AssetReader& reader) {
	reader.Field("waves", waves);
}

TamrokGame::Spawner::Level
WaveLevelSO::ToLevel(const std::function<Engine::Prefab(std::string_view)>& templates) const {
	TamrokGame::Spawner::Level level;
	for (const WaveRecord& record : waves) {
		TamrokGame::Spawner::Wave wave;
		wave.spawnRate = record.spawnRate;
		wave.delayBetweenWaves = record.delayBetweenWaves;
		// The lookup runs once per record, not once per copy; the count stays a number until the
		// spawner expands it.
		for (const SpawnableRecord& s : record.spawnables)
			wave.spawnables.push_back({templates(s.templateName), s.count});
		level.waves.push_back(std::move(wave));
	}
	return level;
}

void RegisterWaveAssets(Engine::AssetSystem& assets) {
	assets.Register<WaveLevelSO>("waves");
}
