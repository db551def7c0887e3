#pragma once
// What the audio system tells a device: voices starting, stopping early and changing level. The
// system owns the timing (voices end on its unscaled clock), so both backends agree on IsPlaying.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace Engine {

class AudioSource;

struct AudioVoice {
	uint64_t id = 0; // unique within the runtime, > 0
	Handle<AudioSource> source;
	std::string sourceName;          // the source object's name when the voice started
	std::shared_ptr<AudioClip> clip; // never null
	bool oneShot = false;
	bool loop = false;        // main voices only
	float volumeScale = 1.0f; // a one-shot's scale of the source's volume
	float volume = 1.0f;      // the source's volume × volumeScale, 0..1
	float pitch = 1.0f;       // > 0
	bool muted = false;
	double endTime = 0; // unscaled seconds; +inf while looping
};

class AudioBackend {
public:
	virtual ~AudioBackend() = default;
	// False when the device cannot play at all; the system then falls back to recording.
	virtual bool Start(const AudioVoice& voice) = 0;
	// Cut short by Stop, disabling or destroying the source (not called for voices that end).
	virtual void Stop(const AudioVoice& voice) = 0;
	// The voice's volume or mute changed.
	virtual void SetLevel(const AudioVoice& /*voice*/) {}
	// The voice ran to its end on the system's clock.
	virtual void Ended(const AudioVoice& /*voice*/) {}
};

} // namespace Engine
