#pragma once
// The real audio backend on SDL_mixer. The device opens on the first voice, not at start, so a
// game that never makes a sound never touches the audio driver. Clips become mixer chunks on first
// use (one per clip and pitch, resampled, since the mixer has no rate control) and stay cached
// until the backend goes.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

class MixerAudio : public AudioBackend {
public:
	MixerAudio() = default;
	~MixerAudio() override;
	MixerAudio(const MixerAudio&) = delete;
	MixerAudio& operator=(const MixerAudio&) = delete;

	bool Start(const AudioVoice& voice) override;
	void Stop(const AudioVoice& voice) override;
	void SetLevel(const AudioVoice& voice) override;
	void Ended(const AudioVoice& voice) override;

	// Why the device did not open ("" while it has not been tried or it opened).
	const std::string& OpenError() const { return openError; }

private:
	static constexpr int Channels = 32; // voices at once; doubled when full

	bool Open();
	Mix_Chunk* ChunkFor(const AudioVoice& voice);
	int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);

	struct Playing {
		int channel;
		Mix_Chunk* chunk;
	};

	bool opened = false;
	bool failed = false;
	bool subsystemUp = false; // SDL's audio layer, kept up from the first try on
	std::string openError;
	int channelCount = Channels;
	std::map<std::pair<uint64_t, int>, Mix_Chunk*> chunks; // (clip id, pitch in thousandths)
	std::map<uint64_t, Playing> playing;                   // by voice id
};

} // namespace Engine
