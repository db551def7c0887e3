/*
 * Checks how upgrade prices are computed from text formulas in x, where x is the level minus one.
 * The parameterised test loads the game's real asset files and compares three points of each
 * formula with a table, so a change to the content shows up here. The remaining tests need no
 * content files: they cover the default formula, function names that contain an x, and a formula
 * that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/util/Log.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/UpgradePrice.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::UpgradeSystem::Upgrade;

// The shipped formulas at level 1, level 2 and the top level (x = level − 1).
struct PriceCase {
	const char* upgrade;
	float atOne, atTwo, atMax;
};

// Apart from the flat skill_speed the prices rise in equal steps: income adds 250 per level, so
// level 10 costs 200 + 9 * 250 = 2450. A change to a formula or a maximum level in the content
// files needs a matching change here.
const PriceCase Prices[] = {
    // upgrade          L1      L2      max
    {"player_speed", 100.0f, 250.0f, 850.0f},   // max 6
    {"stack_capacity", 80.0f, 200.0f, 1160.0f}, // max 10
    {"bag_capacity", 60.0f, 150.0f, 870.0f},    // max 10
    {"income", 200.0f, 450.0f, 2450.0f},        // max 10
    {"skill_speed", 400.0f, 400.0f, 400.0f},    // max 2
    {"room_level", 500.0f, 1200.0f, 1900.0f},   // max 3
    {"staff_speed", 150.0f, 300.0f, 900.0f},    // max 6
};

class UpgradePriceTest : public testing::TestWithParam<PriceCase> {};

TEST_P(UpgradePriceTest, ShippedFormulaPricesLevelOneTwoAndTheTop) {
	TestRuntime rt;
	// Built from the source directory, so the test does not depend on the folder it is started
	// from.
	const std::string folder = std::string(WAYSIDE_SOURCE_DIR) + "/content/assets/";
	// Both asset types are registered before the files that contain them are loaded.
	TamrokGame::UpgradeSystem::RegisterUpgradeAssets(AssetSystem::Current());
	RegisterUpgradePriceAssets(AssetSystem::Current());
	AssetSystem::Current().LoadFile(folder + "upgrades.json");
	AssetSystem::Current().LoadFile(folder + "upgrade_prices.json");
	const PriceCase& c = GetParam();
	// An upgrade and its price are separate assets that share one name, so the same string finds
	// both.
	const Upgrade* upgrade = Assets<Upgrade>::Find(c.upgrade);
	const UpgradePrice* price = Assets<UpgradePrice>::Find(c.upgrade);
	// A missing asset ends the test here, before the pointers are used below.
	ASSERT_NE(upgrade, nullptr);
	ASSERT_NE(price, nullptr);
	EXPECT_EQ(price->Evaluate(0.0f), c.atOne);
	EXPECT_EQ(price->Evaluate(1.0f), c.atTwo);
	// The top comes from the loaded upgrade, not from the table: a maximum of 6 evaluates x = 5,
	// so player_speed gives 100 + 5 * 150 = 850.
	EXPECT_EQ(price->Evaluate(static_cast<float>(upgrade->maxLevel - 1)), c.atMax);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, UpgradePriceTest, testing::ValuesIn(Prices),
                         [](const auto& info) { return std::string(info.param.upgrade); });

TEST(UpgradePriceFormulaTest, DefaultFormulaIsTwoHundredFiftyPerLevel) {
	UpgradePrice price;
	EXPECT_EQ(price.Evaluate(0.0f), 250.0f);
	EXPECT_EQ(price.Evaluate(1.0f), 500.0f);
	// x = 3 stands for level 4: 250 + 3 * 250 = 1000.
	EXPECT_EQ(price.Evaluate(3.0f), 1000.0f);
}

// A function name holding an x is left whole: only the variable is the level.
TEST(UpgradePriceFormulaTest, FunctionNamesWithAnXStillWork) {
	UpgradePrice price;
	// Replacing each letter x with the number would also break the name "max". At x = 0 the floor
	// of 100 wins over 0; at x = 2 the product 600 wins.
	price.equation = "max(100, x*300)";
	EXPECT_EQ(price.Evaluate(0.0f), 100.0f);
	EXPECT_EQ(price.Evaluate(2.0f), 600.0f);
}

// A formula the evaluator cannot read names its upgrade once and gives no price, however often asked.
TEST(UpgradePriceFormulaTest, MalformedFormulaNamesTheUpgradeOnceAndGivesNoPrice) {
	TestRuntime rt;
	RegisterUpgradePriceAssets(AssetSystem::Current());
	AssetSystem::Current().LoadTexts(
	    {{"upgrade_prices.json", R"([{"name": "player_speed", "equation": "100+*x"}])"}});
	const UpgradePrice* price = Assets<UpgradePrice>::Find("player_speed");
	ASSERT_NE(price, nullptr);
	// The result is optional, so an unreadable formula gives no value instead of a zero that could
	// pass for a free upgrade.
	EXPECT_EQ(price->Evaluate(0.0f), std::nullopt);
	EXPECT_EQ(price->Evaluate(1.0f), std::nullopt);
	// Two evaluations failed above, yet the message may appear just once.
	EXPECT_EQ(rt.Log().CountContaining("UpgradePrice 'player_speed': cannot read the formula \"100+*x\""), 1);
	ExpectLog(LogLevel::Error, "UpgradePrice 'player_speed': cannot read the formula");
	ExpectLog(LogLevel::Error, "Formula: \"100+*x\"");
}

} // namespace
