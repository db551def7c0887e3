/*
 * Checks that the settings toggles, the saved values and the audio sources agree with each other.
 * The fixture loads the setting definitions, then builds an audio manager with an effects source
 * and a music source, a settings manager and one toggle for each of two settings. A test flips a
 * toggle or stores a value beforehand, then reads the result in three places: the save data, the
 * source's mute flag and the knob's position. Stored values must be in place before Build(),
 * because the toggles pick them up when the scene starts.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/ui/Image.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/presentation/Menus/BackgroundMusic.h"
#include "game/presentation/Menus/SettingsButton.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// The settings screen's music and sound toggles over the real managers and a playing music loop.
class SettingsButtonTest : public testing::Test {
protected:
	// Called by each test instead of from SetUp(), which leaves room to write save data first.
	void Build() {
		// The setting type is registered before the text is loaded, and both come before the
		// scene, which copies the full list of settings into its manager.
		RegisterSettingAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts(
		    {{"settings.json", R"([{"name": "Sound"}, {"name": "Music"}, {"name": "Haptic"}])"}});
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& audio = ctx.CreateObject("AudioManager");
			effects = &audio.AddComponent<AudioSource>();
			SceneObject& musicObject = ctx.CreateObject("Music", &audio.GetTransform());
			music = &musicObject.AddComponent<AudioSource>();
			music->clip = AudioClip::Get("music");
			musicObject.AddComponent<BackgroundMusic>().audioSource = HandleOf(*music);
			auto& manager = audio.AddComponent<AudioManager>();
			manager.audioSource = HandleOf(*effects);
			manager.musicSource = HandleOf(*music);
			ctx.CreateObject("SettingsManager").AddComponent<SettingsManager>().settings =
			    Assets<Setting>::All();
			musicToggle = Toggle(ctx, "Music");
			soundToggle = Toggle(ctx, "Sound");
		});
		rt.RunFrames(1);
	}
	// The key links the toggle to its setting. The knob is a child image that slides, while the
	// background image sits on the toggle itself and changes colour.
	SettingsButton* Toggle(SceneBuildContext& ctx, const char* key) {
		SceneObject& o = ctx.CreateObject(std::string(key) + "Toggle");
		auto& knob = ctx.CreateObject("Knob", &o.GetTransform()).AddComponent<Ui::Image>();
		auto& toggle = o.AddComponent<SettingsButton>();
		toggle.key = key;
		toggle.toggle = HandleOf(knob);
		toggle.toggleBg = HandleOf(o.AddComponent<Ui::Image>());
		return &toggle;
	}
	// The knob rests at x = 50 when on and at -50 when off.
	float Knob(SettingsButton& t) { return t.toggle.Get()->GetTransform().LocalPosition().x; }

	TestRuntime rt;
	AudioSource *effects = nullptr, *music = nullptr;
	SettingsButton *musicToggle = nullptr, *soundToggle = nullptr;
};

TEST_F(SettingsButtonTest, AnUnsetSettingStartsOnAndIsStored) {
	Build();
	EXPECT_TRUE(musicToggle->buttonState);
	EXPECT_EQ(SaveData::GetSettingState("Music"), 1);
	EXPECT_TRUE(SaveData::HasKey("Music"));
	rt.RunSeconds(0.3f);
	EXPECT_FLOAT_EQ(Knob(*musicToggle), 50.0f);
	EXPECT_EQ(musicToggle->toggleBg.Get()->color, musicToggle->activeColor);
}

TEST_F(SettingsButtonTest, MusicOffMutesWithoutStoppingAndOnAgainIsHeard) {
	Build();
	ASSERT_TRUE(music->IsPlaying());
	musicToggle->ChangeButtonState();
	rt.RunSeconds(0.3f);
	EXPECT_EQ(SaveData::GetSettingState("Music"), 0);
	EXPECT_TRUE(music->mute);
	// The loop keeps running silently, so switching music back on only has to lift the mute.
	EXPECT_TRUE(music->IsPlaying());
	EXPECT_FLOAT_EQ(Knob(*musicToggle), -50.0f);
	musicToggle->ChangeButtonState();
	rt.RunSeconds(0.3f);
	EXPECT_EQ(SaveData::GetSettingState("Music"), 1);
	EXPECT_FALSE(music->mute);
	EXPECT_FLOAT_EQ(Knob(*musicToggle), 50.0f);
}

// A saved "off" is read back at the next start: the toggle shows off and the sound stays muted.
TEST_F(SettingsButtonTest, ASavedOffHoldsAtTheNextStart) {
	SaveData::SetSettingState("Sound", 0);
	Build();
	EXPECT_FALSE(soundToggle->buttonState);
	EXPECT_TRUE(effects->mute);
	EXPECT_EQ(SaveData::GetSettingState("Sound"), 0);
	// Music has no stored value here and still starts on, so the saved "off" affects its own
	// setting alone.
	EXPECT_TRUE(musicToggle->buttonState);
}

} // namespace
