#pragma once
// A car horn: one honk, or a honk repeated every few seconds until stopped; muted with the
// game's sound switch.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Horn : public Engine::Component {
public:
	static constexpr float FirstHonkSeconds = 0.1f;

	Engine::Handle<Engine::AudioSource> audioSource; // inspector

	void PlaySound();
	void PlayContineusly(float secondDelay);
	void StopSound();
	void SoundChanged(int state); // 0 mutes, otherwise unmutes

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("PlaySound", &Horn::PlaySound))

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
};
