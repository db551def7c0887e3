#pragma once
// Plays one of a few clips at random on its object's audio source (cash, flush), optionally at a
// random pitch. Follows the "Sound" setting as it stood when the object was created, and again
// whenever "OnSoundChange" is raised.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AudioRandomizer : public Engine::Component {
public:
	static constexpr std::string_view OnSoundChange = "OnSoundChange";

	std::vector<std::shared_ptr<Engine::AudioClip>> clips;
	Engine::Handle<Engine::AudioSource> audioSource; // taken from its own object when created
	bool changePitch = false;
	Engine::Vec2 pitchRange{0.8f, 1.2f};

	void PlayRandom();
	void ToggleSound();

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
};
