#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/RemoteConfig.h"
#include "game/framework/Ads/RemoteConfigWrapper.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// One format of the facade: its switch, the line that stands for the ad, and a call that reports
// whether its callback ran.
struct Format {
	const char* name;
	std::string_view switchKey;
	std::string_view line;
	// A plain function pointer, so the loop can also compare it with &Banner to single out the
	// format without a callback.
	bool (*show)(); // true when the reward or success came back
};

// Reports only a callback that ran before the show call returned.
bool Rewarded() {
	bool got = false;
	TamrokMediation::ShowRewarded([&] { got = true; }, nullptr, "RV_Test");
	return got;
}
bool Interstitial() {
	bool got = false;
	TamrokMediation::ShowInterstitial([&] { got = true; }, nullptr, "SmartIS");
	return got;
}
bool Banner() {
	TamrokMediation::ShowBanner("default");
	return false; // a banner has no callback
}

const Format Formats[] = {
    {"rewarded", TamrokMediation::RewardedSwitch, TamrokMediation::RewardedLine, &Rewarded},
    {"interstitial", TamrokMediation::InterstitialSwitch, TamrokMediation::InterstitialLine, &Interstitial},
    {"banner", TamrokMediation::BannerSwitch, TamrokMediation::BannerLine, &Banner},
};

// Switch absent (the built-in default, on), on, off, and lower-case "false".
TEST(AdFacadeTest, EachFormatFollowsItsSwitch) {
	const struct {
		std::optional<std::string> value;
		bool on;
	} switches[] = {{std::nullopt, true}, {"true", true}, {"false", false}, {"False", false}};
	for (const Format& f : Formats)
		for (const auto& s : switches) {
			SCOPED_TRACE(std::string(f.name) + " switch " + s.value.value_or("absent"));
			// A new runtime for each pair starts the log count from nothing and keeps one case's
			// switch value out of the next.
			TestRuntime rt;
			// The absent case leaves the key unset, which is how the built-in default gets tested.
			if (s.value) RemoteConfig::Set(std::string(f.switchKey), *s.value);
			// With the interstitial at "False", for example, its line must appear 0 times and
			// granted must be true; at "true" the line appears once and granted is false.
			const bool granted = f.show();
			EXPECT_EQ(rt.Log().CountContaining(f.line), s.on ? 1 : 0);
			// Switched off, a rewarded or interstitial callback runs before the call returns.
			EXPECT_EQ(granted, !s.on && f.show != &Banner);
		}
}

TEST(AdFacadeTest, AMissingCallbackIsSkippedAndHidingTheBannerIsLogged) {
	TestRuntime rt;
	// Both formats are switched off so that each call reaches the point where it would run its
	// callback, which is null here. Getting past the two calls is the check.
	RemoteConfig::Set("HasRewarded", "false");
	RemoteConfig::Set("HasInterstitial", "false");
	TamrokMediation::ShowRewarded(nullptr, nullptr, "RV_Test");
	TamrokMediation::ShowInterstitial(nullptr, nullptr, "SmartIS");
	TamrokMediation::HideBanner();
	EXPECT_EQ(rt.Log().CountContaining(TamrokMediation::BannerHiddenLine), 1);
}

TEST(AdFacadeTest, RemoteTextThatDoesNotReadAnswersTheCallersDefault) {
	TestRuntime rt;
	RemoteConfig::Set("Flag", "maybe");
	RemoteConfig::Set("Number", "lots");
	// Asking with both defaults tells a real fallback from a fixed answer.
	EXPECT_TRUE(RemoteConfigWrapper::GetBoolValue("Flag", true));
	EXPECT_FALSE(RemoteConfigWrapper::GetBoolValue("Flag", false));
	EXPECT_EQ(RemoteConfigWrapper::GetIntValue("Number", 7), 7);
	EXPECT_EQ(RemoteConfigWrapper::GetFloatValue("Number", 2.5f), 2.5f);
	// Any text reads as a string, so the stored value wins over the default here.
	EXPECT_EQ(RemoteConfigWrapper::GetStringValue("Number", "x"), "lots");
	EXPECT_EQ(RemoteConfigWrapper::GetFloatValue("Missing", 120.0f), 120.0f);
	RemoteConfig::Set("Number", "0.5");
	EXPECT_EQ(RemoteConfigWrapper::GetFloatValue("Number", 2.5f), 0.5f);
}

TEST(AdFacadeTest, TheBackupReaderAnswersFixedValues) {
	TestRuntime rt;
	// Stored remote text has no effect on this reader: the flag is set to false and still answers
	// true.
	RemoteConfig::Set("HasTimedIS", "false");
	EXPECT_TRUE(BackupRemoteWrapper::GetBoolValue("HasTimedIS"));
	EXPECT_EQ(BackupRemoteWrapper::GetIntValue("any"), 0);
	EXPECT_EQ(BackupRemoteWrapper::GetFloatValue("any"), 0.0f);
	EXPECT_EQ(BackupRemoteWrapper::GetStringValue("any"), "");
}

} // namespace
