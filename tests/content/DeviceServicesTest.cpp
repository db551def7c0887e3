#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/services/AppServices.h"
#include "engine/services/Application.h"
#include "engine/services/Notifications.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/decor/CityController.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/services/Connectivity/WifiMonitor.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;

// The first launch's splash starts the services: every notification of notifications.json is
// scheduled once, the online core comes up, and the level selector after it schedules nothing more.
TEST(DeviceServicesTest, TheSplashStartsTheServicesAndSchedulesTheFirstLaunchOnce) {
	LevelTest::Launch game("");
	WallClock::Set(DateTime::FromYMDHMS(2025, 3, 29, 10));
	game.Rt().LoadScene(0);
	game.Run(0.5f);
	EXPECT_TRUE(AppServices::IsInitialized());
	EXPECT_FALSE(SaveData::IsFirstLaunch());
	const auto& scheduled = Notifications::Scheduled();
	ASSERT_EQ(scheduled.size(), 6u);
	EXPECT_EQ(scheduled[0].notification.fireTime.ToString(), "03/29/2025 12:00:00");
	EXPECT_EQ(scheduled[2].notification.fireTime.ToString(), "03/31/2025 12:00:00");
	EXPECT_EQ(scheduled[3].notification.fireTime.ToString(), "03/29/2025 19:00:00");
	EXPECT_EQ(scheduled[5].notification.title, "Your money pile is full");
	EXPECT_EQ(scheduled[5].notification.fireTime.ToString(), "03/29/2025 14:00:00");
	game.Run(3);
	EXPECT_NE(game.Get().ActiveScene().Name(), "SplashScreen");
	EXPECT_EQ(Notifications::Scheduled().size(), 6u);
	LevelTest::ExpectNoUnexpectedLines(game);
}

// Launched offline, the splash closes the gate and the scene after it shows its own panel, but the
// one offline spell is logged once.
TEST(DeviceServicesTest, AnOfflineLaunchSaysSoOnce) {
	LevelTest::Launch game("");
	Application::SetReachable(false);
	game.Rt().LoadScene(0);
	game.Run(4);
	EXPECT_NE(game.Get().ActiveScene().Name(), "SplashScreen");
	EXPECT_TRUE(game.Shown("OfflineScreen"));
	EXPECT_EQ(Time::TimeScale(), 0.0f);
	EXPECT_EQ(game.Rt().Log().CountContaining(WifiMonitor::OfflineLine), 1);
	LevelTest::ExpectNoUnexpectedLines(game);
}

// Level 1 shows its skyline beyond the north fence, and losing the connection there freezes it
// behind "Offline" until RESTART starts over from the splash.
TEST(DeviceServicesTest, LevelOneHasItsSkylineAndItsOfflineGate) {
	LevelTest::Launch game("");
	game.LoadTrailerPark();
	auto* city = FindFirstObjectOfType<Game::Controllers::Gameplay::CityController>();
	ASSERT_NE(city, nullptr);
	EXPECT_EQ(city->_patterns.size(), 36u);
	int shown = 0;
	for (const auto& tile : city->_patterns) {
		if (!tile->_meshRenderer->Enabled()) continue;
		++shown;
		EXPECT_GT(tile->GetTransform().Position().z, 20) << "north of the fence";
	}
	EXPECT_EQ(shown, 16);

	Application::SetReachable(false);
	game.Run(0.1f);
	EXPECT_EQ(Time::TimeScale(), 0.0f);
	EXPECT_EQ(Tw::GlobalTimeScale(), 0.0f);
	ASSERT_TRUE(game.Shown("OfflineScreen"));
	Application::SetReachable(true);
	game.FindAny("OfflineScreen")
	    ->GetTransform()
	    .Find("Panel/Restart")
	    ->GetObject()
	    .GetComponent<Ui::Button>()
	    ->onClick.Invoke();
	game.Rt().RunFrames(1);
	EXPECT_EQ(Time::TimeScale(), 1.0f);
	EXPECT_EQ(game.Get().ActiveScene().Name(), "SplashScreen");
	LevelTest::ExpectNoUnexpectedLines(game);
}

} // namespace
