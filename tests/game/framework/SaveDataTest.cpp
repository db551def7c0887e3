/*
 * Checks the saved game values: their defaults, the limits applied on writing, the keys they are
 * stored under and how they survive a restart. Most tests write through SaveData and read the raw
 * preference, or the other way round, so that the key names stay compatible with existing saves.
 * Restarts are played by closing one runtime and opening another on the same folder. The last
 * group writes rows straight into the database to see how damaged values are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
namespace Prefs = Engine::Prefs;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::StoreSystem::StoreItemType;

// Records each announced value in order, so a test can check both what was raised and how often.
class Heard : public Component {
public:
	std::vector<float> money;
	std::vector<int> gems;
	void Money(float v) { money.push_back(v); }
	void Gems(int v) { gems.push_back(v); }
};

// Several defaults are not zero: levels, attempts, upgrades and settings start at 1, so a missing
// key cannot simply be read as 0.
TEST(SaveDataTest, FreshInstallDefaults) {
	TestRuntime rt;
	EXPECT_EQ(SaveData::Money(), 0.0f);
	EXPECT_EQ(SaveData::CurrentLevel(), 1);
	EXPECT_EQ(SaveData::AttemptCount(), 1);
	EXPECT_FALSE(SaveData::IsTutorialFinished());
	EXPECT_TRUE(SaveData::IsFirstLaunch());
	EXPECT_EQ(SaveData::GetUpgradeLevel("player_speed"), 1);
	EXPECT_EQ(SaveData::GetSettingState("Sound"), 1);
	EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), "None");
	EXPECT_EQ(SaveData::GetInt("ProgressPercentage"), 0);
}

TEST(SaveDataTest, MoneyClampsAtZeroAndCountersRaiseWhatTheyStore) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	auto& heard = rt.Create("H").AddComponent<Heard>();
	EventManager::StartListening(SaveData::OnMoneyChanged, heard, &Heard::Money);
	EventManager::StartListening(SaveData::OnGemChanged, heard, &Heard::Gems);

	// Money is clamped before it is stored and announced, so listeners hear 0 for -5 and again for
	// 15.5 - 100. Gems have no such limit and keep -3.
	SaveData::SetMoney(-5.0f);
	EXPECT_EQ(SaveData::Money(), 0.0f);
	SaveData::SetMoney(12.5f);
	SaveData::AddMoney(3);
	SaveData::AddMoney(-100);
	EXPECT_EQ(heard.money, (std::vector<float>{0.0f, 12.5f, 15.5f, 0.0f}));

	SaveData::SetGem(-3);
	EXPECT_EQ(SaveData::Gem(), -3);
	EXPECT_EQ(heard.gems, (std::vector<int>{-3}));
}

TEST(SaveDataTest, BooleansAndPrefixedKeys) {
	TestRuntime rt;
	// A flag counts as set for 2 as well, not just for 1.
	Prefs::SetInt("Tutorial", 2);
	EXPECT_TRUE(SaveData::IsTutorialFinished());
	SaveData::SetIsFirstLaunch(false);
	// The default of -1 tells a stored 0 apart from a key that was never written.
	EXPECT_EQ(Prefs::GetInt("FirstLaunch", -1), 0);

	// Without an item name the increment is dropped; with one, two steps of 2 add up to 4.
	SaveData::IncrementWatchedAdsFor("", 5);
	EXPECT_EQ(SaveData::WatchedAdsFor(""), 0);
	SaveData::IncrementWatchedAdsFor("skin_trucker", 2);
	SaveData::IncrementWatchedAdsFor("skin_trucker", 2);
	EXPECT_EQ(Prefs::GetInt("WatchedAdsFor_skin_trucker", 0), 4);

	SaveData::EquipItem(StoreItemType::Pet, "pet_dog");
	EXPECT_EQ(Prefs::GetString("EquippedItems_Pet", ""), "pet_dog");
	SaveData::SetTutorialFinish("Desk", true);
	EXPECT_TRUE(SaveData::GetTutorialFinish("Desk"));
	EXPECT_EQ(Prefs::GetInt("Tutorial_Desk", 0), 1);
}

TEST(SaveDataTest, EveryKeyRoundTripsThroughAClosedAndReopenedStore) {
	// mkdtemp writes the real name over the six X characters, so the pattern has to be a writable
	// array and not a string literal.
	char pattern[] = "/tmp/wayside-savedata-XXXXXX";
	std::string dir = mkdtemp(pattern);
	{
		// The block ends the first runtime before the second one opens the same folder, so the
		// values can only come from disk. The numbers differ from the defaults, otherwise a lost
		// key would go unnoticed. The fractions are exact in binary, which allows plain equality.
		RuntimeOptions o = TestRuntime::DefaultOptions();
		o.dataDir = dir;
		TestRuntime rt(o);
		SaveData::SetMoney(250.5f);
		SaveData::SetGem(7);
		SaveData::SetExperience(11);
		SaveData::SetGoldenButton(3);
		SaveData::SetCurrentLevel(2);
		SaveData::SetAttemptCount(4);
		SaveData::SetIsTutorialFinished(true);
		SaveData::SetIsFirstLaunch(false);
		SaveData::SetUpgradeLevel("income", 5);
		SaveData::SetSettingState("Music", 0);
		SaveData::EquipItem(StoreItemType::Skin, "skin_cowboy");
		SaveData::SetFloat("Speed", 1.5f);
	}
	{
		RuntimeOptions o = TestRuntime::DefaultOptions();
		o.dataDir = dir;
		TestRuntime rt(o);
		EXPECT_EQ(SaveData::Money(), 250.5f);
		EXPECT_EQ(SaveData::Gem(), 7);
		EXPECT_EQ(SaveData::Experience(), 11);
		EXPECT_EQ(SaveData::GoldenButton(), 3);
		EXPECT_EQ(SaveData::CurrentLevel(), 2);
		EXPECT_EQ(SaveData::AttemptCount(), 4);
		EXPECT_TRUE(SaveData::IsTutorialFinished());
		EXPECT_FALSE(SaveData::IsFirstLaunch());
		EXPECT_EQ(SaveData::GetUpgradeLevel("income"), 5);
		EXPECT_EQ(SaveData::GetSettingState("Music"), 0);
		EXPECT_EQ(SaveData::GetEquippedItem(StoreItemType::Skin), "skin_cowboy");
		EXPECT_EQ(SaveData::GetFloat("Speed"), 1.5f);
	}
	// The folder goes last, once the second runtime has been closed as well.
	std::filesystem::remove_all(dir);
}

// --- stored progress as found on disk ----------------------------------------------------------

struct StoredProgress {
	const char* name;
	const char* rows; // prefs rows written by hand before the launch
	bool tutorialFinished;
	float money;
	bool damaged; // the damaged row is named in a warning
};

// A row holds the key, a kind and one column each for whole numbers, fractions and text, where
// kinds 1, 2 and 3 select the column. A value counts only if its kind fits: 42.5 as a fraction is
// kept, while the same digits stored as text read as 0. 9e999 is too large for a double and
// becomes infinity, which is refused too.
const StoredProgress Progress[] = {
    {"NothingStored", "", false, 0.0f, false},
    {"TutorialUnfinished", "('Tutorial', 1, 0, NULL, NULL)", false, 0.0f, false},
    {"TutorialFinished", "('Tutorial', 1, 1, NULL, NULL)", true, 0.0f, false},
    // Only finishing writes the flag, and an unfinished tutorial starts the money over at 100:
    // a flag that is there but cannot be read counts as finished.
    {"TutorialFlagAsText", "('Tutorial', 3, NULL, NULL, 'yes')", true, 0.0f, true},
    {"TutorialFlagUnreadable", "('Tutorial', 1, 'x', NULL, NULL)", true, 0.0f, true},
    {"TutorialFlagOfUnknownKind", "('Tutorial', 7, 1, NULL, NULL)", true, 0.0f, true},
    {"MoneyKept", "('money', 2, NULL, 42.5, NULL)", false, 42.5f, false},
    {"MoneyAsText", "('money', 3, NULL, NULL, '42.5')", false, 0.0f, true},
    {"MoneyUnreadable", "('money', 2, NULL, 'lots', NULL)", false, 0.0f, true},
    {"MoneyInfinite", "('money', 2, NULL, 9e999, NULL)", false, 0.0f, true},
};

class StoredProgressTest : public testing::TestWithParam<StoredProgress> {};

TEST_P(StoredProgressTest, DamagedValuesReadAsTheirDefaultsButTheTutorialStaysFinished) {
	const StoredProgress& c = GetParam();
	TempDir dir;
	{ TestRuntime make(OnDir(dir.Path())); }
	if (*c.rows) ExecOn(dir.File("wayside.db"), std::string("INSERT INTO prefs VALUES") + c.rows);
	TestRuntime rt(OnDir(dir.Path()));
	EXPECT_EQ(SaveData::IsTutorialFinished(), c.tutorialFinished);
	EXPECT_FLOAT_EQ(SaveData::Money(), c.money);
	// Damage is reported as a warning at most; a launch with a broken row must not log an error.
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
	if (c.damaged) ExpectLog(LogLevel::Warning, "Prefs: ");
}

INSTANTIATE_TEST_SUITE_P(Rows, StoredProgressTest, testing::ValuesIn(Progress),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
