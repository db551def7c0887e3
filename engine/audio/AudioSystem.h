#pragma once
// The runtime's sound: every playing voice and the backend that sounds them. Headless runtimes
// record (RecordingAudio); real ones use SDL_mixer and, if no sound device opens, warn once and
// record instead, so a machine without audio still runs the game. Voices are timed here on
// unscaled time, so IsPlaying reads the same with either backend.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Runtime.h"

namespace Engine {

class AudioSystem : public RuntimeSystem {
public:
	AudioSystem();
	static AudioSystem& Current(); // of the current runtime

	// Used by AudioSource; the source must be alive.
	void Play(AudioSource& source); // replaces the main voice
	void PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale);
	void Stop(AudioSource& source); // the main voice only
	void StopAll(AudioSource& source);
	bool IsPlaying(const AudioSource& source) const;

	// Voices still sounding (muted ones included), in start order.
	const std::vector<AudioVoice>& Voices() const { return voices; }
	// The recorder while recording (headless, or after the device failed); null while mixing.
	RecordingAudio* Recording() { return recording; }

	// Ends voices whose time has passed and follows volume and mute changes, after every LateUpdate.
	void LateUpdate(float dt) override;

private:
	void Start(AudioSource& source, AudioVoice voice);
	void FallBackToRecording(const std::string& reason);
	void StopWhere(const AudioSource& source, bool includeOneShots);
	double Now() const;

	std::unique_ptr<AudioBackend> backend;
	RecordingAudio* recording = nullptr;        // backend, when it is the recorder
	std::unique_ptr<AudioBackend> failedDevice; // the mixer that found no device, closed at teardown
	std::vector<AudioVoice> voices;
	uint64_t nextVoiceId = 1;
};

} // namespace Engine
