#pragma once
// A sound emitter on an object: one main voice (Play/Stop, optionally looped) plus any number of
// overlapping one-shots. Enabling it with playOnAwake plays its clip (looped if `loop`); disabling
// or destroying it silences every voice it has. Stop ends only the main voice: one-shots play out.
// `mute` silences both kinds without stopping them, so unmuting mid-clip is heard at once. Voices
// run on unscaled time: pausing the game (time scale 0) does not hold a sound.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
	std::shared_ptr<AudioClip> clip; // the main voice's clip; null plays nothing
	float volume = 1.0f;             // 0..1, read every frame
	float pitch = 1.0f;              // playback rate, > 0; fixed for a voice when it starts
	bool mute = false;               // read every frame
	bool loop = false;               // read when the main voice starts
	bool playOnAwake = true;

	// Starts (or restarts) the main voice with `clip`. Refused with a warning while the source is
	// not active and enabled.
	void Play();
	void Stop();
	bool IsPlaying() const; // the main voice only; one-shots are fire-and-forget
	// Plays `oneShot` once at volume × volumeScale alongside whatever already plays. A null clip
	// does nothing.
	void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

protected:
	void OnEnable() override;
	void OnDisable() override;
};

} // namespace Engine
