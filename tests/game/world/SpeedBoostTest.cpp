/*
 * Drives two speed effects through simulated time: a timed boost from 1 to 2, and a meter that
 * rises with taps and sinks back. Each test builds its component in a fresh runtime, runs one
 * frame, then mixes calls with time steps. The speeds are read through static functions, not from
 * the instance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/world/SpeedSystem/SpeedUpManager.h"
#include "game/world/SpeedSystem/Speeder.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// Two boosts half a second apart hold the speed at 2 until a second after the second one, with
// "OnSpeedChanged" raised with 2, 2 and then 1.
TEST(SpeederTest, ABoostDuringABoostRunsAFullDurationFromTheLatest) {
	TestRuntime rt;
	Speeder* speeder = nullptr;
	SceneObject* effect = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		speeder = &ctx.CreateObject("Speeder").AddComponent<Speeder>();
		effect = &ctx.CreateObject("Effect");
		effect->SetActive(false);
		speeder->speedBoostEffect = effect->GetHandle();
	});
	std::vector<float> heard;
	EventManager::StartListeningFn<float>(Speeder::SpeedChangedEvent, {}, {},
	                                      [&](float v) { heard.push_back(v); });
	rt.RunFrames(1);
	EXPECT_EQ(Speeder::Speed(), 1.0f);
	speeder->Boost();
	EXPECT_TRUE(effect->ActiveSelf());
	rt.RunSeconds(0.5f);
	speeder->Boost();
	// Now 1.4 s after the first boost but 0.9 s after the second: a first timer left running would
	// already have dropped the speed to 1.
	rt.RunSeconds(0.9f);
	EXPECT_EQ(Speeder::Speed(), 2.0f);
	rt.RunSeconds(0.2f);
	EXPECT_EQ(Speeder::Speed(), 1.0f);
	EXPECT_FALSE(effect->ActiveSelf());
	EXPECT_EQ(heard, (std::vector<float>{2, 2, 1}));
}

TEST(SpeedUpManagerTest, ATapAddsATenthHoldsThenDecaysAndTheMaximumIsNeverPassed) {
	TestRuntime rt;
	SpeedUpManager* meter = nullptr;
	rt.Build(
	    [&](SceneBuildContext& ctx) { meter = &ctx.CreateObject("Meter").AddComponent<SpeedUpManager>(); });
	rt.RunFrames(1);
	// The rise ends at 0.25 s and the hold at 0.75 s. At 0.9 s the value has fallen to about 1.05,
	// and by 1.2 s it rests at exactly 1.
	meter->SpeedUp();
	rt.RunSeconds(0.3f);
	EXPECT_NEAR(SpeedUpManager::SpeedUpMultiplier(), 1.1f, 0.001f);
	rt.RunSeconds(0.4f); // the tween's quarter second plus the half-second hold
	EXPECT_NEAR(SpeedUpManager::SpeedUpMultiplier(), 1.1f, 0.001f);
	rt.RunSeconds(0.2f);
	EXPECT_LT(SpeedUpManager::SpeedUpMultiplier(), 1.1f); // falling by 1 every 3 s
	rt.RunSeconds(0.3f);
	EXPECT_EQ(SpeedUpManager::SpeedUpMultiplier(), 1.0f);
	bool wasFull = false;
	for (int i = 0; i < 20; ++i) {
		meter->SpeedUp();
		// Longer than the quarter-second rise and shorter than the hold, so taps add up: about ten
		// reach 2, and the rest push against the limit.
		rt.RunSeconds(0.26f);
		EXPECT_LE(SpeedUpManager::SpeedUpMultiplier(), 2.0f);
		wasFull = wasFull || meter->IsFull();
	}
	EXPECT_TRUE(wasFull);
}

} // namespace
