/*
 * Turns each start or stop command into an event appended to one growing list, which EventsInFrame
 * filters by frame number, keeping the order of the commands.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/core/Runtime.h"

namespace Engine {

bool RecordingAudio::Start(const AudioVoice& voice) {
	Record(voice, voice.oneShot ? AudioEventKind::OneShot : AudioEventKind::Play);
	return true;
}

void RecordingAudio::Stop(const AudioVoice& voice) {
	Record(voice, AudioEventKind::Stop);
}

std::vector<AudioEvent> RecordingAudio::EventsInFrame(uint64_t frame) const {
	std::vector<AudioEvent> out;
	for (const AudioEvent& e : events)
		if (e.frame == frame) out.push_back(e);
	return out;
}

void RecordingAudio::Record(const AudioVoice& voice, AudioEventKind kind) {
	// Without a current runtime the event is stamped frame 0; voice.clip must be set, since its
	// name is read.
	const Runtime* rt = Runtime::TryCurrent();
	events.push_back({rt ? rt->FrameCount() : 0, voice.source, voice.sourceName, voice.clip->Name(), kind,
	                  voice.muted, voice.loop, voice.volume});
}

} // namespace Engine
