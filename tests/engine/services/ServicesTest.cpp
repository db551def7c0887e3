/*
 * Drives the app-facing services through a headless runtime and reads back what they recorded.
 * Calls go to static functions that work on the current runtime, so a TestRuntime is built first
 * in each test. Requests such as permission, initialization and review do not settle at once: the
 * test holds the result, runs a frame and then looks at it. Analytics and notifications also
 * append JSON lines when the runtime has a data directory.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppServices.h"
#include "engine/services/Application.h"
#include "engine/services/Haptics.h"
#include "engine/services/Notifications.h"
#include "engine/services/Review.h"
#include "tests/engine/services/TempDataDir.h"

namespace {

using namespace Engine;

TEST(AnalyticsTest, EachEventIsOneJsonLineOnTheUnscaledClock) {
	TempDataDir dir;
	TestRuntime rt(dir.Options());
	// Scaled time stands still from here, so a timestamp taken from it would be 0. The unscaled
	// clock gains 0.02 seconds a frame: 3 frames give 0.06, and 47 more give 1.0.
	Time::SetTimeScale(0.0f);
	rt.RunFrames(3);
	Analytics::DesignEvent("room_bought", 0.1f);
	rt.RunFrames(47);
	Analytics::DesignEvent("level:2", 250.0f);
	// The float 0.1f must print as 0.1, not as the longer decimal it becomes when widened to
	// double, and whole values keep their ".0".
	EXPECT_EQ(dir.Read("analytics.jsonl"), "{\"t\":0.06,\"name\":\"room_bought\",\"value\":0.1}\n"
	                                       "{\"t\":1.0,\"name\":\"level:2\",\"value\":250.0}\n");
	ASSERT_EQ(Analytics::Sent().size(), 2u);
	EXPECT_EQ(Analytics::Sent()[1].name, "level:2");
}

TEST(AnalyticsTest, WithoutADataDirectoryEventsStayInMemory) {
	TestRuntime rt;
	Analytics::DesignEvent("tutorial_done");
	EXPECT_EQ(Analytics::Sent().size(), 1u);
}

// A play made while haptics are off is lost, not queued: Success does not turn up once they are on
// again.
TEST(HapticsTest, PlaysWhileSwitchedOffAreDropped) {
	TestRuntime rt;
	Haptics::Play(HapticPreset::LightImpact);
	Haptics::SetEnabled(false);
	Haptics::Play(HapticPreset::Success);
	EXPECT_FALSE(Haptics::Enabled());
	Haptics::SetEnabled(true);
	Haptics::Play(HapticPreset::Failure);
	EXPECT_EQ(Haptics::Played(),
	          (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::Failure}));
}

TEST(NotificationsTest, SchedulingAnIdAgainReplacesIt) {
	TempDataDir dir;
	TestRuntime rt(dir.Options());
	Notifications::RegisterChannel({"cash", "Cash", "Money waiting", 3});
	LocalNotification full{"Motel is full", "Collect your cash", "", "", DateTime::FromYMDHMS(2024, 5, 1, 9)};
	LocalNotification later{"Guests are waiting", "Come back", "", "", DateTime::FromYMDHMS(2024, 5, 1, 12)};
	Notifications::Schedule(full, "cash", 1);
	Notifications::Schedule(later, "cash", 2);
	// Using id 1 again removes the first entry and appends the new one, so the order becomes 2, 1
	// and the list does not grow.
	Notifications::Schedule(later, "cash", 1);
	ASSERT_EQ(Notifications::Scheduled().size(), 2u);
	EXPECT_EQ(Notifications::Scheduled()[0].id, 2);
	EXPECT_EQ(Notifications::Scheduled()[1].id, 1);
	EXPECT_EQ(Notifications::Scheduled()[1].notification.title, "Guests are waiting");

	Notifications::Schedule(full, "promo", 3); // unregistered: kept, with a warning
	EXPECT_EQ(rt.Log().CountContaining("channel promo is not registered"), 1);
	ExpectLog(LogLevel::Warning, "channel promo is not registered");
	Notifications::CancelAll();
	EXPECT_TRUE(Notifications::Scheduled().empty());

	const std::string lines = dir.Read("notifications.jsonl");
	// The file is a history of calls while Scheduled is the current state. Three cash schedules,
	// the promo one and the cancelAll make five lines. Replacing id 1 adds no cancel line, and its
	// first schedule stays on record.
	EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5);
	EXPECT_NE(lines.find(R"("action":"schedule","id":1,"channel":"cash","title":"Motel is full")"),
	          std::string::npos);
	EXPECT_NE(lines.find(R"("action":"cancelAll")"), std::string::npos);
}

TEST(NotificationsTest, PermissionResolvesTheFrameAfterTheRequest) {
	// Each answer gets its own runtime because a request, once made, is handed out again by later
	// calls, as the address check at the end shows.
	for (PermissionStatus answer : {PermissionStatus::Allowed, PermissionStatus::Denied}) {
		TestRuntime rt;
		Notifications::SetPermissionAnswer(answer);
		rt.RunFrames(1);
		PermissionRequest& request = Notifications::RequestPermission();
		// The answer is already set, yet the status stays pending until a frame has run, so
		// callers have to wait even when the outcome is known.
		EXPECT_EQ(request.Status(), PermissionStatus::Pending);
		rt.RunFrames(1);
		EXPECT_EQ(request.Status(), answer);
		EXPECT_EQ(&Notifications::RequestPermission(), &request);
	}
}

TEST(AppServicesTest, InitializeCompletesAfterOneFrameOrFaultsWithTheMessage) {
	TestRuntime rt;
	Async<> ok = AppServices::Initialize("production");
	EXPECT_FALSE(ok.IsDone());
	rt.RunFrames(1);
	EXPECT_TRUE(ok.IsDone());
	EXPECT_FALSE(ok.IsFaulted());
	EXPECT_TRUE(AppServices::IsInitialized());
	EXPECT_EQ(AppServices::Environment(), "production");

	// A failure set after a successful start still applies to the next Initialize. It arrives
	// through the returned Async, as a fault carrying the message, and is logged as a warning.
	AppServices::FailInitialize("no network");
	ExpectLog(LogLevel::Warning, "AppServices: initialize failed: no network");
	Async<> failed = AppServices::Initialize("production");
	rt.RunFrames(1);
	EXPECT_TRUE(failed.IsFaulted());
	EXPECT_EQ(failed.Exception(), "no network");
}

TEST(ReviewTest, FlowSucceedsAfterAFrameUnlessToldOtherwise) {
	TestRuntime rt;
	Async<ReviewInfoResult> request = Review::RequestReviewFlow();
	rt.RunFrames(1);
	ASSERT_TRUE(request.IsDone());
	ASSERT_EQ(request.Result().error, ReviewError::NoError);
	// Launching needs the info from a finished request, and it takes a frame of its own to
	// complete.
	Async<ReviewError> launch = Review::LaunchReviewFlow(request.Result().info);
	EXPECT_FALSE(launch.IsDone());
	rt.RunFrames(1);
	EXPECT_EQ(launch.Result(), ReviewError::NoError);
	EXPECT_EQ(Review::LaunchCount(), 1);

	Review::SetRequestResult(ReviewError::Unavailable);
	Async<ReviewInfoResult> refused = Review::RequestReviewFlow();
	rt.RunFrames(1);
	EXPECT_EQ(refused.Result().error, ReviewError::Unavailable);
	// The info of a refused request cannot launch the flow: the result is LaunchFailed, and the
	// count stays at 1 because failed launches are not counted.
	Async<ReviewError> blind = Review::LaunchReviewFlow(refused.Result().info);
	rt.RunFrames(1);
	EXPECT_EQ(blind.Result(), ReviewError::LaunchFailed);
	EXPECT_EQ(Review::LaunchCount(), 1);
}

TEST(ApplicationTest, UrlsAreRecordedAndReachabilityIsASetting) {
	TestRuntime rt;
	EXPECT_EQ(Application::Identifier(), "com.tamrok.wayside");
	Application::OpenURL("https://example.com/privacy");
	EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.com/privacy"}));
	EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ViaLocalArea);
	Application::SetReachable(false);
	EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
	// Quit only raises a flag on the runtime, which stays alive and can still be asked about it.
	Application::Quit();
	EXPECT_TRUE(rt.Get().QuitRequested());
}

} // namespace
