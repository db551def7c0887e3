/*
 * Tests a skill panel that is paid for with golden buttons and passes each new skill level on to
 * another upgrade. A click on the panel takes the buttons and raises the skill; the mapping beside
 * it then uses the new level as an index into its list and raises the upgrade found there.
 * UpgradeCounter notes the keys in the order they are announced, which shows that the skill comes
 * first and its stat second. The buy button, warning icon, level text and slider are checked as
 * views of the same state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"
#include "game/progression/SliderToUpgrade.h"
#include "game/progression/UpgradeSlider.h"
#include "game/progression/UpgradeWarnIcon.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeManager;

// Counts "OnUpgrade" announcements by upgrade key.
class UpgradeCounter : public Component {
public:
	// Keeps the order as well as the number, so a test can tell the skill's own announcement from
	// the one that follows it.
	std::vector<std::string> keys;
	void Heard(Upgrade& u) { keys.push_back(u.key); }

protected:
	void OnEnable() override { EventManager::StartListening("OnUpgrade", *this, &UpgradeCounter::Heard); }
};

// A four-step skill level mapped onto [a, a, b, c]: reaching skill level i raises entry i.
class UpgradeSliderTest : public testing::Test {
protected:
	void SetUp() override {
		TamrokGame::UpgradeSystem::RegisterUpgradeAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts({{"upgrades.json", R"([{"name": "skill", "maxLevel": 4},
		    {"name": "a", "maxLevel": 10}, {"name": "b", "maxLevel": 10}, {"name": "c", "maxLevel": 10}])"}});
	}
	// Golden buttons and skill level go into the save before the scene is built, so the panel
	// starts from them. The upgrades a, b and c are not set here and begin at level 1.
	void Build(int goldenButtons, int skillLevel) {
		SaveData::SetGoldenButton(goldenButtons);
		SaveData::SetUpgradeLevel("skill", skillLevel);
		rt.Build([&](SceneBuildContext& ctx) {
			ctx.CreateObject("UpgradeManager").AddComponent<UpgradeManager>().upgrades =
			    Assets<Upgrade>::All();
			counter = &ctx.CreateObject("Counter").AddComponent<UpgradeCounter>();
			SceneObject& o = ctx.CreateObject("SkillPanel");
			slider = &ctx.CreateObject("Slider", &o.GetTransform()).AddComponent<Ui::Slider>();
			buy = &ctx.CreateObject("Buy", &o.GetTransform()).AddComponent<Ui::Button>();
			text = &ctx.CreateObject("Level", &o.GetTransform()).AddComponent<Ui::Text>();
			icon = &ctx.CreateObject("Warn", &o.GetTransform()).AddComponent<Ui::CanvasGroup>();
			panel = &o.AddComponent<UpgradeSlider>();
			panel->level = Get("skill");
			// One slider position per skill level, starting with level 1: level 2 takes the second
			// value, 0.5.
			panel->sliderValues = {0.25f, 0.5f, 0.75f, 1.0f};
			panel->contentHeight = {0, 145, 290, 435};
			panel->slider = HandleOf(*slider);
			panel->upgradeButton = HandleOf(*buy);
			panel->levelText = HandleOf(*text);
			auto& mapping = o.AddComponent<SliderToUpgrade>();
			mapping.upgradeLevel = Get("skill");
			// The list is indexed directly by the new skill level, counted from zero. A purchase
			// starts from level 1 and so reaches level 2 first, which picks the third entry, b.
			mapping.upgrades = {Get("a"), Get("a"), Get("b"), Get("c")};
			// The icon sits on the panel object and shows itself through the alpha of its canvas
			// group: 1 when a purchase is possible, 0 when it is not.
			o.AddComponent<UpgradeWarnIcon>().canvasGroup = HandleOf(*icon);
		});
		rt.RunFrames(1);
	}
	static Upgrade* Get(const char* name) { return Assets<Upgrade>::Get(name); }

	TestRuntime rt;
	UpgradeCounter* counter = nullptr;
	Ui::Slider* slider = nullptr;
	Ui::Button* buy = nullptr;
	Ui::Text* text = nullptr;
	Ui::CanvasGroup* icon = nullptr;
	UpgradeSlider* panel = nullptr;
};

TEST_F(UpgradeSliderTest, ThreeGoldenButtonsBuyASkillLevelAndItsStat) {
	Build(3, 1);
	EXPECT_TRUE(buy->interactable);
	EXPECT_EQ(icon->Alpha(), 1.0f);
	EXPECT_EQ(text->GetText(), "<size=110>SKILL LEVEL</size> 1");
	panel->Upgrade();
	// A skill level costs three golden buttons, so 3 - 3 leaves none and the buy button and icon
	// must switch off at once.
	EXPECT_EQ(SaveData::GoldenButton(), 0);
	EXPECT_EQ(Get("skill")->level, 2);
	EXPECT_EQ(Get("b")->level, 2); // entry 2 answers skill level 2
	EXPECT_EQ(Get("a")->level, 1); // entries 0 and 1 are never reached
	EXPECT_EQ(counter->keys, (std::vector<std::string>{"skill", "b"}));
	EXPECT_FALSE(buy->interactable);
	EXPECT_EQ(icon->Alpha(), 0.0f);
	EXPECT_EQ(text->GetText(), "<size=110>SKILL LEVEL</size> 2");
	// The slider glides to its new place, so its value is read only after the movement has had
	// time to end.
	rt.RunSeconds(1.1f);
	EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

TEST_F(UpgradeSliderTest, TwoGoldenButtonsBuyNothing) {
	// One button short of the price. Upgrade is called directly, so the refusal must come from the
	// panel and not just from the greyed-out button.
	Build(2, 1);
	EXPECT_FALSE(buy->interactable);
	panel->Upgrade();
	EXPECT_EQ(SaveData::GoldenButton(), 2);
	EXPECT_EQ(Get("skill")->level, 1);
	EXPECT_TRUE(counter->keys.empty());
}

// At the top skill level a click is refused before anything is taken.
TEST_F(UpgradeSliderTest, AtTheTopAClickTakesNoGoldenButtons) {
	// Nine buttons would pay for three levels, so only the maximum of 4 can be the reason for the
	// refusal.
	Build(9, 4);
	panel->Upgrade();
	EXPECT_EQ(SaveData::GoldenButton(), 9);
	EXPECT_EQ(Get("skill")->level, 4);
	EXPECT_TRUE(counter->keys.empty());
}

// Skill level 3 raises entry 3; the skill level past the list's end raises nothing more.
TEST_F(UpgradeSliderTest, TheStatListIsFollowedToItsEnd) {
	// Nine buttons cover both purchases below (3 + 3), which take the skill from 2 to 3 and then
	// to 4.
	Build(9, 2);
	panel->Upgrade();
	EXPECT_EQ(Get("c")->level, 2);
	panel->Upgrade(); // skill level 4: no entry 4
	EXPECT_EQ(Get("skill")->level, 4);
	EXPECT_EQ(counter->keys, (std::vector<std::string>{"skill", "c", "skill"}));
}

} // namespace
