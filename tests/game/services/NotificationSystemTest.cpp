/*
 * Tests when reminders fire and when they are scheduled at all. The first group calls the pure
 * FireTime calculation with a list, an entry index and a current time, covering late starts, mixed
 * entries, a month end and a daylight saving change. The second group starts the component in a
 * scene and reads what reached the notification service: the first launch schedules each list and
 * clears its flag, later launches only register the channel, and missing settings stop everything
 * but the error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "engine/services/Notifications.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/services/NotificationSystem/NotificationSystem.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::NotificationSystem::NotificationList;
using TamrokGame::NotificationSystem::NotificationSettingsSO;
using TamrokGame::NotificationSystem::NotificationSO;
using TamrokGame::NotificationSystem::NotificationSystem;

// An entry that fires at its list's hour, on a day given by its position in the list.
NotificationSO DayTime(int id) {
	NotificationSO n;
	n.Identifier = id;
	n.Title = "Day " + std::to_string(id);
	n.isDayTime = true;
	return n;
}

// An entry that fires a fixed time after now and takes no notice of the list's hour.
NotificationSO Delay(int id, int days, int hours) {
	NotificationSO n;
	n.Identifier = id;
	n.Title = "Delay " + std::to_string(id);
	n.days = days;
	n.hours = hours;
	return n;
}

NotificationList At(int hour, std::vector<NotificationSO> entries) {
	NotificationList list;
	list.hours = hour;
	list.notifications = std::move(entries);
	return list;
}

// A moment in May 2025, so the cases below can be read as plain days and hours.
DateTime On(int day, int hour, int minute = 0) {
	return DateTime::FromYMDHMS(2025, 5, day, hour, minute);
}

// A list, the current time, and the expected moment for each entry in the same order.
struct FireCase {
	const char* name;
	NotificationList list;
	DateTime now;
	std::vector<DateTime> fires;
};

// A day entry fires at the list's hour, as many days ahead as its index, plus one day when that
// hour has already passed; exactly on the hour still counts as today. A delay entry is simply now
// plus its days and hours: the 10th at 20:00 plus 1 day 2 hours is the 11th at 22:00. It still
// uses up an index, so the entry after it, index 2, lands on the 13th.
TEST(NotificationScheduleTest, FireTimesFollowTheListTimeAndTheDelays) {
	const NotificationList evening = At(19, {DayTime(1), DayTime(2), DayTime(3)});
	const NotificationList mixed = At(19, {DayTime(1), Delay(2, 1, 2), DayTime(3)});
	const FireCase cases[] = {
	    {"before the list time: today on", evening, On(10, 10), {On(10, 19), On(11, 19), On(12, 19)}},
	    {"after it: tomorrow on", evening, On(10, 20), {On(11, 19), On(12, 19), On(13, 19)}},
	    {"exactly at it: the first fires now", evening, On(10, 19), {On(10, 19), On(11, 19), On(12, 19)}},
	    {"a minute past it", evening, On(10, 19, 1), {On(11, 19), On(12, 19), On(13, 19)}},
	    {"a delay entry keeps its place in the day count",
	     mixed,
	     On(10, 10),
	     {On(10, 19), On(11, 12), On(12, 19)}},
	    {"late: the day entries move, the delay does not",
	     mixed,
	     On(10, 20),
	     {On(11, 19), On(11, 22), On(13, 19)}},
	    {"across a month end",
	     evening,
	     DateTime::FromYMDHMS(2025, 5, 31, 20),
	     {DateTime::FromYMDHMS(2025, 6, 1, 19), DateTime::FromYMDHMS(2025, 6, 2, 19),
	      DateTime::FromYMDHMS(2025, 6, 3, 19)}},
	};
	for (const FireCase& c : cases)
		for (size_t i = 0; i < c.fires.size(); ++i)
			EXPECT_EQ(NotificationSystem::FireTime(c.list, i, c.now).ToString(), c.fires[i].ToString())
			    << c.name << ", entry " << i;
}

// The player's clock says 10:00 on the Saturday before the spring change in Berlin; "12:00 in two
// days" must still read 12:00 on Monday, only 49 real hours later, not 12:00 + 1 h.
TEST(NotificationScheduleTest, CalendarDaysKeepTheTimeOfDayAcrossADaylightSavingChange) {
	const char* old = std::getenv("TZ");
	// Copied before TZ is changed, because setenv may invalidate the text getenv returned. From
	// here on, old only tells whether TZ was set at all.
	const std::string saved = old ? old : "";
	setenv("TZ", "Europe/Berlin", 1);
	// Makes the C library take up the new zone before any time is converted.
	tzset();
	const NotificationList noon = At(12, {DayTime(1), DayTime(2), DayTime(3)});
	const DateTime now = DateTime::FromYMDHMS(2025, 3, 29, 10);
	// Index 2 means two days on, and 10:00 is still before noon, so the 29th becomes the 31st with
	// no extra day.
	const DateTime fire = NotificationSystem::FireTime(noon, 2, now);
	EXPECT_EQ(fire.ToString(), "03/31/2025 12:00:00");
	// Turns a local calendar time into real seconds. The tm fields count years from 1900 and
	// months from 0, and tm_isdst = -1 lets mktime work out whether summer time applies. Minutes
	// are left out, since both times are on the hour.
	auto epoch = [](DateTime t) {
		std::tm tm{};
		tm.tm_year = t.Year() - 1900;
		tm.tm_mon = t.Month() - 1;
		tm.tm_mday = t.Day();
		tm.tm_hour = t.Hour();
		tm.tm_isdst = -1;
		return std::mktime(&tm);
	};
	// From 10:00 to 12:00 two days later is 50 hours on the clock but 49 in reality, which is
	// 176400 seconds.
	EXPECT_EQ(epoch(fire) - epoch(now), (2 * 24 + 2 - 1) * 3600) << "the clock went forward an hour";
	// The zone belongs to the whole process, so it is put back for the tests that follow. A
	// variable that was not set before is removed, not left empty.
	if (old)
		setenv("TZ", saved.c_str(), 1);
	else
		unsetenv("TZ");
	tzset();
}

class NotificationSystemTest : public ::testing::Test {
protected:
	NotificationSystemTest() {
		settings.channelId = "reminders";
		// Two day entries at noon and, in a second list, a four-hour delay, so both kinds of entry
		// and more than one list are scheduled.
		settings.notificationLists = {At(12, {DayTime(1), DayTime(2)}), At(0, {Delay(6, 0, 4)})};
	}
	// Builds the scene with the given settings, which may be null, and returns the component. No
	// frame is run here, so the tests see what the build alone has done.
	NotificationSystem& Start(const NotificationSettingsSO* with) {
		NotificationSystem* made = nullptr;
		rt.Build([&](SceneBuildContext& ctx) {
			made = &ctx.CreateObject("NotificationSystem").AddComponent<NotificationSystem>();
			made->notificationSettings = with;
		});
		return *made;
	}
	TestRuntime rt;
	NotificationSettingsSO settings;
};

TEST_F(NotificationSystemTest, TheFirstLaunchSchedulesEveryListOnceAndConsumesTheFlag) {
	// Set before the start, since the fire times are worked out from this clock: 13:00 is an hour
	// too late for today's noon.
	WallClock::Set(On(10, 13));
	Start(&settings);
	EXPECT_FALSE(SaveData::IsFirstLaunch());
	const auto& scheduled = Notifications::Scheduled();
	ASSERT_EQ(scheduled.size(), 3u);
	EXPECT_EQ(scheduled[0].id, 1);
	EXPECT_EQ(scheduled[0].channel, "reminders");
	EXPECT_EQ(scheduled[0].notification.fireTime.ToString(), On(11, 12).ToString()); // 12:00 has passed
	EXPECT_EQ(scheduled[1].notification.fireTime.ToString(), On(12, 12).ToString());
	// The delay counts from now, 13:00 + 4 hours = 17:00; its list's hour of 0 has no effect.
	EXPECT_EQ(scheduled[2].notification.fireTime.ToString(), On(10, 17).ToString());
	EXPECT_TRUE(rt.Log().Contains("Scheduled notification: Day 1 at 05/11/2025 12:00:00"));
	ASSERT_EQ(Notifications::Channels().size(), 1u);
	EXPECT_EQ(Notifications::Channels()[0].importance, 4);
	// The answer to the permission request takes a few frames, yet the reminders above were
	// scheduled without waiting for it.
	EXPECT_EQ(Notifications::RequestPermission().Status(), PermissionStatus::Pending);
	rt.RunFrames(2);
	EXPECT_EQ(Notifications::RequestPermission().Status(), PermissionStatus::Allowed);
}

TEST_F(NotificationSystemTest, LaterLaunchesOnlyRegisterTheChannel) {
	// Clearing the flag beforehand imitates a player who has started the game before.
	SaveData::SetIsFirstLaunch(false);
	Start(&settings);
	EXPECT_TRUE(Notifications::Scheduled().empty());
	EXPECT_EQ(Notifications::Channels().size(), 1u);
}

TEST_F(NotificationSystemTest, WithoutSettingsOnlyTheErrorIsLogged) {
	ExpectLog(LogLevel::Error, NotificationSystem::MissingSettingsLine);
	Start(nullptr);
	rt.RunFrames(2);
	EXPECT_TRUE(Notifications::Scheduled().empty());
	EXPECT_TRUE(Notifications::Channels().empty());
	// The flag is left alone, so the one-time scheduling is not used up by a start that had no
	// settings.
	EXPECT_TRUE(SaveData::IsFirstLaunch());
}

} // namespace
