/*
 * Drives the rating prompt from its trigger to the in-app review, with the store page as the
 * fallback. A prompt first shows the pre-popup unless remote config switches that off, and
 * accepting it requests and launches the review over the next frames. A recent interstitial delays
 * the prompt by twenty seconds, and the delay is checked again when it runs out. The outcome is
 * read from the launch count, the opened addresses and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/services/Application.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/Review.h"
#include "game/framework/InterstitialHistory.h"
#include "game/framework/RateUs/RateUs.h"
#include "game/framework/RateUs/RateUsTrigger.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::RateUs::RateUs;
using TamrokGame::RateUs::RateUsTrigger;

const std::string StoreLink = "market://details?id=com.tamrok.wayside";

// A level-end screen holding the prompt and its hidden pre-popup.
class RateUsScene : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& o = ctx.CreateObject("RateUs");
			rateUs = &o.AddComponent<RateUs>();
			trigger = &o.AddComponent<RateUsTrigger>();
			// The popup starts hidden, so when it is active a prompt must have shown it.
			SceneObject& popup = ctx.CreateObject("PrePopup", &o.GetTransform());
			popup.SetActive(false);
			rateUs->prePopup = popup.GetHandle();
		});
	}
	// The config values are static and would otherwise carry over into the next test.
	void TearDown() override { RemoteConfig::ClearSet(); }

	TestRuntime rt;
	RateUs* rateUs = nullptr;
	RateUsTrigger* trigger = nullptr;
};

TEST_F(RateUsScene, ThePrePopupComesFirstAndItsAcceptRunsTheFlow) {
	trigger->Activate();
	EXPECT_TRUE(RateUs::IsPrePopupActive());
	// The review must not start by itself while the popup waits for an answer, however many frames
	// pass.
	rt.RunFrames(3);
	EXPECT_EQ(Review::LaunchCount(), 0);

	rateUs->ActivateFlow();
	EXPECT_FALSE(RateUs::IsPrePopupActive());
	rt.RunFrames(3);
	EXPECT_EQ(Review::LaunchCount(), 1);
	EXPECT_TRUE(Application::OpenedUrls().empty());

	// Nothing is remembered: a second prompt asks again.
	RateUs::StartRateFlow();
	EXPECT_TRUE(RateUs::IsPrePopupActive());
}

TEST_F(RateUsScene, WithThePrePopupSwitchedOffTheFlowStartsAtOnce) {
	RemoteConfig::Set(std::string(RateUs::PrePopupSwitch), "false");
	RateUs::StartRateFlow();
	EXPECT_FALSE(RateUs::IsPrePopupActive());
	rt.RunFrames(3);
	EXPECT_EQ(Review::LaunchCount(), 1);
}

TEST_F(RateUsScene, APromptSoonAfterAnInterstitialWaitsTwentySecondsAtATime) {
	InterstitialHistory::MarkShown();
	// The interstitial is 5 seconds old at the prompt, which is too recent. The retry comes 20
	// seconds after the prompt, so the popup is still hidden at 19.9 and shown at 20.1.
	rt.RunSeconds(5);
	RateUs::StartRateFlow();
	EXPECT_TRUE(rt.Log().Contains("Last interstitial was in 20 seconds, postponing rate us popup"));
	rt.RunSeconds(19.9f);
	EXPECT_FALSE(RateUs::IsPrePopupActive());
	rt.RunSeconds(0.2f);
	EXPECT_TRUE(RateUs::IsPrePopupActive());

	// Another interstitial shortly before the retry postpones it again.
	rateUs->prePopup->SetActive(false);
	InterstitialHistory::MarkShown();
	RateUs::StartRateFlow();
	rt.RunSeconds(18);
	InterstitialHistory::MarkShown();
	rt.RunSeconds(2.1f); // the retry finds the new one
	EXPECT_FALSE(RateUs::IsPrePopupActive());
	// One line comes from the first half of the test and two from here: the prompt itself and the
	// retry at 20 seconds, which finds an interstitial 2 seconds old. The next retry, at 40
	// seconds, goes through.
	EXPECT_EQ(rt.Log().CountContaining("postponing rate us popup"), 3);
	rt.RunSeconds(20);
	EXPECT_TRUE(RateUs::IsPrePopupActive());
}

TEST_F(RateUsScene, AFailedRequestOrLaunchOpensTheStorePage) {
	// The last field is the total launch count after the case. It stays at 0 even when the launch
	// itself fails, because a failed launch is not counted.
	const struct {
		ReviewError request, launch;
		const char* line;
		int launches;
	} cases[] = {
	    {ReviewError::RequestFailed, ReviewError::NoError, "Error occured during flow request: RequestFailed",
	     0},
	    {ReviewError::Unavailable, ReviewError::NoError, "Error occured during flow request: Unavailable", 0},
	    {ReviewError::NoError, ReviewError::LaunchFailed, "Error occured during flow launch: LaunchFailed",
	     0},
	};
	size_t opened = 0;
	for (const auto& c : cases) {
		// Both results are set for each case, so a failure from the case before does not leak in.
		Review::SetRequestResult(c.request);
		Review::SetLaunchResult(c.launch);
		rateUs->ActivateFlow();
		rt.RunFrames(3);
		EXPECT_TRUE(rt.Log().Contains(c.line)) << c.line;
		// Opened addresses pile up over the cases, so each one must add exactly one. The check is
		// fatal because the next line reads the last entry.
		ASSERT_EQ(Application::OpenedUrls().size(), ++opened) << c.line;
		EXPECT_EQ(Application::OpenedUrls().back(), StoreLink);
		EXPECT_EQ(Review::LaunchCount(), c.launches);
	}
}

} // namespace
