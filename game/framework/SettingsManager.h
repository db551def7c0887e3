#pragma once
// The player's three on/off settings, "Sound", "Music" and "Haptic", stored as 0 or 1 (1 when
// missing). The settings manager loads them at start and applies each once through the same
// switches a toggle uses, so a saved "off" holds from launch; changing one stores it and switches
// the matching output. The audio manager owns the effects and music sources and the shared clips;
// the haptic manager owns the global haptics switch.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/data/Asset.h"
#include "game/framework/AudioRandomizer.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

namespace Engine {
class AssetSystem;
}

class Setting : public Engine::Asset {
public:
	std::string key; // "Sound", "Music" or "Haptic"
	int state = 1;   // 1 on, 0 off; mirrors the store from the manager's start

	void Read(Engine::AssetReader& reader) override;
};

// A plain record kept for scene data; nothing reads it.
struct Sound {
	std::string key;
	float volume = 1.0f;
};

class SettingsManager : public TamrokGame::Singleton::SingletonBehaviour<SettingsManager> {
public:
	static constexpr std::string_view SoundKey = "Sound";
	static constexpr std::string_view MusicKey = "Music";
	static constexpr std::string_view HapticKey = "Haptic";

	std::vector<Setting*> settings; // inspector

	int GetState(std::string_view key) const; // 1 for a key no setting has
	void SetState(std::string_view key, bool state);

protected:
	void ChildAwake() override;

private:
	static void Apply(std::string_view key, bool state);
};

class AudioManager : public TamrokGame::Singleton::SingletonBehaviour<AudioManager> {
public:
	static constexpr std::string_view OnSoundChanged = "OnSoundChanged"; // int 0 or 1
	static constexpr std::string_view OnMusicChanged = "OnMusicChanged"; // int 0 or 1

	Engine::Handle<Engine::AudioSource> audioSource; // effects, one-shots overlapping
	Engine::Handle<Engine::AudioSource> musicSource;
	std::shared_ptr<Engine::AudioClip> buySound, pickupSound, dropSound, catchSound, diveSound, trashSound;
	Engine::Handle<AudioRandomizer> cashRandomizer;

	void SetSound(bool state);
	void SetMusic(bool state);
	void PlayAudio(const std::shared_ptr<Engine::AudioClip>& clip);
	void PlayCashSound();
};

class HapticManager : public TamrokGame::Singleton::SingletonBehaviour<HapticManager> {
public:
	void SetHaptic(bool state);
};

void RegisterSettingAssets(Engine::AssetSystem& assets);
