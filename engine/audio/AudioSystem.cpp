/*
 * Keeps the list of sounding voices and tells a backend when each starts, changes level or ends.
 * Play and PlayOneShot fill in a voice and share Start, which fixes its end time from the unscaled
 * clock. LateUpdate then removes finished voices and passes on volume and mute changes. The list,
 * not the device, decides what is playing, so a recording backend gives the same answers as a real
 * one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Assert.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {
// Start divides by the pitch, so a pitch of 0 or below is raised to this to keep the end time
// finite and not in the past.
constexpr float MinPitch = 0.01f;

float EffectiveVolume(const AudioSource& source, float scale) {
	// A source at 0.8 with a scale of 2 gives 1.6, which is held at 1.
	return std::clamp(source.volume * scale, 0.0f, 1.0f);
}
} // namespace

AudioSystem::AudioSystem() {
	order = 100; // after gameplay systems: it only follows what the frame decided
	if (Runtime::Current().Options().backend == Backend::Real) {
		backend = std::make_unique<MixerAudio>();
	} else {
		auto recorder = std::make_unique<RecordingAudio>();
		// A plain pointer for access to the recorder; backend takes ownership on the next line.
		recording = recorder.get();
		backend = std::move(recorder);
	}
}

AudioSystem& AudioSystem::Current() {
	return Runtime::Current().Get<AudioSystem>();
}

double AudioSystem::Now() const {
	return Runtime::Current().UnscaledTime();
}

void AudioSystem::Play(AudioSource& source) {
	// Ends the previous main voice first, so a source has at most one; its one-shots go on.
	StopWhere(source, false);
	AudioVoice v;
	v.clip = source.clip;
	v.loop = source.loop;
	Start(source, std::move(v));
}

void AudioSystem::PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale) {
	AudioVoice v;
	v.clip = std::move(clip);
	v.oneShot = true;
	v.volumeScale = volumeScale;
	Start(source, std::move(v));
}

// The caller chose clip, kind, loop and scale; the rest comes from the source as it is now.
void AudioSystem::Start(AudioSource& source, AudioVoice v) {
	ENGINE_ASSERT(v.clip, "audio voice without a clip");
	v.id = nextVoiceId++;
	v.source = Handle<AudioSource>(source);
	v.sourceName = source.GetObject().Name();
	v.pitch = std::max(source.pitch, MinPitch);
	v.volume = EffectiveVolume(source, v.volumeScale);
	v.muted = source.mute;
	// A 2 second clip at pitch 0.5 started at 10 ends at 14. A looping empty clip takes the finite
	// branch and ends at once, where infinity would keep a silent voice until it was stopped.
	v.endTime = v.loop && !v.clip->IsEmpty() ? std::numeric_limits<double>::infinity()
	                                         : Now() + v.clip->Length() / v.pitch;
	if (!backend->Start(v)) {
		const auto* mixer = dynamic_cast<MixerAudio*>(backend.get());
		// The reason is read from the mixer while it is still the backend. The same voice is then
		// started on the recorder, so the sound that met the failure is recorded too.
		FallBackToRecording(mixer ? mixer->OpenError() : "unknown");
		backend->Start(v);
	}
	voices.push_back(std::move(v));
}

void AudioSystem::Stop(AudioSource& source) {
	StopWhere(source, false);
}

void AudioSystem::StopAll(AudioSource& source) {
	StopWhere(source, true);
}

void AudioSystem::StopWhere(const AudioSource& source, bool includeOneShots) {
	const Handle<AudioSource> handle(source);
	const double now = Now();
	auto cut = [&](const AudioVoice& v) {
		if (!(v.source == handle) || (v.oneShot && !includeOneShots)) return false;
		// A voice past its end that LateUpdate has not yet removed was not cut short, so it leaves
		// the list without a Stop.
		if (now < v.endTime) backend->Stop(v);
		return true;
	};
	voices.erase(std::remove_if(voices.begin(), voices.end(), cut), voices.end());
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
	const Handle<AudioSource> handle(source);
	const double now = Now();
	return std::any_of(voices.begin(), voices.end(), [&](const AudioVoice& v) {
		// The end time is tested because a finished voice stays listed until the next LateUpdate.
		return !v.oneShot && v.source == handle && now < v.endTime;
	});
}

void AudioSystem::LateUpdate(float) {
	const double now = Now();
	// This predicate also notifies the backend, which works because remove_if calls it exactly
	// once per voice.
	auto finished = [&](const AudioVoice& v) {
		const AudioSource* source = v.source.Get();
		if (!source) {
			backend->Stop(v); // destroyed this frame: its OnDisable comes later, the sound stops now
			return true;
		}
		if (now >= v.endTime) {
			backend->Ended(v);
			return true;
		}
		return false;
	};
	voices.erase(std::remove_if(voices.begin(), voices.end(), finished), voices.end());
	for (AudioVoice& v : voices) {
		// Voices whose source is gone were erased just above, so the handle can be dereferenced
		// here.
		const AudioSource& source = *v.source.Get();
		const float volume = EffectiveVolume(source, v.volumeScale);
		// Compared with the level last sent, so an unchanged voice costs the backend no call.
		if (source.mute == v.muted && volume == v.volume) continue;
		v.muted = source.mute;
		v.volume = volume;
		backend->SetLevel(v);
	}
}

// Voices already in the list are not started again on the recorder; they stay listed and end by
// the clock as before.
void AudioSystem::FallBackToRecording(const std::string& reason) {
	Log::Warning("Audio: no sound device (" + reason + "); sounds are recorded, not played");
	auto recorder = std::make_unique<RecordingAudio>();
	recording = recorder.get();
	failedDevice = std::move(backend); // closing it now would stall the frame on the driver
	backend = std::move(recorder);
}

} // namespace Engine
