#pragma once
// The headless audio backend: plays nothing and keeps every command with its frame, so tests can
// read what a frame would have sounded like. Also the fallback when no sound device opens.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

enum class AudioEventKind { Play = 0, OneShot = 1, Stop = 2 };

struct AudioEvent {
	uint64_t frame = 0; // Runtime::FrameCount() at the command; 0 before the first frame
	Handle<AudioSource> source;
	std::string sourceName;
	std::string clip; // the clip's name
	AudioEventKind kind = AudioEventKind::Play;
	bool muted = false; // the source's mute at the command
	bool loop = false;
	float volume = 1.0f;
};

class RecordingAudio : public AudioBackend {
public:
	bool Start(const AudioVoice& voice) override;
	void Stop(const AudioVoice& voice) override;

	const std::vector<AudioEvent>& Events() const { return events; }
	std::vector<AudioEvent> EventsInFrame(uint64_t frame) const;
	void Clear() { events.clear(); }

private:
	void Record(const AudioVoice& voice, AudioEventKind kind);
	std::vector<AudioEvent> events;
};

} // namespace Engine
