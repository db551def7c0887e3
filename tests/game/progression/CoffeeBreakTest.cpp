/*
 * Runs the timed interstitial through simulated time and checks its countdown text, sliding panel,
 * ad requests and elapsed-time counter. CoffeeScene creates the component in a splash scene, runs
 * one frame and then loads a level, so the tests built on it begin with that level in place.
 * RemoteConfig and SaveData act as global switches, set before the build or between two runs of
 * time. Requests are counted through lines in the runtime's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/Ads/SmartInterstitial.h"
#include "game/world/Player.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// The timed interstitial in a first scene, then a level with a player loaded after it.
struct CoffeeScene {
	TestRuntime rt;
	SmartInterstitial* ads = nullptr;
	Ui::RectTransform* panel = nullptr;
	Ui::Text* text = nullptr;

	explicit CoffeeScene(bool withPlayer = true, const char* interval = nullptr) {
		SaveData::SetIsTutorialFinished(true);
		// Set before the build, so the override is in place when the component first runs.
		if (interval) RemoteConfig::Set("TimedISCooldown", interval);
		rt.Build(
		    [&](SceneBuildContext& ctx) {
			    SceneObject& root = ctx.CreateObject("CoffeeBreak");
			    ads = &root.AddComponent<SmartInterstitial>();
			    SceneObject& p = ctx.CreateObject("Panel", &root.GetTransform());
			    panel = &p.AddComponent<Ui::RectTransform>();
			    panel->SetAnchoredPosition({SmartInterstitial::RestingX, 0});
			    text = &ctx.CreateObject("Text", &p.GetTransform()).AddComponent<Ui::Text>();
			    ads->coffeeBreakPanel = HandleOf(*panel);
			    ads->coffeeBreakText = HandleOf(*text);
		    },
		    "SplashScreen");
		rt.RunFrames(1);
		// The raw pointers above are used long after this load, so the objects made in the splash
		// scene have to outlive the change of scene.
		rt.Get().LoadSceneNow("Level", [withPlayer](SceneBuildContext& ctx) {
			if (withPlayer) ctx.CreateObject("Player").AddComponent<Player>();
		});
	}
	int Shown() { return rt.Log().CountContaining(TamrokMediation::InterstitialLine); }
};

// With the defaults: 120 s of play, then "Coffee break in 5" … "1", the panel out at 125 s and the
// interstitial asked for; the next countdown 120 s after that.
TEST(CoffeeBreakTest, CountsDownFromFiveAfterTheIntervalThenAsksForTheInterstitial) {
	CoffeeScene s;
	RemoteConfig::Set("HasInterstitial", "true");
	s.rt.RunSeconds(119.9f);
	EXPECT_FALSE(s.ads->CountdownRunning());
	s.rt.RunSeconds(0.2f);
	EXPECT_TRUE(s.ads->CountdownRunning());
	EXPECT_EQ(s.text->text, "Coffee break in 5");
	s.rt.RunSeconds(0.6f);
	EXPECT_NEAR(s.panel->AnchoredPosition().x, 0.0f, 0.5f);
	// About 123.7 s, 3.7 s into the countdown: 5, 4 and 3 have each had their second, so the text
	// is at 2.
	s.rt.RunSeconds(3.0f);
	EXPECT_EQ(s.text->text, "Coffee break in 2");
	EXPECT_EQ(s.Shown(), 0);
	s.rt.RunSeconds(1.5f); // 125.3
	EXPECT_EQ(s.Shown(), 1);
	EXPECT_FALSE(s.ads->CountdownRunning());
	s.rt.RunSeconds(0.6f);
	EXPECT_NEAR(s.panel->AnchoredPosition().x, SmartInterstitial::RestingX, 0.5f);
	s.rt.RunSeconds(118.0f); // 243.9: the next interval is counted from the request
	EXPECT_FALSE(s.ads->CountdownRunning());
	s.rt.RunSeconds(1.5f);
	EXPECT_TRUE(s.ads->CountdownRunning());
	EXPECT_FALSE(SmartInterstitial::LastInterstitialWasIn(1000)); // the interstitial never came back
}

TEST(CoffeeBreakTest, WithTheTutorialUnfinishedOrNoPlayerNothingIsShown) {
	{
		CoffeeScene s;
		SaveData::SetIsTutorialFinished(false);
		// The interval runs out at 120 s with the tutorial unfinished: the counter restarts
		// without a countdown and stands near 10 at 130 s.
		s.rt.RunSeconds(130);
		EXPECT_EQ(s.text->text, "");
		EXPECT_EQ(s.Shown(), 0);
		EXPECT_LT(s.ads->timeElapsed, 11.0f); // the interval started over
	}
	{
		CoffeeScene s(false);
		s.rt.RunSeconds(130);
		// Without a player the counter does not advance at all, whereas with an unfinished
		// tutorial it runs and restarts.
		EXPECT_EQ(s.ads->timeElapsed, 0.0f);
	}
}

TEST(CoffeeBreakTest, AGrantedInterstitialIsRememberedForTheReviewPrompt) {
	CoffeeScene s;
	// With interstitials off, the request at 125 s is granted without an ad. It is 0.2 s old at
	// the first check and 21.2 s at the second, past the 20 s window.
	RemoteConfig::Set("HasInterstitial", "false");
	s.rt.RunSeconds(125.2f);
	EXPECT_TRUE(SmartInterstitial::LastInterstitialWasIn(20));
	s.rt.RunSeconds(21);
	EXPECT_FALSE(SmartInterstitial::LastInterstitialWasIn(20));
}

TEST(CoffeeBreakTest, TheRemoteIntervalFallsBackForNoneAtOrBelowZeroOrNotANumber) {
	const struct {
		const char* text;
		float interval;
	} cases[] = {{"30", 30}, {"0", 120}, {"-5", 120}, {"soon", 120}, {"nan", 120}, {"0.5", 0.5f}};
	ExpectLog(LogLevel::Error, "TimedISCooldown = nan is out of range");
	for (const auto& c : cases) {
		TestRuntime rt;
		RemoteConfig::Set("TimedISCooldown", c.text);
		EXPECT_EQ(SmartInterstitial::RemoteInterval(), c.interval) << c.text;
	}
}

// An interval shorter than the countdown resets the counter but starts no second countdown.
TEST(CoffeeBreakTest, AShortIntervalNeverStacksCountdowns) {
	CoffeeScene s(true, "2");
	RemoteConfig::Set("HasInterstitial", "true");
	s.rt.RunSeconds(7.3f); // countdown from 2 s to 7 s; the counter ran out again at 4 s and 6 s
	EXPECT_EQ(s.Shown(), 1);
	// The expiries at 2, 4 and 6 s each log a line, while the one countdown begun at 2 s makes its
	// single request at 7 s.
	EXPECT_EQ(s.rt.Log().CountContaining(SmartInterstitial::ElapsedLine), 3);
}

TEST(CoffeeBreakTest, SwitchedOffItRemovesItselfAndRemembersNothing) {
	TestRuntime rt;
	EXPECT_FALSE(SmartInterstitial::LastInterstitialWasIn(20)); // no instance made by asking
	EXPECT_EQ(SmartInterstitial::TryInstance(), nullptr);
	RemoteConfig::Set("HasTimedIS", "false");
	SceneObject* root = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		root = &ctx.CreateObject("CoffeeBreak");
		root->AddComponent<SmartInterstitial>();
	});
	rt.RunFrames(2);
	EXPECT_EQ(rt.Log().CountContaining("No timed IS"), 1);
	EXPECT_EQ(SmartInterstitial::TryInstance(), nullptr);
}

TEST(CoffeeBreakTest, ARewardedVideoResetsTheCounterOrSetsItBack) {
	CoffeeScene s;
	s.rt.RunSeconds(50);
	s.ads->OnRewardedAdDisplayed();
	EXPECT_EQ(s.ads->timeElapsed, 0.0f);
	EXPECT_EQ(s.rt.Log().CountContaining(SmartInterstitial::ResetLine), 1);
	RemoteConfig::Set("IS_ResetOnRewarded", "false");
	s.rt.RunSeconds(50);
	// Read back instead of taken as 50, since a sum of frame steps may be slightly off.
	const float before = s.ads->timeElapsed;
	s.ads->OnRewardedAdDisplayed();
	EXPECT_NEAR(s.ads->timeElapsed, before - 10.0f, 0.001f);
	// The reward that follows the display leaves the counter alone, so one video sets it back by
	// 10 once, not twice.
	s.ads->OnRewardedAdRewardReceived();
	EXPECT_NEAR(s.ads->timeElapsed, before - 10.0f, 0.001f);
	s.ads->OnInterstitialAdDisplayed();
	EXPECT_EQ(s.ads->timeElapsed, 0.0f);
}

} // namespace
