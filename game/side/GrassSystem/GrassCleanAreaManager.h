#pragma once
// Places grass patches on free spawn spots over time, once the site has a car park: every
// `createRate` seconds after StartCreating, at most `maxCleanArea` alive at once. Also plays the
// mower's loop while blades are being cut.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/world/PlayerSeams.h"

class GrassCleanAreaManager : public TamrokGame::Singleton::SingletonBehaviour<GrassCleanAreaManager>,
                              public IMowerSound {
public:
	static constexpr float GrowSeconds = 0.5f;

	// Inspector, in the scene's order.
	std::vector<Engine::Handle<Engine::Transform>> cleanAreaPresets;      // each carries a CleanPreset
	std::vector<Engine::Handle<Engine::Transform>> cleanAreaPresetsPart2; // joined on AddListNewAreas
	int maxCleanArea = 5;
	int currentCleanArea = 0;                        // spawned patches alive now
	std::vector<Engine::Prefab> cleanAreaTemplates;  // each root carries a GrassPreset
	float createRate = 30.0f;                        // seconds, > 0
	Engine::Handle<Engine::AudioSource> audioSource; // taken from this object at the first frame

	void StartCreating(); // "CreateCleanArea" after createRate, then every createRate
	void CreateCleanArea();
	void AddListNewAreas();
	void PlaySound() override; // unless already playing
	void StopSound() override;
	void SoundChanged(int state); // 0 mutes, otherwise unmutes

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("CreateCleanArea", &GrassCleanAreaManager::CreateCleanArea))

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Transform* RandomFreeSpot() const;
};
