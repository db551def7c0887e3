/*
 * Covers two parts of going online: starting the core services, and the gate that stops the game
 * when the connection is lost. The service tests run a small scene for a few frames and check that
 * success sets the environment while a failure is only logged. The gate tests load a level with a
 * WifiMonitor and a hidden panel, switch reachability off, and watch both time scales, the panel
 * and a moving object. Only a click on restart lifts the gate; it leads back to the first scene,
 * and a level loaded while still offline closes the gate again.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/AppServices.h"
#include "engine/services/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/services/Connectivity/InitializeServices.h"
#include "game/services/Connectivity/WifiMonitor.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

TEST(InitializeServicesTest, StartsTheCoreUnderItsEnvironmentAtTheFirstFrame) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext& ctx) { ctx.CreateObject("Services").AddComponent<InitializeServices>(); });
	// Building the scene alone must not start the services; that waits for the first frames.
	EXPECT_FALSE(AppServices::IsInitialized());
	rt.RunFrames(3);
	EXPECT_TRUE(AppServices::IsInitialized());
	EXPECT_EQ(AppServices::Environment(), "production");
	EXPECT_FALSE(rt.Log().Contains(InitializeServices::FailureLine));
}

TEST(InitializeServicesTest, AFailureIsOnlyLoggedAndTheGameGoesOn) {
	ExpectLog(LogLevel::Warning, "initialize failed: no network");
	ExpectLog(LogLevel::Error, "An error occurred during services initialization: no network");
	TestRuntime rt;
	// The failure is set up before the scene is built, so it is in place when the component asks
	// for the services.
	AppServices::FailInitialize("no network");
	rt.Build([](SceneBuildContext& ctx) { ctx.CreateObject("Services").AddComponent<InitializeServices>(); });
	rt.RunFrames(5);
	EXPECT_FALSE(AppServices::IsInitialized());
	// The game keeps its normal speed: failed services do not freeze it the way a lost connection
	// does.
	EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// A level with the gate and its panel; build index 0 is a plain first scene to restart into.
class WifiMonitorTest : public ::testing::Test {
protected:
	static RuntimeOptions Options() {
		// The order of the build list matters: index 0 is where a restart leads, index 1 is the
		// level loaded by the constructor.
		RuntimeOptions o = TestRuntime::DefaultOptions();
		o.buildList = {{"First", [](SceneBuildContext& ctx) { ctx.CreateObject("Splash"); }},
		               {"Level", [](SceneBuildContext& ctx) { BuildLevel(ctx); }}};
		return o;
	}
	// Static, because the build list calls it through a lambda that holds no fixture. It runs
	// again on each load of the level, so nothing from an earlier load carries over.
	static void BuildLevel(SceneBuildContext& ctx) {
		auto& monitor = ctx.CreateObject("WifiMonitor").AddComponent<WifiMonitor>();
		SceneObject& panel = ctx.CreateObject("Offline");
		// The panel is hidden twice, by its disabled canvas and its inactive object, so the
		// monitor has to switch on both.
		panel.AddComponent<Ui::Canvas>().SetEnabled(false); // the way the screens start
		panel.SetActive(false);
		monitor.wifiPanel = panel.GetHandle();
		ctx.CreateObject("Mover");
	}
	WifiMonitorTest() : rt(Options()) { rt.LoadScene(1); }
	// Finds an object by name even while it is inactive, as the panel is at first. Returning false
	// from the visitor ends the search at the first match; without a match the result is null.
	SceneObject* Hidden(std::string_view name) {
		SceneObject* found = nullptr;
		rt.Get().VisitObjects(true, [&](SceneObject& o) {
			if (o.Name() == name) found = &o;
			return found == nullptr;
		});
		return found;
	}
	// Counts log lines equal to the offline message, each comparison adding 0 or 1, so a message
	// repeated every frame would be noticed.
	int OfflineLines() {
		int n = 0;
		for (const auto& line : rt.Log().Lines())
			n += line.text == WifiMonitor::OfflineLine;
		return n;
	}
	TestRuntime rt;
};

TEST_F(WifiMonitorTest, LosingTheConnectionFreezesEverythingBehindThePanelOnce) {
	SceneObject& mover = *rt.Get().FindObjectByName("Mover");
	// A running tween gives the freeze something visible to stop.
	Tw::DOMove(mover.GetTransform(), {10, 0, 0}, 1.0f);
	rt.RunFrames(10);
	const Vec3 before = mover.GetTransform().Position();
	EXPECT_FALSE(Hidden("Offline")->ActiveSelf());

	Application::SetReachable(false);
	rt.RunFrames(1);
	EXPECT_EQ(Time::TimeScale(), 0.0f);
	// Tweens have a time scale of their own, so the gate must set it to zero along with the
	// game's.
	EXPECT_EQ(Tw::GlobalTimeScale(), 0.0f);
	SceneObject& panel = *Hidden("Offline");
	EXPECT_TRUE(panel.ActiveInHierarchy());
	EXPECT_TRUE(panel.GetComponent<Ui::Canvas>()->Enabled());
	EXPECT_TRUE(WifiMonitor::Instance().isPanelOpen);
	// The monitor has to act before the tweens advance in that frame; otherwise the object would
	// take one more step.
	EXPECT_EQ(mover.GetTransform().Position(), before) << "frozen in the frame the connection went";
	rt.RunFrames(50);
	EXPECT_EQ(mover.GetTransform().Position(), before) << "tweens stand while the panel is up";
	EXPECT_EQ(OfflineLines(), 1);

	Application::SetReachable(true); // the connection alone does not lift the gate
	rt.RunFrames(5);
	EXPECT_TRUE(panel.ActiveInHierarchy());
	EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(WifiMonitorTest, RestartUnfreezesAndStartsOverFromTheFirstScene) {
	Application::SetReachable(false);
	rt.RunFrames(2);
	Application::SetReachable(true);
	WifiMonitor::Instance().OnRestartClicked();
	// Both scales and the panel are reset within the click itself, while the first scene becomes
	// active a frame later.
	EXPECT_EQ(Time::TimeScale(), 1.0f);
	EXPECT_EQ(Tw::GlobalTimeScale(), 1.0f);
	EXPECT_FALSE(Hidden("Offline")->ActiveSelf());
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().ActiveScene().Name(), "First");
	EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(WifiMonitorTest, StillOfflineAfterTheRestartTheGateClosesAgainAtOnce) {
	Application::SetReachable(false);
	rt.RunFrames(2);
	// Reachability stays off here, unlike in the previous test.
	WifiMonitor::Instance().OnRestartClicked();
	rt.RunFrames(1);
	// The first scene has no monitor, so the game can reach it while offline; the gate returns
	// with the level.
	ASSERT_EQ(rt.Get().ActiveScene().Name(), "First");
	rt.LoadScene(1);
	rt.RunFrames(1);
	EXPECT_EQ(Time::TimeScale(), 0.0f);
	EXPECT_TRUE(Hidden("Offline")->ActiveInHierarchy());
	// Instance must now give the monitor of the newly loaded level.
	EXPECT_TRUE(WifiMonitor::Instance().isPanelOpen);
}

} // namespace
