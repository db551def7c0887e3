#include <gtest/gtest.h>

#include "content/scenes/common/ReviewPrompt.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Review.h"
#include "engine/ui/Button.h"
#include "game/framework/RateUs/RateUs.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::RateUs::RateUs;

// The pre-popup as a level-end screen holds it: hidden until asked, "Not now" closes it, "Rate"
// closes it and runs the platform's flow.
TEST(ReviewPromptTest, ThePrePopupsButtonsCloseItOrRunTheFlow) {
	TestRuntime rt;
	RateUs* rateUs = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { rateUs = &Content::BuildReviewPrompt(ctx); });
	SceneObject& popup = *rateUs->prePopup;
	auto button = [&](const char* name) {
		return popup.GetTransform().Find(std::string("Card/") + name)->GetObject().GetComponent<Ui::Button>();
	};
	EXPECT_FALSE(popup.ActiveSelf());

	RateUs::StartRateFlow();
	EXPECT_TRUE(popup.ActiveSelf());
	button("Not nowButton")->onClick.Invoke();
	EXPECT_FALSE(popup.ActiveSelf());
	rt.RunFrames(3);
	EXPECT_EQ(Review::LaunchCount(), 0);

	RateUs::StartRateFlow();
	button("RateButton")->onClick.Invoke();
	EXPECT_FALSE(popup.ActiveSelf());
	rt.RunFrames(3);
	EXPECT_EQ(Review::LaunchCount(), 1);
}

} // namespace
