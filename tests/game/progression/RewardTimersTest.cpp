/*
 * Checks the timed-reward pieces: the countdown widgets and the manager that lists them, the zones
 * that hand out a reward, the schedule that shows and hides a zone, and the action that reacts to
 * a zone's events. Two helper structs build their scenes in the constructor, so a test then only
 * starts timers, moves the player, raises named events or runs the clock. Results are read back
 * from the manager's list, the container's children and the objects' active flags. The zone test
 * joins the parts: one reward event hides the zone and starts a timer in the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/Ads/RVArea.h"
#include "game/progression/Ads/RVAreaActivator.h"
#include "game/progression/Ads/RVEventAction.h"
#include "game/progression/Ads/RVTimer.h"
#include "game/progression/Ads/RVTimerManager.h"
#include "game/progression/Ads/RVTimerSO.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// The function fills in one instance at a time, so each widget gets a Text child of its own as its
// label.
Prefab Widget() {
	return Prefab{"Timer", [](SceneObject& o) {
		              auto& timer = o.AddComponent<RVTimer>();
		              timer.timerText =
		                  HandleOf(CreateObject("Text", &o.GetTransform()).AddComponent<Ui::Text>());
	              }};
}

RVTimerSO Timed(float seconds, bool infinite = false) {
	RVTimerSO so;
	so.time = seconds;
	so.isInfinite = infinite;
	return so;
}

struct TimerScene {
	TestRuntime rt;
	RVTimerManager* manager = nullptr;
	Transform* container = nullptr;
	// The manager has its container and template before `more` runs, so added objects join a
	// complete timer setup. The default `more` is empty, and calling an empty std::function would
	// throw, hence the test before the call.
	explicit TimerScene(const std::function<void(SceneBuildContext&)>& more = {}) {
		rt.Build([&](SceneBuildContext& ctx) {
			manager = &ctx.CreateObject("RVTimerManager").AddComponent<RVTimerManager>();
			container = &ctx.CreateObject("Timers").GetTransform();
			manager->timerParent = HandleOf(*container);
			manager->rvTimerTemplate = Widget();
			if (more) more(ctx);
		});
	}
	// Gives the durations in list order. Each handle is dereferenced unchecked, so the list must
	// hold only live widgets.
	std::vector<float> Listed() const {
		std::vector<float> out;
		for (const auto& h : manager->rvTimers)
			out.push_back(h.Get()->time);
		return out;
	}
};

TEST(RewardTimerTest, LabelsShowMinutesAndWholeSecondsLeft) {
	// Fractions are cut, not rounded: 599.99 stays at 09:59. Minutes wrap at the hour, so 3675 s,
	// which is 61 min 15 s, reads 01:15, and a negative remainder reads as zero.
	const struct {
		float remaining;
		const char* text;
	} cases[] = {{75.6f, "01:15"}, {42.5f, "00:42"},   {0.4f, "00:00"},
	             {-3.0f, "00:00"}, {3675.0f, "01:15"}, {599.99f, "09:59"}};
	for (const auto& c : cases)
		EXPECT_EQ(RVTimer::Format(c.remaining), c.text) << c.remaining;
}

TEST(RewardTimerTest, WidgetsAreOrderedByFullDurationEqualOnesInStartOrder) {
	TimerScene s;
	const RVTimerSO sixty = Timed(60), thirty = Timed(30);
	// An override of -1 leaves the asset's own time in force, here 60 and then 30.
	RVTimer* first = s.manager->StartTimer(sixty, -1);
	RVTimer* second = s.manager->StartTimer(thirty, -1);
	RVTimer* third = s.manager->StartTimer(sixty, 0); // an override of 0 keeps the asset's time
	EXPECT_EQ(s.Listed(), (std::vector<float>{30, 60, 60}));
	EXPECT_EQ(s.manager->rvTimers[1].Get(), first);
	EXPECT_EQ(s.manager->rvTimers[2].Get(), third);
	ASSERT_EQ(s.container->ChildCount(), 3);
	// The children must follow the list's order too: the 30 s widget started second but stands
	// first, ahead of both 60 s ones.
	EXPECT_EQ(&s.container->GetChild(0), &second->GetTransform());
	EXPECT_EQ(&s.container->GetChild(2), &third->GetTransform());
}

TEST(RewardTimerTest, AnOverrideCountsDownOnceAndTheWidgetGoes) {
	TimerScene s;
	const RVTimerSO asset = Timed(60);
	RVTimer* timer = s.manager->StartTimer(asset, 42.5f);
	int ends = 0;
	timer->OnTimerEnd.AddListener([&](RVTimer&) { ++ends; });
	s.rt.RunFrames(1);
	EXPECT_EQ(timer->timerText.Get()->text, "00:42");
	// One frame and 42.0 s leave a little under half a second of the 42.5, so nothing has ended
	// yet; the next 0.6 s crosses zero.
	s.rt.RunSeconds(42.0f);
	EXPECT_EQ(ends, 0);
	EXPECT_EQ(s.Listed().size(), 1u);
	s.rt.RunSeconds(0.6f);
	EXPECT_EQ(ends, 1);
	EXPECT_TRUE(s.Listed().empty());
	s.rt.RunSeconds(1.0f); // shrunk away and removed
	EXPECT_EQ(s.container->ChildCount(), 0);
	EXPECT_EQ(ends, 1);
}

TEST(RewardTimerTest, AnEndlessRewardShowsNoWidget) {
	TimerScene s;
	const RVTimerSO endless = Timed(1, true);
	// An infinite asset returns null instead of a widget, whatever its time, so callers must be
	// ready for a null result.
	EXPECT_EQ(s.manager->StartTimer(endless, -1), nullptr);
	EXPECT_EQ(s.container->ChildCount(), 0);
}

// A zone the player walks into and out of, and its reward.
TEST(RewardAreaTest, OpensAndClosesForThePlayerAndHidesOnItsReward) {
	RVArea* area = nullptr;
	SceneObject* player = nullptr;
	// Declared before the scene because the area keeps its address; locals are destroyed in
	// reverse, so the asset outlives the area.
	const RVTimerSO speed = Timed(60);
	std::vector<std::string> heard;
	TimerScene s([&](SceneBuildContext& ctx) {
		SceneObject& zone = ctx.CreateObject("Zone");
		auto& box = zone.AddComponent<BoxCollider>();
		box.isTrigger = true;
		// The box reaches 1 unit from the origin along x and z, so a player at x = 10 starts well
		// outside it.
		box.size = {2, 0.2f, 2};
		area = &zone.AddComponent<RVArea>();
		area->eventName = "OnSpeedUpRewarded";
		area->eventNameToOpenUI = "OnSpeedUpOpen";
		area->eventNameToCloseUI = "OnSpeedUpClose";
		area->rvTimerSO = &speed;
		player = &ctx.CreateObject("Player", {10, 0, 0});
		player->SetTag("Player");
		// Kinematic, so gravity does not move the player and only the test's SetPosition calls do.
		player->AddComponent<Rigidbody>().isKinematic = true;
		player->AddComponent<BoxCollider>().size = {0.5f, 2, 0.5f};
	});
	// `name` is captured by value because the loop variable is gone by the time the event fires,
	// while `heard` must be the test's own list.
	for (const char* name : {"OnSpeedUpOpen", "OnSpeedUpClose"})
		EventManager::StartListeningFn(name, {}, {}, [&heard, name] { heard.emplace_back(name); });
	player->GetTransform().SetPosition({0, 0, 0});
	s.rt.RunFrames(3);
	player->GetTransform().SetPosition({10, 0, 0});
	s.rt.RunFrames(3);
	EXPECT_EQ(heard, (std::vector<std::string>{"OnSpeedUpOpen", "OnSpeedUpClose"}));
	// Raised while the player stands outside again: the event alone hides the zone and starts its
	// 60 s timer.
	EventManager::TriggerEvent("OnSpeedUpRewarded");
	EXPECT_FALSE(area->GetObject().ActiveSelf());
	EXPECT_EQ(s.Listed(), std::vector<float>{60});
}

struct ActivatorScene {
	TestRuntime rt;
	RVAreaActivator* activator = nullptr;
	SceneObject* zone = nullptr;
	std::vector<Vec3> places;
	explicit ActivatorScene(std::vector<Vec3> alternatives, bool tutorialDone = true) : places(alternatives) {
		// Saved before the build, so the flag is already in place when the activator starts.
		SaveData::SetIsTutorialFinished(tutorialDone);
		rt.Build([&](SceneBuildContext& ctx) {
			// The zone starts hidden and far from the places the tests use, so being at one of
			// them proves that the activator moved it.
			zone = &ctx.CreateObject("Zone", {50, 0, 50});
			zone->SetActive(false);
			activator = &ctx.CreateObject("Activator").AddComponent<RVAreaActivator>();
			RVAreaActivation entry;
			entry.area = zone->GetHandle();
			entry.delay = 10;
			entry.duration = 20;
			entry.cooldown = 30;
			for (Vec3 p : places)
				entry.alternativePositions.push_back(HandleOf(ctx.CreateObject("P", p).GetTransform()));
			activator->areas.push_back(entry);
		});
	}
	bool Shown() const { return zone->ActiveSelf(); }
	bool AtAPlace() const {
		for (Vec3 p : places)
			if (Distance(zone->GetTransform().Position(), p) < 0.01f) return true;
		return false;
	}
};

// Shown 10 s after the tutorial's end, hidden at 30 s, shown again at 70 s, each time at one of its
// places; a repeated "OnTutorialFinished" adds no second cycle.
TEST(RewardAreaActivatorTest, CyclesThroughDelayDurationAndCooldownOnce) {
	// The flag is already saved here, so even the first event below counts as a repeat.
	ActivatorScene s({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
	EventManager::TriggerEvent("OnTutorialFinished");
	// Each change is probed 0.1 s before and after. The second showing is due at 70 s because the
	// 30 s cooldown from 30 s is followed by the 10 s delay again.
	const struct {
		float at;
		bool shown;
	} timeline[] = {{9.9f, false},  {10.1f, true}, {29.9f, true}, {30.1f, false},
	                {69.9f, false}, {70.1f, true}, {89.9f, true}, {90.1f, false}};
	float now = 0;
	for (const auto& step : timeline) {
		s.rt.RunSeconds(step.at - now);
		now = step.at;
		EXPECT_EQ(s.Shown(), step.shown) << "at " << step.at;
		if (step.shown) {
			EXPECT_TRUE(s.AtAPlace());
		}
		// Raised after every probe, so the zone gets it both shown and hidden; a restarted or
		// doubled cycle would miss the later times.
		EventManager::TriggerEvent("OnTutorialFinished");
	}
}

TEST(RewardAreaActivatorTest, WaitsForTheTutorialAndLeavesAZoneWithoutPlacesWhereItStands) {
	ActivatorScene s({}, false);
	// Longer than the 10 s delay, so a zone that did not wait for the tutorial would be showing by
	// now. The delay then counts from the event.
	s.rt.RunSeconds(15);
	EXPECT_FALSE(s.Shown());
	EventManager::TriggerEvent("OnTutorialFinished");
	s.rt.RunSeconds(10.1f);
	EXPECT_TRUE(s.Shown());
	EXPECT_LT(Distance(s.zone->GetTransform().Position(), {50, 0, 50}), 0.01f);
}

TEST(RewardEventActionTest, ActivatesOnItsEventAndDeactivatesOnEitherOther) {
	TestRuntime rt;
	int on = 0, off = 0;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& action = ctx.CreateObject("Action").AddComponent<RVEventAction>();
		action.activateEvent = "OnSpeedUpOpen";
		action.deactivateEvent = "OnSpeedUpClose";
		action.rewardedEvent = "OnSpeedUpRewarded";
		action.onActivateEvent.AddPersistentFn(action.GetObject().GetHandle(), [&] { ++on; });
		action.onDeactivateEvent.AddPersistentFn(action.GetObject().GetHandle(), [&] { ++off; });
	});
	for (const char* e : {"OnSpeedUpOpen", "OnSpeedUpClose", "OnSpeedUpRewarded"})
		EventManager::TriggerEvent(e);
	EXPECT_EQ(on, 1);
	// Close and reward each run the deactivate action, even though the action is already off when
	// the second one arrives.
	EXPECT_EQ(off, 2);
}

} // namespace
