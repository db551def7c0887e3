/*
 * Checks the screen manager and the loading screen on scenes built in code. The manager collects
 * the screens when the scene starts, applies their start state and afterwards shows or hides them
 * by name or by event. The loading screen loads the next scene in the background, holds for a few
 * frames and then switches over, resetting the money on the way if the tutorial is not finished.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SplashScreen/SplashScreen.h"
#include "game/framework/UISystem/UIManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::UISystem::CanvasObject;
using TamrokGame::UISystem::UIManager;

CanvasObject& AddScreen(SceneBuildContext& ctx, std::string name, bool startActive) {
	// A name made only of spaces stays on the component, while its object is called "Blank". This
	// lets the test see the component take over the object's name later.
	auto& o = ctx.CreateObject(name.find_first_not_of(" ") == std::string::npos ? "Blank" : name);
	o.AddComponent<Ui::Canvas>();
	auto& c = o.AddComponent<CanvasObject>();
	c.name = name;
	c.shouldStartActive = startActive;
	return c;
}

TEST(ScreensTest, ScreensSwitchByNameAndByEventsAndReapplyStartStateOnEnable) {
	TestRuntime rt;
	CanvasObject *hud = nullptr, *done = nullptr, *blank = nullptr;
	UIManager* manager = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		hud = &AddScreen(ctx, "Hud", true);
		done = &AddScreen(ctx, "LevelComplete", false);
		done->eventNamesToActivate = {"OnTutorialFinished"};
		blank = &AddScreen(ctx, "  ", false);
		blank->eventNamesToActivate = {"OnTutorialFinished"};
		// This one has no canvas next to it and is left out, so three screens are collected and
		// not four.
		ctx.CreateObject("NoCanvas").AddComponent<CanvasObject>();
		manager = &ctx.CreateObject("UI").AddComponent<UIManager>();
	});
	EXPECT_EQ(manager->canvasObjects.size(), 3u);
	EXPECT_TRUE(hud->GetObject().ActiveSelf());
	EXPECT_FALSE(done->GetObject().ActiveSelf());
	EXPECT_EQ(blank->name, "Blank");

	TamrokGame::EventSystem::EventManager::TriggerEvent("OnTutorialFinished"); // both listeners show
	EXPECT_TRUE(done->GetObject().ActiveSelf());
	EXPECT_TRUE(blank->GetObject().ActiveSelf());

	manager->DeactivateWithName("Hud");
	// An unknown name matches no screen and changes nothing.
	manager->ActivateWithName("Nobody");
	EXPECT_FALSE(hud->GetObject().ActiveSelf());
	// Enabling the manager again applies the start states anew: the hidden Hud returns, and the
	// screen opened by the event closes.
	manager->SetEnabled(false);
	manager->SetEnabled(true);
	EXPECT_TRUE(hud->GetObject().ActiveSelf());
	EXPECT_FALSE(done->GetObject().ActiveSelf());
}

TEST(ScreensTest, LoadScreenHoldsAtNinetyResetsMoneyUntilTheTutorialEndsThenActivates) {
	for (bool finished : {false, true}) {
		RuntimeOptions o = TestRuntime::DefaultOptions();
		// The pointer is filled when the scene is built, which happens in LoadScene below, so it
		// is declared before the runtime and outlives it.
		Ui::Slider* bar = nullptr;
		o.buildList.push_back({"SplashScreen", [&](SceneBuildContext& ctx) {
			                       auto& s = ctx.CreateObject("Bar");
			                       bar = &s.AddComponent<Ui::Slider>();
			                       ctx.CreateObject("Load").AddComponent<TamrokGame::LoadScreen>().slider =
			                           Handle<Ui::Slider>(bar);
		                       }});
		o.buildList.push_back({"LevelSelector", [](SceneBuildContext& ctx) { ctx.CreateObject("Next"); }});
		TestRuntime rt(o);
		SaveData::SetIsTutorialFinished(finished);
		// 7 is neither the default nor the reset value, so keeping it and resetting to 100 can be
		// told apart.
		SaveData::SetMoney(7.0f);
		rt.LoadScene(0);
		rt.RunFrames(2);
		EXPECT_EQ(SaveData::Money(), finished ? 7.0f : 100.0f);
		// After two frames the old scene is still active, and within five more the next one takes
		// over.
		EXPECT_EQ(rt.Get().ActiveScene().Name(), "SplashScreen");
		rt.RunFrames(5);
		EXPECT_EQ(rt.Get().ActiveScene().Name(), "LevelSelector");
		EXPECT_TRUE(rt.Log().Contains("Pro :0.9"));
	}
}

} // namespace
