/*
 * Checks how a remote setting is looked up and converted. A value given to Set comes first, then
 * the override file in the data directory, then the defaults, and last the default passed by the
 * caller. The getters convert what they find and fall back to the caller's default when it does
 * not fit the type asked for. Tests start a TestRuntime before calling RemoteConfig, and files
 * edited later count only after Refresh.
 */
#include <gtest/gtest.h>

#include "engine/services/RemoteConfig.h"
#include "tests/engine/services/TempDataDir.h"
#include "tests/support/LogGuard.h"

namespace {

using namespace Engine;

constexpr const char* Defaults =
    R"({"interstitial_gap": 90, "show_ads": true, "shop_title": "Motel", "tip_rate": 0.25})";

// Where a key exists, the caller's default differs from the stored value (5 against 90, false
// against true), so a lookup that wrongly fell back would show.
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

// Remote values no int or float holds read as the caller's default with a line naming them.
TEST(RemoteConfigTest, NumbersOutOfRangeAreNamedAndReadAsTheDefault) {
	TestRuntime rt;
	// big is the largest unsigned 64-bit number, low is one below the smallest int, and huge
	// passes the float maximum though a double holds it. JSON has no literal for infinity or NaN,
	// so those two come as text. edge is the largest int and must still be read.
	RemoteConfig::SetDefaultsText(R"({"big": 18446744073709551615, "low": -2147483649, "huge": 1e39,
		"inf": "inf", "nan": "nan", "edge": 2147483647})");
	struct Case {
		const char* key;
		bool isInt;
		const char* logged;
	} cases[] = {
	    {"big", true,
	     "big = 18446744073709551615 is out of range (a whole number from -2147483648 to 2147483647)"},
	    {"low", true, "low = -2147483649 is out of range"},
	    {"huge", false, "huge = 1e+39 is out of range (-3.40282e+38 to 3.40282e+38)"},
	    {"inf", false, "inf = inf is out of range"},
	    {"nan", false, "nan = nan is out of range"},
	};
	for (const Case& c : cases) {
		// Clearing here makes the count of one below belong to this key alone.
		rt.Log().Clear();
		if (c.isInt)
			EXPECT_EQ(RemoteConfig::GetInt(c.key, 7), 7) << c.key;
		else
			EXPECT_EQ(RemoteConfig::GetFloat(c.key, 7.0f), 7.0f) << c.key;
		EXPECT_EQ(rt.Log().Count(LogLevel::Error), 1) << c.key;
		EXPECT_TRUE(rt.Log().Contains(c.logged)) << c.key;
		ExpectLog(LogLevel::Error, c.logged);
	}
	rt.Log().Clear();
	EXPECT_EQ(RemoteConfig::GetInt("edge", 7), 2147483647);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

// Both files are written before the runtime starts, and the override applies without a Refresh.
// Its flag is the text "FALSE", which must read as false whatever its case; the caller's default
// of true would expose a failed conversion.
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
	// Set takes text, and GetInt converts it as it would a value from a file.
	RemoteConfig::Set("interstitial_gap", "45");
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap"), 45);

	dir.Write("remote-config.json", R"({"shop_title": "Inn"})");
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Motel"); // files are read on Refresh
	RemoteConfig::Refresh();
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Inn");
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap"), 45); // a test's value outlives Refresh

	// Parsing fails here, so the table from the previous Refresh stays in use and one error is
	// logged.
	dir.Write("remote-config.json", "{not json");
	RemoteConfig::Refresh();
	EXPECT_EQ(RemoteConfig::GetString("shop_title"), "Inn"); // a broken file keeps the last table
	EXPECT_EQ(rt.Log().CountContaining("is not a JSON object"), 1);
	ExpectLog(LogLevel::Error, "remote-config.json is not a JSON object");

	// With the set value gone, the lookup falls through the file table, which holds only
	// shop_title, to the 90 in the defaults.
	RemoteConfig::ClearSet();
	EXPECT_EQ(RemoteConfig::GetInt("interstitial_gap"), 90);
}

} // namespace
