/*
 * Turns a source's calls into requests to the current runtime's AudioSystem, which holds the
 * voices, after dropping null clips and refusing sources that cannot play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {
bool CanPlay(const AudioSource& source) {
	if (source.IsAlive() && source.IsActiveAndEnabled()) return true;
	Log::Warning("Can not play a disabled audio source (" + source.GetObject().Name() + ")");
	return false;
}
} // namespace

void AudioSource::Play() {
	// The clip is tested first, so a source without one stays quiet instead of logging a warning.
	if (clip && CanPlay(*this)) AudioSystem::Current().Play(*this);
}

void AudioSource::Stop() {
	AudioSystem::Current().Stop(*this);
}

bool AudioSource::IsPlaying() const {
	return AudioSystem::Current().IsPlaying(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
	if (oneShot && CanPlay(*this)) AudioSystem::Current().PlayOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::OnEnable() {
	if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
	// Unlike Stop, this also ends the one-shots.
	AudioSystem::Current().StopAll(*this);
}

} // namespace Engine
