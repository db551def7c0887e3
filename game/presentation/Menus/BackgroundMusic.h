#pragma once
// The music player: plays its source's loop from the first frame and follows the "Music" setting
// ("OnMusicChanged": 0 mutes, anything else unmutes). Muting keeps the loop running silently, so
// turning music back on resumes where it is.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BackgroundMusic : public Engine::Component {
public:
	static constexpr std::string_view MusicKey = "Music";

	Engine::Handle<Engine::AudioSource> audioSource;

	void MusicChanged(int state);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
};
