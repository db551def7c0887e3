/*
 * Carries the player's on/off choices from the preference store to the audio sources and the
 * haptics switch. At awake each setting takes its saved state and is applied; a later change
 * updates the record, then the store, then the output. Both paths meet in one function that picks
 * the output by key and ignores a key it doesn't know.
 */
#include "game/framework/SettingsManager.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "engine/services/Haptics.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"

using TamrokGame::EventSystem::EventManager;

void Setting::Read(Engine::AssetReader& r) {
	// Has to come before the key field is read, or the asset's name would overwrite the key just
	// loaded.
	key = name;
	r.Field("key", key);
	r.Field("state", state);
}

void RegisterSettingAssets(Engine::AssetSystem& assets) {
	assets.Register<Setting>("settings");
}

void SettingsManager::ChildAwake() {
	for (Setting* s : settings) {
		if (!s) continue;
		s->state = SaveData::GetSettingState(s->key);
		// Applied once through the toggles' own switches, without writing the store, so a saved
		// "off" holds from launch rather than only once a settings screen has been opened.
		Apply(s->key, s->state != 0);
	}
}

int SettingsManager::GetState(std::string_view key) const {
	for (const Setting* s : settings)
		if (s && s->key == key) return s->state;
	return 1;
}

void SettingsManager::SetState(std::string_view key, bool state) {
	for (Setting* s : settings) {
		// Only the first setting with this key is changed; a key that none has is neither stored
		// nor applied.
		if (!s || s->key != key) continue;
		s->state = state ? 1 : 0;
		SaveData::SetSettingState(s->key, s->state);
		Apply(key, state);
		return;
	}
}

void SettingsManager::Apply(std::string_view key, bool state) {
	if (key == SoundKey)
		AudioManager::Instance().SetSound(state);
	else if (key == HapticKey)
		HapticManager::Instance().SetHaptic(state);
	else if (key == MusicKey)
		AudioManager::Instance().SetMusic(state);
}

void AudioManager::SetSound(bool state) {
	// Mute is the inverse of the setting, and the event goes out even when no source is assigned.
	if (auto* s = audioSource.Get()) s->mute = !state;
	EventManager::TriggerEvent(OnSoundChanged, state ? 1 : 0);
}

void AudioManager::SetMusic(bool state) {
	if (auto* s = musicSource.Get()) s->mute = !state;
	EventManager::TriggerEvent(OnMusicChanged, state ? 1 : 0);
}

void AudioManager::PlayAudio(const std::shared_ptr<Engine::AudioClip>& clip) {
	if (!clip) return;
	if (auto* s = audioSource.Get()) s->PlayOneShot(clip);
}

void AudioManager::PlayCashSound() {
	if (auto* r = cashRandomizer.Get()) r->PlayRandom();
}

void HapticManager::SetHaptic(bool state) {
	Engine::Haptics::SetEnabled(state);
}
