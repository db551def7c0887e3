/*
 * Plays a horn through one audio source whose mute follows the sound setting: Start reads the
 * saved value, and the sound-changed event updates it while the component is enabled. Muting
 * silences the source but leaves repeated honks scheduled.
 */
#include "game/guests/CarSystem/Horn.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void Horn::Start() {
	if (auto* source = audioSource.Get())
		source->mute = SaveData::GetSettingState(SettingsManager::SoundKey) == 0;
}

void Horn::OnEnable() {
	EventManager::StartListening(AudioManager::OnSoundChanged, *this, &Horn::SoundChanged);
}

void Horn::OnDisable() {
	EventManager::StopListening(AudioManager::OnSoundChanged, *this, &Horn::SoundChanged);
}

void Horn::SoundChanged(int state) {
	if (auto* source = audioSource.Get()) source->mute = state == 0;
}

void Horn::PlaySound() {
	if (auto* source = audioSource.Get()) source->Play();
}

void Horn::PlayContineusly(float secondDelay) {
	InvokeRepeating("PlaySound", FirstHonkSeconds, secondDelay);
}

void Horn::StopSound() {
	if (auto* source = audioSource.Get()) source->Stop();
	// Stopping the source ends only the current honk; this also ends the repeats set up by
	// PlayContineusly.
	CancelInvoke();
}
