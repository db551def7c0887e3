/*
 * Checks the store's cash offer and the countdown on an upgrade button. The text rules are tried
 * as tables on static functions, without a scene. The gem charge and the running countdown use a
 * small scene, where the test clicks or starts the component and reads the saved gems, the label
 * and the end count.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/StoreCashButton.h"
#include "game/progression/UpgradeButtonTimer.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

TEST(StoreCashButtonTest, CashShortensToThousandsAndMillionsRoundingToEven) {
	// The unit is chosen before rounding, so 999999 becomes 1000K, not 1M. Halves go to the even
	// neighbour: 12.5 gives 12, 13.5 gives 14.
	const std::pair<float, const char*> cases[] = {
	    {60000.0f, "60K"}, {12400.0f, "12K"}, {12500.0f, "12K"},    {13500.0f, "14K"}, {3200000.0f, "3M"},
	    {9999.0f, "9999"}, {10000.0f, "10K"}, {999999.0f, "1000K"}, {2.5f, "2"},
	};
	for (auto [number, text] : cases)
		EXPECT_EQ(StoreCashButton::Evaluate(number), text) << number;
}

// With no unlock left to price, the offer is worth nothing and keeps the player's gems.
TEST(StoreCashButtonTest, AnOfferWorthNothingTakesNoGems) {
	TestRuntime rt;
	SaveData::SetGem(50);
	StoreCashButton* offer = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		offer = &ctx.CreateObject("Offer").AddComponent<StoreCashButton>();
		// Well within the 50 gems held, so a lack of gems cannot be what stops the purchase.
		offer->gemCost = 10;
	});
	offer->OnClick();
	EXPECT_EQ(SaveData::Gem(), 50);
}

TEST(UpgradeButtonTimerTest, LabelIsMinutesAndTwoDigitSeconds) {
	// Seconds are cut, not rounded, and minutes run past the hour: 3600 s reads 60:00.
	const std::pair<double, const char*> cases[] = {{245.0, "4:05"}, {245.9, "4:05"}, {59.0, "0:59"},
	                                                {0.0, "0:00"},   {-3.0, "0:00"},  {3600.0, "60:00"}};
	for (auto [seconds, text] : cases)
		EXPECT_EQ(UpgradeButtonTimer::Label(seconds), text) << seconds;
}

// On the manual clock: the countdown shows the whole seconds left, ends once on time, then stops
// itself at "0:00"; a second start runs it again.
TEST(UpgradeButtonTimerTest, CountsDownEndsOnceAndStops) {
	TestRuntime rt;
	UpgradeButtonTimer* timer = nullptr;
	Ui::Text* label = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		SceneObject& o = ctx.CreateObject("AdTwin");
		timer = &o.AddComponent<UpgradeButtonTimer>();
		label = &o.AddComponent<Ui::Text>();
		timer->maxTime = 3;
		timer->timerText = HandleOf(*label);
	});
	int ends = 0;
	timer->OnTimerEnd.AddListener([&] { ++ends; });
	for (int run = 1; run <= 2; ++run) {
		timer->StartTimer();
		rt.RunSeconds(1.1f);
		// 3 s less 1.1 s leaves 1.9, shown as 1. At 2.9 s this run has not ended; at 3.1 s it has.
		EXPECT_EQ(label->GetText(), "0:01");
		rt.RunSeconds(1.8f);
		EXPECT_EQ(ends, run - 1);
		rt.RunSeconds(0.2f);
		EXPECT_EQ(ends, run);
		EXPECT_FALSE(timer->isTimerActive);
		EXPECT_FALSE(timer->Enabled());
		EXPECT_EQ(label->GetText(), "0:00");
		rt.RunSeconds(2);
		EXPECT_EQ(ends, run);
	}
}

} // namespace
