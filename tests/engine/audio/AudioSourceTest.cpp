/*
 * Drives audio sources with play, one-shot, stop and mute commands and checks the result from two
 * sides: the voices the audio system still holds, and the events its recording backend has kept.
 * The voices tell what sounds now, the events in which order and frame the commands came. The
 * helpers reach clips and audio system through the current runtime, so a test makes its
 * TestRuntime before calling them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// Dereferences without a check, so the audio system must already be recording; on the real backend
// Recording() is null until the fallback has happened.
RecordingAudio& Recorder() {
	return *AudioSystem::Current().Recording();
}

// The fields are set after AddComponent, which wakes a component on an active object at once.
// Inside Build, waking waits for the builder to finish, so playOnAwake takes effect there.
AudioSource& AddSource(SceneObject& o, std::string_view clip, bool loop, bool playOnAwake = false) {
	auto& s = o.AddComponent<AudioSource>();
	s.clip = AudioClip::Get(clip);
	s.loop = loop;
	s.playOnAwake = playOnAwake;
	return s;
}

// Commands on one source whose main clip is the looping "mower", one letter each:
// P Play, O PlayOneShot("cash1"), S Stop, M mute, U unmute, F run a frame (levels follow the fields).
struct MuteCase {
	const char* name;
	const char* commands;
	int voices;      // still sounding afterwards
	int mutedVoices; // of those, silenced
	bool mainPlaying;
};

// "POMFUF" starts the main voice and a one-shot, silences both on the first frame and restores
// both on the second, leaving 2 voices with 0 muted. "MO" needs no frame, since a one-shot takes
// the mute as it starts.
const MuteCase MuteCases[] = {
    {"OneShotOverlapsTheMainVoice", "PO", 2, 0, true},
    {"TwoOneShotsInOneFrameBothSound", "OO", 2, 0, false},
    {"StopEndsOnlyTheMainVoice", "POS", 1, 0, false},
    {"PlayAgainRestartsRatherThanStacks", "PP", 1, 0, true},
    {"MuteSilencesWithoutStopping", "POMF", 2, 2, true},
    {"UnmuteIsHeardAgain", "POMFUF", 2, 0, true},
    {"OneShotWhileMutedStartsSilent", "MO", 1, 1, false},
};

void PrintTo(const MuteCase& c, std::ostream* os) {
	*os << c.name;
}

class AudioMuteTest : public testing::TestWithParam<MuteCase> {};

TEST_P(AudioMuteTest, VoicesFollowTheCommands) {
	TestRuntime rt;
	AudioSource& source = AddSource(rt.Create("Speaker"), "mower", true);
	for (const char* c = GetParam().commands; *c; ++c) {
		switch (*c) {
		case 'P':
			source.Play();
			break;
		case 'O':
			source.PlayOneShot(AudioClip::Get("cash1"));
			break;
		case 'S':
			source.Stop();
			break;
		case 'M':
			source.mute = true;
			break;
		case 'U':
			source.mute = false;
			break;
		case 'F':
			rt.RunFrames(1);
			break;
		}
	}
	const auto& voices = AudioSystem::Current().Voices();
	int muted = 0;
	for (const AudioVoice& v : voices)
		muted += v.muted ? 1 : 0;
	EXPECT_EQ(static_cast<int>(voices.size()), GetParam().voices);
	EXPECT_EQ(muted, GetParam().mutedVoices);
	EXPECT_EQ(source.IsPlaying(), GetParam().mainPlaying);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioMuteTest, testing::ValuesIn(MuteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSourceTest, LoopingSourceFollowsItsObjectsActivation) {
	TestRuntime rt;
	AudioSource* source = nullptr;
	SceneObject* mower = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		mower = &ctx.CreateObject("Mower");
		source = &AddSource(*mower, "mower", true, true);
	});
	rt.RunSeconds(3.0f); // three times the clip's length
	EXPECT_TRUE(source->IsPlaying());

	mower->SetActive(false);
	EXPECT_FALSE(source->IsPlaying());
	EXPECT_TRUE(AudioSystem::Current().Voices().empty());
	mower->SetActive(true);
	EXPECT_TRUE(source->IsPlaying());

	// Any kind but Stop becomes P. The expected PSP is the start on waking, the stop on
	// deactivation and the restart on activation; looping past the clip's end adds no event.
	std::string kinds;
	for (const AudioEvent& e : Recorder().Events())
		kinds += e.kind == AudioEventKind::Stop ? 'S' : 'P';
	EXPECT_EQ(kinds, "PSP");
	EXPECT_TRUE(Recorder().Events().back().loop);
}

TEST(AudioSourceTest, ClipEndsOnUnscaledTimeEvenWhenTheGameIsPaused) {
	TestRuntime rt;
	AudioSource& source = AddSource(rt.Create("Speaker"), "pickup", false); // 0.12 s
	// With scaled time frozen, only unscaled time can end the clip. Five frames must total less
	// than 0.12 s and seven at least that, so a frame step outside roughly 0.0172 to 0.024 s
	// breaks the counts.
	Time::SetTimeScale(0.0f);
	source.Play();
	rt.RunFrames(5);
	EXPECT_TRUE(source.IsPlaying());
	rt.RunFrames(2);
	EXPECT_FALSE(source.IsPlaying());
	EXPECT_TRUE(AudioSystem::Current().Voices().empty());
}

TEST(AudioSourceTest, RecorderKeepsEachFramesCommands) {
	TestRuntime rt;
	AudioSource& effects = AddSource(rt.Create("Effects"), "mower", true);
	AudioSource& music = AddSource(rt.Create("Music"), "music", true);
	music.mute = true;
	rt.RunFrames(1);
	effects.Play();
	rt.RunFrames(1);
	effects.PlayOneShot(AudioClip::Get("buy"), 0.5f);
	music.Play();
	effects.Stop();

	// Events carry the number of frames run before the command: the first Play came after one
	// frame, the next three commands after two.
	const auto first = Recorder().EventsInFrame(1);
	ASSERT_EQ(first.size(), 1u);
	EXPECT_EQ(first[0].sourceName, "Effects");
	EXPECT_EQ(first[0].clip, "mower");
	EXPECT_EQ(first[0].kind, AudioEventKind::Play);

	const auto second = Recorder().EventsInFrame(2);
	ASSERT_EQ(second.size(), 3u);
	EXPECT_EQ(second[0].kind, AudioEventKind::OneShot);
	EXPECT_EQ(second[0].clip, "buy");
	EXPECT_FLOAT_EQ(second[0].volume, 0.5f);
	EXPECT_EQ(second[1].sourceName, "Music");
	EXPECT_TRUE(second[1].muted);
	EXPECT_EQ(second[2].kind, AudioEventKind::Stop);
	EXPECT_EQ(second[2].clip, "mower");
	EXPECT_TRUE(second[2].source == Handle<AudioSource>(effects));
}

TEST(AudioSourceTest, DestroyedSourceFallsSilentThatFrame) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Alarm");
	AudioSource& source = AddSource(o, "alarm", true);
	// These two commands fall in frame 0, so they are not among the events counted for frame 1.
	source.Play();
	source.PlayOneShot(AudioClip::Get("horn"));
	Destroy(o);
	rt.RunFrames(1);
	EXPECT_TRUE(AudioSystem::Current().Voices().empty());
	EXPECT_EQ(Recorder().EventsInFrame(1).size(), 2u); // both voices cut
}

TEST(AudioSourceTest, DisabledSourceRefusesToPlay) {
	TestRuntime rt;
	AudioSource& source = AddSource(rt.Create("Speaker"), "click", false);
	source.SetEnabled(false);
	source.Play();
	source.PlayOneShot(AudioClip::Get("click"));
	EXPECT_TRUE(Recorder().Events().empty());
	EXPECT_EQ(rt.Log().CountContaining("Can not play a disabled audio source"), 2);
	ExpectLog(LogLevel::Warning, "Can not play a disabled audio source");
}

// With a driver that cannot open, the real backend warns once and records like the headless one.
TEST(AudioSourceTest, RealBackendWithoutDeviceFallsBackToRecording) {
	const char* old = std::getenv("SDL_AUDIODRIVER");
	// Copied at once because setenv may invalidate the pointer; afterwards old only tells a
	// variable that was unset from one that was empty.
	const std::string saved = old ? old : "";
	setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
	{
		// The runtime lives in this inner scope so that it ends before the driver name is put
		// back.
		RuntimeOptions options = TestRuntime::DefaultOptions();
		options.backend = Backend::Real;
		TestRuntime rt(options);
		AudioSource& source = AddSource(rt.Create("Speaker"), "click", false);
		EXPECT_EQ(AudioSystem::Current().Recording(), nullptr);
		source.Play();
		source.PlayOneShot(AudioClip::Get("buy"));
		// ASSERT, because Recorder() on the next line dereferences the pointer. The Play that
		// found no device must be among the two events.
		ASSERT_NE(AudioSystem::Current().Recording(), nullptr);
		EXPECT_EQ(Recorder().Events().size(), 2u);
		EXPECT_EQ(rt.Log().CountContaining("Audio: no sound device"), 1);
		ExpectLog(LogLevel::Warning, "Audio: no sound device");
		EXPECT_TRUE(source.IsPlaying());
	}
	if (old)
		setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
	else
		unsetenv("SDL_AUDIODRIVER");
}

} // namespace
