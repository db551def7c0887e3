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
		offer->gemCost = 10;
	});
	offer->OnClick();
	EXPECT_EQ(SaveData::Gem(), 50);
}

TEST(UpgradeButtonTimerTest, LabelIsMinutesAndTwoDigitSeconds) {
	const std::pair<double, const char*> cases[] = {{245.0, "4:05"}, {245.9, "4:05"}, {59.0, "0:59"},
	                                                {0.0, "0:00"},   {-3.0, "0:00"},  {3600.0, "60:00"}};
	for (auto [seconds, text] : cases)
		EXPECT_EQ(UpgradeButtonTimer::Label(seconds), text) << seconds;
}

} // namespace
