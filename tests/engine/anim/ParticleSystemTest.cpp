#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

class StopProbe : public Component {
public:
	int stopped = 0;
	uint64_t stoppedFrame = 0;
	void OnParticleSystemStopped() {
		++stopped;
		stoppedFrame = Time::FrameCount();
	}
	ENGINE_MESSAGES(Component, ENGINE_MSG("OnParticleSystemStopped", &StopProbe::OnParticleSystemStopped))
};

// A puff: 0.5 s cycles at 20 particles a second, each living 0.3 s.
struct Effect {
	SceneObject* object;
	ParticleSystem* particles;
	StopProbe* probe;
};

Effect MakeEffect(TestRuntime& rt, bool loop, ParticleSystem::StopAction action) {
	SceneObject& o = rt.Create("Puff");
	o.SetActive(false);
	auto& ps = o.AddComponent<ParticleSystem>();
	ps.main.duration = 0.5f;
	ps.main.loop = loop;
	ps.main.startLifetime = 0.3f;
	ps.emission.rateOverTime = 20.0f;
	ps.stopAction = action;
	auto& probe = o.AddComponent<StopProbe>();
	o.SetActive(true); // plays on awake
	return {&o, &ps, &probe};
}

// What ends the effect, and when the callback is due (frames of 0.02 s after the start).
struct StopCase {
	const char* name;
	bool loop;
	int stopAtFrame; // -1: never call Stop
	ParticleSystem::StopBehavior behavior;
	int firstSilentFrame; // the frame whose update sends the callback
};

const StopCase StopCases[] = {
    // A non-looping puff stops emitting at 0.5 s; its last particle dies 0.3 s later.
    {"SelfStopWaitsForTheLastParticle", false, -1, ParticleSystem::StopBehavior::StopEmitting, 40},
    {"StopWaitsForTheLastParticle", true, 10, ParticleSystem::StopBehavior::StopEmitting, 25},
    {"StopAndClearCallsBackNextUpdate", true, 10, ParticleSystem::StopBehavior::StopEmittingAndClear, 11},
};

void PrintTo(const StopCase& c, std::ostream* os) {
	*os << c.name;
}

class ParticleStopTest : public testing::TestWithParam<StopCase> {};

TEST_P(ParticleStopTest, CallbackComesOnceWhenTheLastParticleDies) {
	const StopCase& s = GetParam();
	TestRuntime rt;
	Effect e = MakeEffect(rt, s.loop, ParticleSystem::StopAction::Callback);
	for (int frame = 1; frame <= 60; ++frame) {
		if (frame == s.stopAtFrame + 1) e.particles->Stop(true, s.behavior);
		rt.RunFrames(1);
		if (frame == 5) {
			EXPECT_GT(e.particles->ParticleCount(), 0);
		}
	}
	EXPECT_EQ(e.probe->stopped, 1);
	EXPECT_NEAR(static_cast<double>(e.probe->stoppedFrame), s.firstSilentFrame, 1.0);
	EXPECT_FALSE(e.particles->IsPlaying());
	EXPECT_EQ(e.particles->ParticleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleStopTest, testing::ValuesIn(StopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystemTest, IsPlayingThroughASelfStopButNotAfterStop) {
	TestRuntime rt;
	Effect once = MakeEffect(rt, false, ParticleSystem::StopAction::None);
	rt.RunSeconds(0.6f);
	EXPECT_FALSE(once.particles->IsEmitting());
	EXPECT_TRUE(once.particles->IsPlaying()); // particles still dying
	once.particles->Stop();
	EXPECT_FALSE(once.particles->IsPlaying());
	EXPECT_GT(once.particles->ParticleCount(), 0);
	rt.RunSeconds(0.5f);
	EXPECT_EQ(once.probe->stopped, 0); // no callback without StopAction::Callback
}

TEST(ParticleSystemTest, HidingClearsAndShowingPlaysAgain) {
	TestRuntime rt;
	Effect e = MakeEffect(rt, false, ParticleSystem::StopAction::Callback);
	rt.RunSeconds(0.2f);
	e.object->SetActive(false);
	EXPECT_EQ(e.particles->ParticleCount(), 0);
	EXPECT_FALSE(e.particles->IsPlaying());
	rt.RunSeconds(1.0f);
	EXPECT_EQ(e.probe->stopped, 0); // hidden is not stopped
	e.object->SetActive(true);
	EXPECT_TRUE(e.particles->IsEmitting());
	EXPECT_FLOAT_EQ(e.particles->CycleTime(), 0.0f);
	rt.RunSeconds(1.0f);
	EXPECT_EQ(e.probe->stopped, 1);
}

TEST(ParticleSystemTest, BurstsAndStopActionsThatEndTheObject) {
	TestRuntime rt;
	Effect confetti = MakeEffect(rt, false, ParticleSystem::StopAction::Destroy);
	confetti.particles->emission.rateOverTime = 0;
	confetti.particles->emission.bursts = {{0.0f, 12}, {0.25f, 3}};
	confetti.particles->Play(); // already playing: no restart, no second burst at 0
	rt.RunFrames(1);
	EXPECT_EQ(confetti.particles->ParticleCount(), 12);
	rt.RunSeconds(0.34f);
	EXPECT_EQ(confetti.particles->ParticleCount(), 3); // the first burst lived 0.3 s
	Handle<SceneObject> gone = confetti.object->GetHandle();

	Effect smoke = MakeEffect(rt, true, ParticleSystem::StopAction::Disable);
	smoke.particles->Stop();
	rt.RunSeconds(1.0f);
	EXPECT_FALSE(gone.IsAlive());
	EXPECT_FALSE(smoke.object->ActiveSelf());
}

} // namespace
