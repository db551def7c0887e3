#pragma once
// Spawns dirt spots on free preset places over time, once a car park exists: every `createRate`
// seconds after StartCreating, at most `maxCleanArea` lying at once. A spot's cleaning (bound to
// CleanableObject::OnClean) frees its place and lowers the live count. Also owns the cleaning sound.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class CleanAreaManager : public TamrokGame::Singleton::SingletonBehaviour<CleanAreaManager> {
public:
	static constexpr float SpotGrowSeconds = 0.5f;

	// Inspector, in the scene's order.
	std::vector<Engine::Handle<Engine::Transform>> cleanAreaPresets;      // each carries a CleanPreset
	std::vector<Engine::Handle<Engine::Transform>> cleanAreaPresetsPart2; // opened later
	int maxCleanArea = 5;
	int currentCleanArea = 0; // spots lying now
	std::vector<Engine::Prefab> cleanAreaTemplates;
	float createRate = 30.0f;                        // seconds, > 0
	Engine::Handle<Engine::AudioSource> audioSource; // taken from this object at the first frame

	void StartCreating(); // "CreateCleanArea" after createRate, then every createRate
	void CreateCleanArea();
	Engine::Transform* GetRandomCleanAreaPresets() const; // a free place, null when none
	void AddListNewAreas();
	void PlaySound();
	void StopSound();
	void SoundChanged(int state); // 0 mutes, 1 unmutes

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("CreateCleanArea", &CleanAreaManager::CreateCleanArea))

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	static bool HasCarPark();
};
