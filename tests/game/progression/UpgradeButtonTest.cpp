/*
 * Exercises an upgrade button end to end: from money and level in the save, through the button's
 * state, price and labels, to a click that charges the player and announces the purchase. Build
 * writes the save first and then makes a scene in which the button, its parser, the look objects
 * and the level bars are wired together, so a test only picks the starting numbers. PurchaseLog
 * records the announcements, and the checks read the save, the upgrade asset and the UI side by
 * side. Ad purchases and the forced-off switch go through the same click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/services/Haptics.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeGraphics.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeManager;

// Hears the two purchase events, in order.
class PurchaseLog : public Component {
public:
	// One list for both events, so that their relative order can be compared and not just their
	// number.
	std::vector<std::string> heard;
	void Upgraded(Upgrade& u) { heard.push_back("OnUpgrade " + u.key); }
	void After(Upgrade& u) { heard.push_back("OnAfterUpgrade " + u.key); }

protected:
	void OnEnable() override {
		EventManager::StartListening("OnUpgrade", *this, &PurchaseLog::Upgraded);
		EventManager::StartListening("OnAfterUpgrade", *this, &PurchaseLog::After);
	}
};

// One Speed button (default formula 250 × level) with a level label, a price label, the active
// and disabled state objects, and a row of four level bars.
class UpgradeButtonTest : public testing::Test {
protected:
	void SetUp() override {
		// The upgrade asset type is registered before the text that holds such assets is loaded.
		TamrokGame::UpgradeSystem::RegisterUpgradeAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts(
		    {{"upgrades.json", R"([{"name": "speed", "displayName": "Speed", "maxLevel": 6}])"}});
		// Fetched once and kept: the asset stays the same object when a test calls Build again,
		// and the tests expect its level to follow the newly saved one.
		speed = Assets<Upgrade>::Get("speed");
	}
	// Builds the scene around the given save. It may run several times in one test, and each run
	// points the raw component pointers at the new objects.
	void Build(float money, int level, bool isAd = false, bool force = false) {
		// A second Build would otherwise leave pointers to the previous scene's bars in the list,
		// and LitBars would read them.
		bars.clear();
		// Money and level are saved before the scene exists, so the components find them when they
		// start.
		SaveData::SetMoney(money);
		SaveData::SetUpgradeLevel("speed", level);
		rt.Build([&](SceneBuildContext& ctx) {
			ctx.CreateObject("UpgradeManager").AddComponent<UpgradeManager>().upgrades = {speed};
			log = &ctx.CreateObject("Log").AddComponent<PurchaseLog>();
			SceneObject& o = ctx.CreateObject("SpeedButton");
			ui = &o.AddComponent<Ui::Button>();
			levelText = &ctx.CreateObject("Level", &o.GetTransform()).AddComponent<Ui::Text>();
			// The parser replaces the whole placeholder: at level 1 "*level*" is expected to read
			// "Level 1".
			levelText->SetText("*level*");
			priceText = &ctx.CreateObject("Price", &o.GetTransform()).AddComponent<Ui::Text>();
			// The dollar sign belongs to the template, yet at the top level the label must read
			// just "FULL", so the parser cannot simply swap the placeholder there.
			priceText->SetText("$*price*");
			auto& parser = o.AddComponent<TamrokGame::ButtonParser>();
			parser.texts = {HandleOf(*levelText), HandleOf(*priceText)};
			button = &o.AddComponent<UpgradeButton>();
			button->upgrade = speed;
			// Points at the fixture's own price with its default formula, so no price asset has to
			// be loaded.
			button->price = &price;
			button->isAd = isAd;
			button->SetForceDeactive(force);
			active = &ctx.CreateObject("ActiveLook", &o.GetTransform());
			disabled = &ctx.CreateObject("DisabledLook", &o.GetTransform());
			// Keys are the names State() gives; the object under the current name is shown and the
			// other hidden.
			button->stateToObjects = {{"Active", active->GetHandle()}, {"Disabled", disabled->GetHandle()}};
			auto& graphics = o.AddComponent<UpgradeGraphics>();
			graphics.upgradeButton = HandleOf(*button);
			for (int i = 0; i < 4; ++i) {
				auto& bar = ctx.CreateObject("Bar", &o.GetTransform()).AddComponent<LevelBar>();
				bar.colors = {Color::Black(), Color::White()};
				graphics.levelBars.push_back(HandleOf(bar));
				bars.push_back(&bar);
			}
		});
		// Runs one frame so that labels, state and bars are set up before a test looks at them.
		rt.RunFrames(1);
	}
	int LitBars() const {
		int lit = 0;
		for (const LevelBar* b : bars)
			lit += b->IsLit();
		return lit;
	}

	TestRuntime rt;
	UpgradePrice price; // "250+x*250"
	Upgrade* speed = nullptr;
	PurchaseLog* log = nullptr;
	Ui::Button* ui = nullptr;
	Ui::Text *levelText = nullptr, *priceText = nullptr;
	UpgradeButton* button = nullptr;
	SceneObject *active = nullptr, *disabled = nullptr;
	std::vector<LevelBar*> bars;
};

// A starting situation (money, level, ad, force) followed by what the button must show for it.
struct StateCase {
	const char* name;
	float money;
	int level;
	bool isAd, force;
	const char* state;
	bool interactable;
	const char* price;
};

// Level 1 costs 250 + 0 * 250 = 250 and level 2 costs 250 + 1 * 250 = 500; level 6 is the asset's
// maximum, so there is no price. An ad button is Active with no money but still stops at the top.
// In these rows only the top level makes the button unpressable: lack of money or the force switch
// changes the state alone.
const StateCase States[] = {
    // name            money   level ad     force  state       press  price
    {"Affordable", 300.0f, 1, false, false, "Active", true, "$250"},
    {"TooPoor", 100.0f, 1, false, false, "Disabled", true, "$250"}, // pressable, does nothing
    {"AtTheTop", 9999.0f, 6, false, false, "Disabled", false, "FULL"},
    {"AdTwinPoor", 0.0f, 2, true, false, "Active", true, "$500"},
    {"AdTwinAtTop", 0.0f, 6, true, false, "Disabled", false, "FULL"},
    {"ForcedOff", 9999.0f, 1, false, true, "Disabled", true, "$250"},
};

class UpgradeButtonStateTest : public UpgradeButtonTest, public testing::WithParamInterface<StateCase> {};

TEST_P(UpgradeButtonStateTest, RulesPickStatePressabilityAndPrice) {
	const StateCase& c = GetParam();
	Build(c.money, c.level, c.isAd, c.force);
	EXPECT_EQ(button->State(), c.state);
	EXPECT_EQ(ui->interactable, c.interactable);
	EXPECT_EQ(priceText->GetText(), c.price);
	EXPECT_EQ(levelText->GetText(), "Level " + std::to_string(c.level));
	// The expected name is a C string, so it is wrapped in std::string; a bare == would compare
	// addresses instead of letters.
	EXPECT_EQ(active->ActiveSelf(), std::string(c.state) == "Active");
	EXPECT_EQ(disabled->ActiveSelf(), std::string(c.state) == "Disabled");
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(States, UpgradeButtonStateTest, testing::ValuesIn(States),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeButtonTest, BuyingTakesThePriceRaisesTheLevelAndAnnouncesInOrder) {
	Build(300.0f, 1);
	button->Click();
	// 300 - 250 leaves 50, which is below the next price of 500, hence the Disabled state further
	// down.
	EXPECT_EQ(SaveData::Money(), 50.0f);
	// The level has to change in the asset and in the save alike; the labels are already right
	// without running a frame.
	EXPECT_EQ(speed->level, 2);
	EXPECT_EQ(SaveData::GetUpgradeLevel("speed"), 2);
	EXPECT_EQ(log->heard, (std::vector<std::string>{"OnUpgrade speed", "OnAfterUpgrade speed"}));
	EXPECT_EQ(levelText->GetText(), "Level 2");
	EXPECT_EQ(priceText->GetText(), "$500");
	EXPECT_EQ(button->State(), "Disabled"); // 50 left
	EXPECT_FALSE(ui->IsActiveAndEnabled()); // held until the punch ends
	rt.RunSeconds(0.5f);
	EXPECT_TRUE(ui->IsActiveAndEnabled());
	EXPECT_EQ(Haptics::Played().back(), HapticPreset::SoftImpact);
}

TEST_F(UpgradeButtonTest, TooPoorOrAtTheTopAClickTakesNothingAndAnnouncesNothing) {
	Build(100.0f, 1);
	button->Click();
	EXPECT_EQ(SaveData::Money(), 100.0f);
	EXPECT_EQ(speed->level, 1);
	EXPECT_TRUE(log->heard.empty());
	// This builds a new PurchaseLog too, so the last check covers the second click alone.
	Build(9999.0f, 6);
	button->Click();
	EXPECT_EQ(SaveData::Money(), 9999.0f);
	EXPECT_EQ(speed->level, 6);
	EXPECT_TRUE(log->heard.empty());
}

TEST_F(UpgradeButtonTest, AdTwinRaisesForFreeWhenTheVideoPays) {
	// With videos on, the video stands in the log and its reward waits for the network.
	RemoteConfig::Set("HasRewarded", "true");
	// No money at all, so a raised level can only come from the video reward.
	Build(0.0f, 1, true);
	button->Click();
	// The request is logged but the reward is still pending, so the level must not move yet.
	EXPECT_EQ(rt.Log().CountContaining(TamrokMediation::RewardedLine), 1);
	EXPECT_EQ(speed->level, 1);
	// With them off, as this build ships, the reward is granted at once.
	RemoteConfig::Set("HasRewarded", "false");
	button->Click();
	EXPECT_EQ(speed->level, 2);
	EXPECT_EQ(SaveData::Money(), 0.0f);
	// The free purchase announces both events, just as a paid one does.
	EXPECT_EQ(log->heard.size(), 2u);
	Build(0.0f, 1, true, true); // forced off: not even the video is asked for
	RemoteConfig::Set("HasRewarded", "true");
	button->Click();
	// The log still holds the line from the first click, so a count of 1 means that no further
	// request was made.
	EXPECT_EQ(rt.Log().CountContaining(TamrokMediation::RewardedLine), 1);
}

TEST_F(UpgradeButtonTest, MoneyArrivingWakesTheButton) {
	Build(100.0f, 1);
	EXPECT_EQ(button->State(), "Disabled");
	// 260 covers the price of 250. No frame is run afterwards, so the state must be right as soon
	// as the money is set.
	SaveData::SetMoney(260.0f);
	EXPECT_EQ(button->State(), "Active");
}

// Four bars fill with the level and start again empty after every fourth.
TEST_F(UpgradeButtonTest, LevelBarsWrapEveryFourLevels) {
	// Pairs of level and lit bars, following (level - 1) % 4 + 1: level 4 gives 3 + 1 = 4, level 5
	// gives 0 + 1 = 1.
	const std::pair<int, int> cases[] = {{1, 1}, {4, 4}, {5, 1}, {6, 2}};
	for (auto [level, lit] : cases) {
		Build(0.0f, level);
		EXPECT_EQ(LitBars(), lit) << "level " << level;
	}
	EXPECT_FALSE(UpgradeGraphics::IsLit(0, 0, 3)); // no bars: nothing to light
}

} // namespace
