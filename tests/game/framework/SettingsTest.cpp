/*
 * Checks that sound, music and haptics follow their saved switches, both at launch and when
 * toggled. The setup loads three setting assets, and a test may then store values before it calls
 * Start, which builds the audio and settings objects. Results are read from the mute flags, the
 * haptics service, the preferences and the announced events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Haptics.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SettingsManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
namespace Prefs = Engine::Prefs;

class Heard : public Component {
public:
	std::vector<int> sound, music;
	void Sound(int v) { sound.push_back(v); }
	void Music(int v) { music.push_back(v); }
};

class SettingsTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The setting type has to be registered before the text that lists the settings is loaded,
		// and both come before Start, which hands all loaded settings to the manager.
		RegisterSettingAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts(
		    {{"settings.json", R"([{"name": "Sound"}, {"name": "Music"}, {"name": "Haptic"}])"}});
	}
	// Kept apart from the setup so that a test can store switches first, as if they were left from
	// an earlier session.
	void Start() {
		rt.Build([&](SceneBuildContext& ctx) {
			auto& audio = ctx.CreateObject("Audio");
			auto& effects = audio.AddComponent<AudioSource>();
			auto& music = ctx.CreateObject("Music").AddComponent<AudioSource>();
			auto& am = audio.AddComponent<AudioManager>();
			am.audioSource = Handle<AudioSource>(&effects);
			am.musicSource = Handle<AudioSource>(&music);
			ctx.CreateObject("Settings").AddComponent<SettingsManager>().settings = Assets<Setting>::All();
		});
	}
	TestRuntime rt;
};

TEST_F(SettingsTest, SavedOffHoldsFromLaunchWithoutRewritingTheStore) {
	Prefs::SetInt("Sound", 0);
	Prefs::SetInt("Haptic", 0);
	Start();
	EXPECT_TRUE(AudioManager::Instance().audioSource->mute);
	EXPECT_FALSE(AudioManager::Instance().musicSource->mute);
	EXPECT_FALSE(Haptics::Enabled());
	EXPECT_EQ(SettingsManager::Instance().GetState("Sound"), 0);
	// Music was never stored, so applying it at launch must use the default of 1 without writing
	// the key.
	EXPECT_FALSE(Prefs::HasKey("Music")); // applying wrote nothing
}

TEST_F(SettingsTest, FreshInstallLeavesEverythingOn) {
	Start();
	for (const char* key : {"Sound", "Music", "Haptic"})
		EXPECT_EQ(SettingsManager::Instance().GetState(key), 1) << key;
	EXPECT_FALSE(AudioManager::Instance().audioSource->mute);
	EXPECT_TRUE(Haptics::Enabled());
	// A key that belongs to no setting also reads as on.
	EXPECT_EQ(SettingsManager::Instance().GetState("Unknown"), 1);
}

TEST_F(SettingsTest, TogglesStoreSwitchAndAnnounceOnce) {
	Start();
	// The listeners join after Start, so the lists hold only what the toggles below announce.
	auto& heard = rt.Create("H").AddComponent<Heard>();
	TamrokGame::EventSystem::EventManager::StartListening("OnSoundChanged", heard, &Heard::Sound);
	TamrokGame::EventSystem::EventManager::StartListening("OnMusicChanged", heard, &Heard::Music);
	SettingsManager& s = SettingsManager::Instance();
	s.SetState("Sound", false);
	// Music is on already, yet setting it on again is still announced, once.
	s.SetState("Music", true);
	s.SetState("Haptic", false);
	EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
	EXPECT_EQ(Prefs::GetInt("Haptic", -1), 0);
	EXPECT_TRUE(AudioManager::Instance().audioSource->mute);
	EXPECT_EQ(heard.sound, std::vector<int>{0});
	EXPECT_EQ(heard.music, std::vector<int>{1});
	EXPECT_FALSE(Haptics::Enabled());
	// While haptics are off, a play request is dropped and not recorded.
	Haptics::Play(HapticPreset::Success);
	EXPECT_TRUE(Haptics::Played().empty());
}

} // namespace
