/*
 * Checks the camera screen and the alarm button that reacts to it. The camera system tests each
 * object of interest against the main camera and announces it on the event bus as in view or off
 * the screen; the alarm button listens to the same two events and is armed while its list holds
 * something. The fixture records the announcements in `heard`, in order, as "in A" or "off A". The
 * alarm tests trigger the events themselves, so they need no camera system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/guests/CCTVSystem/AlertButton.h"
#include "game/guests/CCTVSystem/Button3D.h"
#include "game/guests/CCTVSystem/CCTVSystem.h"
#include "tests/game/guests/GuestSceneSupport.h"

namespace {

using namespace Engine;
using GuestTest::ExpectQuietLog;
using GuestTest::Spawn;
using TamrokGame::EventSystem::EventManager;

// Answers the alarm button's call as the game's receivers do.
class PointerReceiver : public Component {
public:
	int calls = 0;
	void ActivateUIPointer() { ++calls; }
	// Registers the method under its name, so a sender can reach it by that message without
	// knowing this class.
	ENGINE_MESSAGES(Component, ENGINE_MSG("ActivateUIPointer", &PointerReceiver::ActivateUIPointer))
};

// The main camera at the origin looking along +z, and a camera system with `cameras` cameras.
class CCTVTest : public testing::Test {
protected:
	void SetUp() override {
		SceneObject& main = rt.Create("Main Camera");
		// The tag is what lets Camera::Main() find this camera.
		main.SetTag(std::string(Camera::MainCameraTag));
		main.AddComponent<Camera>();
		EventManager::StartListeningFn<SceneObject&>(
		    CCTVSystem::InViewEvent, {}, {}, [this](SceneObject& o) { heard.push_back("in " + o.Name()); });
		EventManager::StartListeningFn<SceneObject&>(
		    CCTVSystem::OffscreenEvent, {}, {},
		    [this](SceneObject& o) { heard.push_back("off " + o.Name()); });
	}
	// Runs after each test here and in AlertTest, so an unexpected log line fails a test whose own
	// checks all passed.
	void TearDown() override { ExpectQuietLog(rt.Log()); }

	// The cameras are made as children before the system component is added, and one frame then
	// lets it collect them. The panel starts hidden, so a visible one shows that Activate()
	// worked.
	CCTVSystem& MakeSystem(int cameras) {
		SceneObject& o = Spawn(rt, "CCTVSystem", {}, [&](SceneObject& s) {
			for (int i = 0; i < cameras; ++i)
				CreateObject("Cam" + std::to_string(i), &s.GetTransform()).AddComponent<VirtualCamera>();
			SceneObject& panel = CreateObject("Panel");
			panel.SetActive(false);
			s.AddComponent<CCTVSystem>().cctvPanel = panel.GetHandle();
		});
		rt.RunFrames(1);
		return *o.GetComponent<CCTVSystem>();
	}

	SceneObject& Thing(const char* name, Vec3 at) {
		SceneObject& o = rt.Create(name, at);
		o.AddComponent<PointerReceiver>();
		return o;
	}

	static std::vector<bool> Shown(const CCTVSystem& system) {
		std::vector<bool> shown;
		for (const auto& cam : system.cameras)
			shown.push_back(cam->GetObject().ActiveSelf());
		return shown;
	}

	int PointLines() {
		int n = 0;
		// rfind with position 0 matches only at the start of the line, so the text "Point: "
		// further along is not counted.
		for (const LogLine& line : rt.Log().Lines())
			if (line.text.rfind("Point: ", 0) == 0) ++n;
		return n;
	}

	TestRuntime rt;
	std::vector<std::string> heard;
};

TEST_F(CCTVTest, CamerasAreCollectedHiddenWithRisingPriorities) {
	CCTVSystem& system = MakeSystem(3);
	ASSERT_EQ(system.cameras.size(), 3u);
	// Priorities rise with the camera's place among the children: the third gets FirstPriority +
	// 2.
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(system.cameras[static_cast<size_t>(i)]->priority, CCTVSystem::FirstPriority + i);
	EXPECT_EQ(Shown(system), (std::vector<bool>{false, false, false}));
	EXPECT_EQ(system.mainCam.Get(), Camera::Main());
}

TEST_F(CCTVTest, ArrowsCycleRoundTheCamerasBothWays) {
	CCTVSystem& system = MakeSystem(3);
	system.Activate();
	EXPECT_TRUE(system.cctvPanel->ActiveSelf());
	EXPECT_EQ(Shown(system), (std::vector<bool>{true, false, false}));
	// Starting from camera 0, the steps pass both ends: next from 2 wraps to 0, and previous from
	// 0 wraps to 2.
	const struct {
		bool next;
		int index;
	} steps[] = {{true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}, {false, 0}, {false, 2}};
	for (const auto& step : steps) {
		if (step.next)
			system.NextCamera();
		else
			system.PreviousCamera();
		EXPECT_EQ(system.currentCameraIndex, step.index);
		std::vector<bool> expected(3, false);
		// Exactly one camera may be shown after each step, so the one left behind has to be
		// switched off.
		expected[static_cast<size_t>(step.index)] = true;
		EXPECT_EQ(Shown(system), expected);
	}
	system.Deactivate();
	EXPECT_FALSE(system.cctvPanel->ActiveSelf());
	EXPECT_EQ(Shown(system), (std::vector<bool>{false, false, false}));
}

TEST_F(CCTVTest, WithNoCamerasTheScreenControlsDoNothing) {
	CCTVSystem& system = MakeSystem(0);
	system.Activate();
	system.NextCamera();
	system.PreviousCamera();
	// Longer than the tenth of a second before the check that Activate() starts, so a late effect
	// would show up too.
	rt.RunSeconds(0.2f);
	EXPECT_FALSE(system.cctvPanel->ActiveSelf());
	EXPECT_EQ(system.currentCameraIndex, 0);
}

// A in view, B behind the camera or beside the screen, C in view: B missed does not keep C from
// being seen (an officer out of view must not hide the cars after it).
TEST_F(CCTVTest, AnObjectOffTheScreenDoesNotHideTheOnesAfterIt) {
	CCTVSystem& system = MakeSystem(1);
	SceneObject& a = Thing("A", {0, 0, 10});
	SceneObject& b = Thing("B", {0, 0, -10});
	SceneObject& c = Thing("C", {1, 0, 10});
	system.objectsOfInterest = {a.GetHandle(), b.GetHandle(), c.GetHandle()};
	// Called directly, so the result does not depend on the delay after Activate().
	system.CheckObjectsOfInterest();
	EXPECT_EQ(heard, (std::vector<std::string>{"in A", "off B", "in C"}));
	EXPECT_TRUE(rt.Log().Contains("Behind: B"));
	EXPECT_TRUE(rt.Log().Contains("InFOV: A"));

	heard.clear();
	// At a depth of 10, x = 500 is far outside the picture though in front of the camera. The
	// announcement is the same as before; only the log tells the two reasons apart.
	b.GetTransform().SetPosition({500, 0, 10}); // now beside the screen
	system.CheckObjectsOfInterest();
	EXPECT_EQ(heard, (std::vector<std::string>{"in A", "off B", "in C"}));
	EXPECT_TRUE(rt.Log().Contains("OutOfBounds: B"));
}

TEST_F(CCTVTest, RegisteringTwiceChecksOnceAndDestroyedEntriesAreDropped) {
	CCTVSystem& system = MakeSystem(1);
	SceneObject& a = Thing("A", {0, 0, 10});
	system.AddObjectOfInterest(a);
	system.AddObjectOfInterest(a);
	// Adding an object checks it at once and logs one "Point: " line; the second add finds it
	// listed and does nothing.
	EXPECT_EQ(PointLines(), 1);
	EXPECT_EQ(system.objectsOfInterest.size(), 1u);
	SceneObject& gone = Thing("Gone", {0, 0, 5});
	system.AddObjectOfInterest(gone);
	Destroy(gone);
	// The frame lets the destruction finish. The check that follows then drops the dead handle,
	// taking the list from 2 back to 1.
	rt.RunFrames(1);
	system.CheckObjectsOfInterest();
	EXPECT_EQ(system.objectsOfInterest.size(), 1u);
	system.RemoveObjectOfInterest(a);
	EXPECT_TRUE(system.objectsOfInterest.empty());
}

TEST_F(CCTVTest, ActivateChecksAfterATenthOfASecond) {
	CCTVSystem& system = MakeSystem(2);
	system.objectsOfInterest = {Thing("A", {0, 0, 10}).GetHandle()};
	system.Activate();
	// Two frames are less than the delay, so nothing may have been announced yet.
	rt.RunFrames(2);
	EXPECT_TRUE(heard.empty());
	rt.RunSeconds(0.1f);
	EXPECT_EQ(heard, (std::vector<std::string>{"in A"}));
}

class AlertTest : public CCTVTest {
protected:
	AlertButton& MakeAlert() {
		SceneObject& o = Spawn(rt, "Alarm", {}, [&](SceneObject& a) {
			auto& alert = a.AddComponent<AlertButton>();
			SceneObject& push = CreateObject("Push", &a.GetTransform());
			alert.button3D = HandleOf(push.AddComponent<Button3D>());
			alert.buttonRenderer = HandleOf(push.AddComponent<MeshRenderer>());
			alert.buttonGlass = HandleOf(CreateObject("Glass", &a.GetTransform()).GetTransform());
			auto& siren = a.AddComponent<AudioSource>();
			// The siren starts switched off, so finding it enabled later means that the push did
			// it.
			siren.SetEnabled(false);
			alert.alarmSource = HandleOf(siren);
		});
		rt.RunFrames(1);
		return *o.GetComponent<AlertButton>();
	}
};

TEST_F(AlertTest, ArmedWhileSomethingIsInViewAndPushingPointsAtItAndSoundsOnce) {
	AlertButton& alert = MakeAlert();
	// Disarms first, so the pushable button below can only come from the event.
	alert.Deactivate();
	SceneObject& car = Thing("Car", {0, 0, 10});
	EventManager::TriggerEvent(CCTVSystem::InViewEvent, car);
	EXPECT_TRUE(alert.button3D->pushable);
	EXPECT_EQ(alert.objectsOfInterest.size(), 1u);

	// One push calls the pointer on the listed object, empties the list, disarms the button and
	// starts the siren.
	alert.PushAlertButton();
	EXPECT_EQ(car.GetComponent<PointerReceiver>()->calls, 1);
	EXPECT_TRUE(alert.objectsOfInterest.empty());
	EXPECT_FALSE(alert.button3D->pushable);
	EXPECT_TRUE(alert.alarmSource->Enabled());
	rt.RunSeconds(6.2f); // up, held, down: the siren switches itself off
	EXPECT_FALSE(alert.alarmSource->Enabled());

	// The car is seen again, so the button is armed again and the pointer answers a second time,
	// but the siren sounds only once for this button.
	EventManager::TriggerEvent(CCTVSystem::InViewEvent, car);
	alert.PushAlertButton();
	EXPECT_EQ(car.GetComponent<PointerReceiver>()->calls, 2);
	EXPECT_FALSE(alert.alarmSource->Enabled()); // no second alarm
}

TEST_F(AlertTest, OffscreenReportsDisarmOnceTheListIsEmpty) {
	AlertButton& alert = MakeAlert();
	SceneObject& a = Thing("A", {0, 0, 10});
	SceneObject& b = Thing("B", {0, 0, 10});
	EventManager::TriggerEvent(CCTVSystem::InViewEvent, a);
	EventManager::TriggerEvent(CCTVSystem::InViewEvent, b);
	EventManager::TriggerEvent(CCTVSystem::OffscreenEvent, a);
	// B is still listed, so A leaving must not disarm the button; only the last departure does.
	EXPECT_TRUE(alert.button3D->pushable);
	EventManager::TriggerEvent(CCTVSystem::OffscreenEvent, b);
	EXPECT_FALSE(alert.button3D->pushable);
}

TEST_F(AlertTest, Button3DPressesDownAndBackOnlyWhilePushable) {
	AlertButton& alert = MakeAlert();
	Button3D& button = *alert.button3D;
	button.pushable = true;
	button.Push();
	rt.RunSeconds(0.1f);
	// Down by 0.1 after a tenth of a second, and back at rest after about as long again.
	EXPECT_NEAR(button.GetTransform().Position().y, -0.1f, 0.01f);
	rt.RunSeconds(0.12f);
	EXPECT_NEAR(button.GetTransform().Position().y, 0.0f, 0.01f);
	EXPECT_TRUE(rt.Log().Contains("Button Pushed"));
	button.pushable = false;
	button.Push();
	rt.RunSeconds(0.05f);
	// The tolerance is much tighter here, since a refused push must not move the button at all.
	EXPECT_NEAR(button.GetTransform().Position().y, 0.0f, 1e-4f);
}

} // namespace
