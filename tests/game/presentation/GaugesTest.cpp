/*
 * Checks the gauges that show time, progress, health, anger and the part of the day, through their
 * values, labels, image fills and events. Components are built in a scene with their images or
 * texts linked by handle; listeners then count the end events while the runtime is stepped to just
 * before and just after the expected moment. That pairing shows both that an event is not early
 * and that it fires once. The timer is also driven over the event bus, and pure mappings such as
 * the label format are tested from tables without a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/presentation/Gauges/BarController.h"
#include "game/presentation/Gauges/CanvasAnger.h"
#include "game/presentation/Gauges/CanvasDayCircle.h"
#include "game/presentation/Gauges/DayPieceSO.h"
#include "game/presentation/Gauges/Health.h"
#include "game/presentation/Gauges/HealthBar.h"
#include "game/presentation/Gauges/Timer.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// One frame, used as the margin around an expected end: sums of float steps may land a frame to
// either side.
constexpr float Step = 0.02f;

TEST(TimerTest, LabelIsWholeMinutesAndTwoDigitSeconds) {
	// Seconds are cut, not rounded: 59.99 gives "0:59" and not "1:00". A time below zero shows as
	// zero.
	const struct {
		float seconds;
		const char* label;
	} cases[] = {{75, "1:15"},     {9, "0:09"},    {9.99f, "0:09"}, {0, "0:00"},
	             {59.99f, "0:59"}, {600, "10:00"}, {-1, "0:00"}};
	for (const auto& c : cases)
		EXPECT_EQ(Timer::Format(c.seconds), c.label) << c.seconds;
}

// A countdown with its fill image and label (found among the children), counting its ends.
class TimerScene : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& o = ctx.CreateObject("Countdown");
			auto& fill = ctx.CreateObject("Fill", &o.GetTransform()).AddComponent<Ui::Image>();
			ctx.CreateObject("Label", &o.GetTransform()).AddComponent<Ui::Text>();
			timer = &o.AddComponent<Timer>();
			// The image is linked by hand, while the text is left for the timer to find among its
			// children.
			timer->timerImage = HandleOf(fill);
		});
		timer->OnTimerEnd.AddListener([this] { ++ends; });
	}
	std::string Label() const { return timer->text->GetText(); }
	float Fill() const { return timer->timerImage->FillAmount(); }

	TestRuntime rt;
	Timer* timer = nullptr;
	int ends = 0;
};

TEST_F(TimerScene, EndsOnceAfterItsTimeShowingZeroAndTurnsRedForTheLastFiveSeconds) {
	timer->StartTimer(10);
	EXPECT_EQ(Label(), "0:10");
	rt.RunSeconds(4.5f);
	// 5.5 s are left: the label cuts that to 5, the fill is 5.5 / 10, and the colour is still
	// white because the real time, not the label, decides. One second later 4.5 s are left and it
	// is red.
	EXPECT_EQ(Label(), "0:05");
	EXPECT_NEAR(Fill(), 0.55f, 0.01f);
	EXPECT_EQ(timer->timerImage->GetColor(), Color::White());
	rt.RunSeconds(1.0f);
	EXPECT_EQ(timer->timerImage->GetColor(), (Color{1, 0, 0, 1}));
	// Brings the total to 9.98 s, one frame short of the end; the two frames after it pass 10 s.
	rt.RunSeconds(4.5f - Step);
	EXPECT_EQ(ends, 0);
	rt.RunSeconds(2 * Step);
	EXPECT_EQ(ends, 1);
	EXPECT_FALSE(timer->isRunning);
	EXPECT_EQ(Label(), "0:00");
	EXPECT_EQ(timer->GetTime(), 0.0f);
	rt.RunSeconds(2);
	EXPECT_EQ(ends, 1);
}

TEST_F(TimerScene, AddedTimeCountsOnceInTheLabelTheFillAndTheEnd) {
	timer->StartTimer(10);
	timer->AddTime(5);
	EXPECT_EQ(Label(), "0:15");
	EXPECT_EQ(timer->GetTime(), 15.0f);
	// The added time raises the total as well as the time left, so the fill is 15 / 15 and starts
	// full.
	EXPECT_EQ(Fill(), 1.0f);
	rt.RunSeconds(15 - 2 * Step);
	EXPECT_EQ(ends, 0);
	// With 0.04 s left the label already reads zero, yet the end has not come: the end follows the
	// time, not the label.
	EXPECT_EQ(Label(), "0:00");
	rt.RunSeconds(3 * Step);
	EXPECT_EQ(ends, 1);

	timer->ResetTimer();
	EXPECT_EQ(timer->additionalTime, 0.0f);
	EXPECT_EQ(timer->duration, 0.0f);
}

// With a duration of zero the fill would be 0 / 0, so this case needs an answer of its own: empty.
TEST_F(TimerScene, StartedFromNothingItEndsAtTheFirstStepWithAnEmptyFill) {
	timer->StartTimer(0);
	rt.RunFrames(1);
	EXPECT_EQ(ends, 1);
	EXPECT_EQ(Fill(), 0.0f);
	EXPECT_EQ(Label(), "0:00");
}

TEST_F(TimerScene, SetTimerKeepsTheRunningStateAndTheBusStopsItWithoutAnEnd) {
	timer->SetTimer(30);
	rt.RunSeconds(1);
	EXPECT_EQ(timer->GetTime(), 30.0f); // not started
	timer->StartTimer(30);
	timer->SetTimer(20);
	EXPECT_TRUE(timer->isRunning);
	EXPECT_EQ(Label(), "0:20");
	rt.RunSeconds(0.5f);
	// Stops the countdown at 19.5 s, which is why the label still reads "0:19" after 30 more
	// seconds and no end is counted.
	EventManager::TriggerEvent(Timer::TimerFinishedEvent);
	EXPECT_FALSE(timer->isRunning);
	rt.RunSeconds(30);
	EXPECT_EQ(ends, 0);
	EXPECT_EQ(Label(), "0:19");

	// Disabled, it no longer hears the bus.
	timer->StartTimer(1);
	timer->SetEnabled(false);
	EventManager::TriggerEvent(Timer::TimerFinishedEvent);
	EXPECT_TRUE(timer->isRunning);
}

class BarScene : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& o = ctx.CreateObject("Bar");
			bar = &o.AddComponent<BarController>();
			auto& image = o.AddComponent<Ui::Image>();
			image.SetFillAmount(0);
			bar->bar = HandleOf(image);
		});
		bar->OnBarCompleted.AddListener([this] { ++completions; });
	}
	TestRuntime rt;
	BarController* bar = nullptr;
	int completions = 0;
};

TEST_F(BarScene, ADoubleStartCompletesOnceAndEmptiesTheBar) {
	bar->StartTimer();
	rt.RunSeconds(1);
	// A full bar takes 2 s at the default rate. The second start must neither go back to empty nor
	// run a second fill beside the first, which would complete early or twice.
	bar->StartTimer(); // from half full: one more second
	rt.RunSeconds(1 - 2 * Step);
	EXPECT_EQ(completions, 0);
	rt.RunSeconds(3 * Step);
	EXPECT_EQ(completions, 1);
	EXPECT_EQ(bar->bar->FillAmount(), 0.0f);
	EXPECT_TRUE(bar->isRunning); // completion leaves it set
	// isRunning is still set here, so it cannot be read as "still filling"; the wait shows that no
	// second completion follows.
	rt.RunSeconds(3);
	EXPECT_EQ(completions, 1);
}

TEST_F(BarScene, StopHoldsTheFillAndTheRateStretchesTheTime) {
	bar->rate = 2;
	bar->StartTimer();
	rt.RunSeconds(2);
	bar->StopTimer();
	EXPECT_FALSE(bar->isRunning);
	const float held = bar->bar->FillAmount();
	// Rate 2 doubles the 2 s to 4 s, so two seconds fill half.
	EXPECT_NEAR(held, 0.5f, 0.02f);
	rt.RunSeconds(5);
	EXPECT_EQ(bar->bar->FillAmount(), held);
	EXPECT_EQ(completions, 0);
}

TEST(HealthTest, DepletesOnceAndReplenishesOnlyPastTheMaximum) {
	TestRuntime rt;
	Health* health = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		health = &ctx.CreateObject("Health").AddComponent<Health>();
		// A starting value that the first frame overwrites with the maximum of 100, so setting it
		// beforehand has no lasting effect.
		health->health = 10; // filled at the first frame
	});
	int depleted = 0, replenished = 0;
	health->OnDepleted.AddListener([&] { ++depleted; });
	health->OnReplenished.AddListener([&] { ++replenished; });
	rt.RunFrames(1);
	EXPECT_EQ(health->health, 100.0f);

	health->Decrease(150);
	// A further loss at zero must not report depletion again.
	health->Decrease(10);
	EXPECT_EQ(health->health, 0.0f);
	EXPECT_EQ(depleted, 1);
	health->Increase(95);
	EXPECT_FALSE(health->isDepleted);
	// 95 + 5 reaches 100 without passing it, so there is no event. Below, 95 + 10 would be 105:
	// the value is capped at 100 and the event fires.
	health->Increase(5); // exactly the maximum
	EXPECT_EQ(replenished, 0);
	health->Decrease(5);
	health->Increase(10);
	EXPECT_EQ(health->health, 100.0f);
	EXPECT_EQ(replenished, 1);
}

TEST(HealthBarTest, InitShowsAFullBarAndLaterValuesAgainstTheNewMaximum) {
	TestRuntime rt;
	HealthBar* view = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		SceneObject& o = ctx.CreateObject("HealthBar");
		view = &o.AddComponent<HealthBar>();
		view->slider = HandleOf(o.AddComponent<Ui::Slider>());
	});
	view->Init(100);
	EXPECT_EQ(view->slider->Value(), 100.0f);
	EXPECT_EQ(view->slider->NormalizedValue(), 1.0f);
	view->SetValue(1);
	// 1 of 100, which shows that Init() moved the slider's maximum too; against a maximum of 1 the
	// bar would be full.
	EXPECT_FLOAT_EQ(view->slider->NormalizedValue(), 0.01f);
	EXPECT_EQ(view->Value(), 1.0f);
}

TEST(CanvasAngerTest, FivePicturesFromCalmToFurious) {
	// Each picture covers a fifth, with the lower edge included: 0.5 × 5 = 2.5 gives 2, and 0.2
	// gives 1. Results are held to 0 to 4, so 1 gives 4 and not 5.
	const struct {
		float anger;
		int index;
	} cases[] = {{-1, 0}, {0, 0}, {0.199f, 0}, {0.2f, 1}, {0.5f, 2}, {0.79f, 3}, {0.8f, 4}, {1, 4}, {3, 4}};
	for (const auto& c : cases)
		EXPECT_EQ(CanvasAnger::IndexOf(c.anger), c.index) << c.anger;

	TestRuntime rt;
	CanvasAnger* gauge = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		SceneObject& o = ctx.CreateObject("Anger");
		gauge = &o.AddComponent<CanvasAnger>();
		gauge->angerImage = HandleOf(o.AddComponent<Ui::Image>());
		// The order matters, because the index picks straight from this list: 0.85 × 5 = 4.25
		// gives entry 4.
		gauge->angerSprites = {"calm", "mild", "cross", "angry", "furious"};
	});
	gauge->SetAngerSprite(0.85f);
	EXPECT_EQ(gauge->angerImage->sprite, "furious");
}

TEST(CanvasDayCircleTest, ShowsThePartOfDayOrFreeTime) {
	TestRuntime rt;
	CanvasDayCircle* dial = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		SceneObject& o = ctx.CreateObject("Dial");
		dial = &o.AddComponent<CanvasDayCircle>();
		dial->bar = HandleOf(o.AddComponent<Ui::Image>());
		dial->titleText = HandleOf(ctx.CreateObject("Title").AddComponent<Ui::Text>());
		dial->descriptionText = HandleOf(ctx.CreateObject("Description").AddComponent<Ui::Text>());
	});
	DayPieceSO morning(0, 100);
	morning.key = "Morning";
	morning.description = "Breakfast at the truck";
	dial->SetCycle(&morning);
	EXPECT_EQ(dial->titleText->GetText(), "Morning");
	EXPECT_EQ(dial->descriptionText->GetText(), "Breakfast at the truck");
	// Null is a valid argument and means free time: the title changes and the old description must
	// be cleared.
	dial->SetCycle(nullptr);
	EXPECT_EQ(dial->currentDayPieceSO, nullptr);
	EXPECT_EQ(dial->titleText->GetText(), "Free Time");
	EXPECT_EQ(dial->descriptionText->GetText(), "");
	// The fill works with no part of the day set, and 150 stands for half the circle.
	dial->SetBar(150);
	EXPECT_EQ(dial->bar->FillAmount(), 0.5f);
}

} // namespace
