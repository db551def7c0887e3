/*
 * Checks the HUD readouts for experience, money, gems and golden buttons against the saved values
 * they show. The level arithmetic is tested on its own with tables; the displays are built into a
 * small scene and driven through the SaveData setters. Labels are read straight after a setter
 * with no frame in between, so a display has to redraw inside the change event itself. A first
 * frame has to run before that, because it does the initial render.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/ExperienceDisplay.h"
#include "game/presentation/MoneyPopper/ExperienceProgress.h"
#include "game/presentation/MoneyPopper/GemDisplay.h"
#include "game/presentation/MoneyPopper/GoldenButtonDisplay.h"
#include "game/presentation/MoneyPopper/MoneyDisplay.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// Entry i is the total experience at which level i + 1 begins, so thirteen entries give thirteen
// levels.
const std::vector<int> ShippedLevels{0, 3, 8, 15, 25, 38, 55, 75, 100, 130, 170, 220, 1000000};

TEST(ExperienceProgressTest, ShippedCurveAndItsEnds) {
	// Expected values run level, progress, span, full. For 219 the level began at 170 and the next
	// begins at 220, giving 49 of 50. The top level has no next threshold, so it reuses the last
	// span, 1000000 - 220 = 999780, for both numbers. A one-entry list has no span to reuse and is
	// still full, while an empty list is level 1 and not full.
	struct Case {
		std::vector<int> list;
		int exp;
		ExperienceProgress expected;
	} cases[] = {
	    {ShippedLevels, 0, {1, 0, 3, false}},
	    {ShippedLevels, 2, {1, 2, 3, false}},
	    {ShippedLevels, 3, {2, 0, 5, false}},
	    {ShippedLevels, 219, {11, 49, 50, false}},
	    {ShippedLevels, 220, {12, 0, 999780, false}},
	    {ShippedLevels, 1000000, {13, 999780, 999780, true}}, // top level: full bar
	    {ShippedLevels, 5000000, {13, 999780, 999780, true}},
	    {ShippedLevels, -4, {1, 0, 3, false}}, // below the first: level 1, no progress
	    {{0, 10, 30}, 10, {2, 0, 20, false}},
	    {{5, 10}, 2, {1, 0, 5, false}},
	    {{0}, 7, {1, 0, 0, true}},
	    {{}, 7, {1, 0, 0, false}},
	};
	for (const Case& c : cases) {
		const ExperienceProgress got = ProgressFor(c.list, c.exp);
		EXPECT_EQ(got.level, c.expected.level) << c.exp;
		EXPECT_EQ(got.progress, c.expected.progress) << c.exp;
		EXPECT_EQ(got.span, c.expected.span) << c.exp;
		EXPECT_EQ(got.full, c.expected.full) << c.exp;
	}
	// Unlike ProgressFor, this result is not raised to 1: 29 has reached 0 and 10 and gives 2,
	// while 2 has not reached 5 and gives 0.
	EXPECT_EQ(CalculateLevel({0, 10, 30, 60}, 29), 2);
	EXPECT_EQ(CalculateLevel({5, 10}, 2), 0);
}

// Keeps the announced levels in order, repeats included, so that a test can check how often the
// event fired as well as what it carried.
class Heard : public Component {
public:
	std::vector<int> levels;
	void Level(int level) { levels.push_back(level); }
};

TEST(ExperienceDisplayTest, RedrawsAndAnnouncesTheLevelOnEveryChange) {
	TestRuntime rt;
	ExperienceDisplay* display = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& level = ctx.CreateObject("Level").AddComponent<Ui::Text>();
		auto& progress = ctx.CreateObject("Progress").AddComponent<Ui::Text>();
		auto& bar = ctx.CreateObject("Bar").AddComponent<Ui::Slider>();
		display = &ctx.CreateObject("Experience").AddComponent<ExperienceDisplay>();
		display->levelText = Handle<Ui::Text>(&level);
		display->experienceText = Handle<Ui::Text>(&progress);
		display->slider = Handle<Ui::Slider>(&bar);
		display->levelExpList = ShippedLevels;
	});
	auto& heard = rt.Create("Heard").AddComponent<Heard>();
	// Listening starts before the first frame, so the announcement made by the initial render is
	// caught too.
	EventManager::StartListening(ExperienceDisplay::OnLevelChanged, heard, &Heard::Level);
	rt.RunFrames(1); // first frame: render
	SaveData::SetExperience(1);
	SaveData::SetExperience(2); // same level, still announced
	SaveData::SetExperience(10);
	// The first 1 comes from the initial render and the other three entries from the setters.
	// Experience 10 lies in level 3, which runs from 8 to 15, hence 2 of 7 below.
	EXPECT_EQ(heard.levels, (std::vector<int>{1, 1, 1, 3}));
	EXPECT_EQ(display->levelText->GetText(), "3");
	EXPECT_EQ(display->experienceText->GetText(), "2/7");
	EXPECT_EQ(display->slider->maxValue, 7.0f);
	EXPECT_EQ(display->slider->Value(), 2.0f);

	SaveData::SetExperience(2000000);
	EXPECT_EQ(display->levelText->GetText(), "13");
	EXPECT_EQ(display->slider->NormalizedValue(), 1.0f);
}

TEST(HudCounterTest, TwinsFollowTheirChangeEventsAndTheGoldenButtonRedrawsOnEnable) {
	TestRuntime rt;
	// Saved before the display exists, so the first render has to read the stored value rather
	// than wait for an event.
	SaveData::SetMoney(12500);
	MoneyDisplay* money = nullptr;
	GemDisplay* gems = nullptr;
	GoldenButtonDisplay* buttons = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		auto make = [&](const char* name) {
			return Handle<Ui::Text>(&ctx.CreateObject(name).AddComponent<Ui::Text>());
		};
		money = &ctx.CreateObject("Money").AddComponent<MoneyDisplay>();
		money->textField = make("MoneyText");
		gems = &ctx.CreateObject("Gems").AddComponent<GemDisplay>();
		gems->textField = make("GemText");
		buttons = &ctx.CreateObject("Buttons").AddComponent<GoldenButtonDisplay>();
		buttons->textField = make("ButtonText");
	});
	rt.RunFrames(1);
	// Exact halves go to the even neighbour: 12.5 becomes 12 here, while 1.5 becomes 2 and 13.5
	// becomes 14 below.
	EXPECT_EQ(money->textField->GetText(), "12K");
	EXPECT_EQ(gems->textField->GetText(), "0");

	SaveData::SetMoney(1500000);
	SaveData::SetGem(13500);
	SaveData::SetGoldenButton(7);
	EXPECT_EQ(money->textField->GetText(), "2M");
	EXPECT_EQ(gems->textField->GetText(), "14K");
	EXPECT_EQ(buttons->textField->GetText(), "7");

	// Both values change while their displays are inactive. Showing the objects again redraws only
	// the golden button count.
	money->Object().SetActive(false);
	buttons->Object().SetActive(false);
	SaveData::SetMoney(3);
	SaveData::SetGoldenButton(9);
	money->Object().SetActive(true);
	buttons->Object().SetActive(true);
	EXPECT_EQ(money->textField->GetText(), "2M"); // missed while hidden
	EXPECT_EQ(buttons->textField->GetText(), "9");
}

TEST(HudCounterTest, BringForwardLiftsTheCanvasForUnscaledSeconds) {
	TestRuntime rt;
	MoneyDisplay* money = nullptr;
	Ui::Canvas* canvas = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& root = ctx.CreateObject("Hud");
		canvas = &root.AddComponent<Ui::Canvas>();
		canvas->sortingOrder = 5;
		money = &ctx.CreateObject("Money", &root.GetTransform()).AddComponent<MoneyDisplay>();
	});
	rt.RunFrames(1); // the nearest canvas is taken at the first frame
	// At half speed a hold counted in scaled time would still be running at 2.6 s, with only 1.3 s
	// used up, and the last check would fail.
	rt.Get().SetTimeScale(0.5f);
	money->BringForward(2.5f);
	EXPECT_EQ(canvas->sortingOrder, 1000);
	rt.RunSeconds(2.4f);
	EXPECT_EQ(canvas->sortingOrder, 1000);
	rt.RunSeconds(0.2f);
	// The order returns to the canvas's own 5, not to zero.
	EXPECT_EQ(canvas->sortingOrder, 5);
}

} // namespace
