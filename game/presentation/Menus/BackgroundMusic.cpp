/*
 * Keeps the audio source's mute flag in line with the music setting, read once at start and then
 * followed through the event while enabled.
 */
#include "game/presentation/Menus/BackgroundMusic.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"

using TamrokGame::EventSystem::EventManager;

void BackgroundMusic::Start() {
	// Applied before Play, so a player who turned music off hears no burst at the start.
	MusicChanged(SaveData::GetSettingState(MusicKey));
	if (auto* source = audioSource.Get(); source && !source->IsPlaying()) {
		source->loop = true;
		source->Play();
	}
}

void BackgroundMusic::OnEnable() {
	EventManager::StartListening(AudioManager::OnMusicChanged, *this, &BackgroundMusic::MusicChanged);
}

void BackgroundMusic::OnDisable() {
	EventManager::StopListening(AudioManager::OnMusicChanged, *this, &BackgroundMusic::MusicChanged);
}

void BackgroundMusic::MusicChanged(int state) {
	if (auto* source = audioSource.Get()) source->mute = state == 0;
}
