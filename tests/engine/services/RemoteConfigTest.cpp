#include <gtest/gtest.h>

#include "engine/services/RemoteConfig.h"
#include "tests/engine/services/TempDataDir.h"

namespace {

using namespace Engine;

constexpr const char* Defaults =
    R"({"interstitial_gap": 90, "show_ads": true, "shop_title": "Motel", "tip_rate": 0.25})";

TEST(RemoteConfigTest, DefaultsAnswerAndUnknownKeysGiveTheCallersDefault) {
	TestRuntime rt;
	RemoteConfig::SetDefaultsText(Defaults);
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap", 5), 90);
	EXPECT_TRUE(RemoteConfig::GetBool("show_ads", false));
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Motel");
	EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("tip_rate", 1.0f), 0.25f);
	EXPECT_EQ(RemoteConfig::GetInt("missing", 7), 7);
	EXPECT_EQ(RemoteConfig::GetString("missing", "none"), "none");
	EXPECT_EQ(RemoteConfig::GetInt("shop_title", -1), -1); // text that is no number
	EXPECT_EQ(RemoteConfig::GetInt("tip_rate", -1), -1);   // not a whole number
	EXPECT_FALSE(RemoteConfig::GetBool("shop_title", false));
}

TEST(RemoteConfigTest, OverrideFileWinsOverTheDefaultsFile) {
	TempDataDir dir;
	dir.Write("defaults.json", Defaults);
	dir.Write("remote-config.json", R"({"interstitial_gap": 30, "show_ads": "FALSE"})");
	TestRuntime rt(dir.Options());
	RemoteConfig::SetDefaultsFile((dir.path / "defaults.json").string());
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap"), 30);
	EXPECT_FALSE(RemoteConfig::GetBool("show_ads", true));
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Motel"); // not overridden
}

TEST(RemoteConfigTest, ChangesMidTestShowAtTheNextCall) {
	TempDataDir dir;
	TestRuntime rt(dir.Options());
	RemoteConfig::SetDefaultsText(Defaults);
	RemoteConfig::Set("interstitial_gap", "45");
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap"), 45);

	dir.Write("remote-config.json", R"({"shop_title": "Inn"})");
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Motel"); // files are read on Refresh
	RemoteConfig::Refresh();
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Inn");
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap"), 45); // a test's value outlives Refresh

	dir.Write("remote-config.json", "{not json");
	RemoteConfig::Refresh();
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Inn"); // a broken file keeps the last table
	EXPECT_EQ(rt.Log().CountContaining("is not a JSON object"), 1);
	ExpectLog(LogLevel::Error, "remote-config.json is not a JSON object");

	RemoteConfig::ClearSet();
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap"), 90);
}

} // namespace
