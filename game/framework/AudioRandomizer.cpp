/*
 * Plays random clips through an audio source and mirrors the saved sound setting onto it.
 * ToggleSound sets the enabled flag that PlayRandom checks, so no clip starts while sound is off.
 * Changes arrive over the event bus only while the component is enabled.
 */
#include "game/framework/AudioRandomizer.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"

using TamrokGame::EventSystem::EventManager;

void AudioRandomizer::Awake() {
	if (auto* s = GetComponent<Engine::AudioSource>()) audioSource = Engine::Handle<Engine::AudioSource>(s);
	ToggleSound();
}

void AudioRandomizer::OnEnable() {
	EventManager::StartListening(OnSoundChange, *this, &AudioRandomizer::ToggleSound);
}
void AudioRandomizer::OnDisable() {
	EventManager::StopListening(OnSoundChange, *this, &AudioRandomizer::ToggleSound);
}

void AudioRandomizer::ToggleSound() {
	Engine::AudioSource* source = audioSource.Get();
	if (!source) return;
	bool on = SaveData::GetSettingState("Sound") != 0;
	source->SetEnabled(on);
	source->volume = on ? 1.0f : 0.0f;
}

void AudioRandomizer::PlayRandom() {
	Engine::AudioSource* source = audioSource.Get();
	if (clips.empty() || !source || !source->Enabled()) return;
	// Relies on the integer Range leaving out its upper bound: 3 clips give index 0, 1 or 2.
	auto clip = clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
	source->pitch = changePitch ? Engine::Random::Range(pitchRange.x, pitchRange.y) : 1.0f;
	source->PlayOneShot(clip);
}
