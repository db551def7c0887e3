/*
 * Checks which camera the manager treats as current at start, by name and on bus events. Each test
 * builds its cameras and one manager in a scene, then works through the manager's single instance.
 * Activating by name changes the current camera, while bus events only show or hide a camera's
 * object, so being current and being visible are checked separately.
 */
#include <gtest/gtest.h>

#include "game/framework/CameraSystem/CameraManager.h"
#include "game/framework/EventSystem/EventManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::CameraSystem::CameraManager;
using TamrokGame::CameraSystem::CameraObject;

// Returns the component so that a caller can still set event names during the build. The virtual
// camera is added too, because a camera object without one removes itself.
CameraObject& AddCamera(SceneBuildContext& ctx, std::string name, bool startActive, int priority) {
	auto& o = ctx.CreateObject(std::move(name));
	o.AddComponent<VirtualCamera>();
	auto& c = o.AddComponent<CameraObject>();
	c.shouldStartActive = startActive;
	c.priority = priority;
	return c;
}

TEST(CameraManagerTest, StartActiveCameraWithStrictlyHigherPriorityBecomesCurrent) {
	// With 10 against 10 the first camera keeps its place; with 20 the second takes over. A tie
	// therefore never displaces the camera already chosen.
	for (int second : {10, 20}) {
		TestRuntime rt;
		rt.Build([&](SceneBuildContext& ctx) {
			AddCamera(ctx, "A", true, 10);
			AddCamera(ctx, "B", true, second);
			ctx.CreateObject("Managers").AddComponent<CameraManager>();
		});
		EXPECT_EQ(CameraManager::Instance().currentCameraObject->name, second == 10 ? "A" : "B");
		EXPECT_EQ(CameraManager::Instance().currentCameraObject->Camera()->priority, second == 10 ? 10 : 20);
	}
}

TEST(CameraManagerTest, UnknownNameHidesTheCurrentAndKeepsIt) {
	TestRuntime rt;
	rt.Build([&](SceneBuildContext& ctx) {
		AddCamera(ctx, "A", true, 10);
		AddCamera(ctx, "B", false, 10);
		ctx.CreateObject("Managers").AddComponent<CameraManager>();
	});
	CameraManager& cams = CameraManager::Instance();
	// The current camera is hidden even though the search fails, and it stays current. The next
	// call can then move on to B as usual.
	EXPECT_FALSE(cams.ActivateWithName("Nope"));
	EXPECT_EQ(cams.currentCameraObject->name, "A");
	EXPECT_FALSE(cams.currentCameraObject->GetObject().ActiveSelf());
	EXPECT_TRUE(cams.ActivateWithName("B"));
	EXPECT_EQ(cams.currentCameraObject->name, "B");
	// The strength passed in becomes the noise amplitude of the current camera, which is B by now.
	EXPECT_TRUE(cams.ShakeCurrentCamera(2.0f));
	EXPECT_FLOAT_EQ(cams.currentCameraObject->Camera()->noise.amplitudeGain, 2.0f);
}

TEST(CameraManagerTest, BusEventsShowAndHideWithoutTouchingTheCurrentAndAMissingCameraRemovesItself) {
	TestRuntime rt;
	rt.Build([&](SceneBuildContext& ctx) {
		AddCamera(ctx, "A", true, 10);
		auto& b = AddCamera(ctx, "", false, 10);
		b.eventNamesToActivate = {"OnShowB"};
		b.eventNamesToDeactivate = {"OnHideB"};
		ctx.CreateObject("Broken").AddComponent<CameraObject>();
		ctx.CreateObject("Managers").AddComponent<CameraManager>();
	});
	// Gives the camera object without a virtual camera time to remove itself, leaving two.
	rt.RunFrames(1);
	CameraManager& cams = CameraManager::Instance();
	EXPECT_EQ(cams.cameraObjects.size(), 2u);
	// The search includes inactive objects, because this camera starts hidden, and takes the
	// second one found.
	SceneObject* b = rt.Get().FindObjectsOfType<CameraObject>(true)[1]
	                     ? &rt.Get().FindObjectsOfType<CameraObject>(true)[1]->GetObject()
	                     : nullptr;
	ASSERT_NE(b, nullptr);
	EXPECT_EQ(b->GetComponent<CameraObject>()->name, b->Name()); // a blank name takes the object's
	// The event shows B's object, yet A stays current.
	TamrokGame::EventSystem::EventManager::TriggerEvent("OnShowB");
	EXPECT_TRUE(b->ActiveSelf());
	EXPECT_EQ(cams.currentCameraObject->name, "A");
	TamrokGame::EventSystem::EventManager::TriggerEvent("OnHideB");
	EXPECT_FALSE(b->ActiveSelf());
}

} // namespace
