#include "game/services/NotificationSystem/NotificationSystem.h"

#include "engine/core/WallClock.h"
#include "engine/services/Notifications.h"
#include "engine/util/Log.h"
#include "game/framework/SaveData/SaveData.h"

namespace TamrokGame::NotificationSystem {

using Engine::DateTime;
using Engine::TimeSpan;

void NotificationSystem::ChildAwake() {
	if (!notificationSettings) {
		Engine::Log::Error(MissingSettingsLine);
		return;
	}
	StartRoutine(RequestPermission());
	RegisterChannel();
	if (SaveData::IsFirstLaunch()) {
		SaveData::SetIsFirstLaunch(false);
		ActivateNotifications();
	}
}

Engine::Routine NotificationSystem::RequestPermission() {
	Engine::PermissionRequest& request = Engine::Notifications::RequestPermission();
	while (request.Status() == Engine::PermissionStatus::Pending)
		co_await Engine::NextFrame();
}

void NotificationSystem::RegisterChannel() {
	Engine::NotificationChannel channel;
	channel.id = notificationSettings->channelId;
	channel.name = notificationSettings->channelName;
	channel.description = notificationSettings->channelDescription;
	// High: shown as a heads-up. The rest is the channel's default: no do-not-disturb bypass, a
	// badge, vibration without lights or a pattern, no group, shown in full on the lock screen.
	channel.importance = 4;
	Engine::Notifications::RegisterChannel(channel);
	androidChannel = channel;
}

void NotificationSystem::ActivateNotifications() {
	for (const NotificationList& list : notificationSettings->notificationLists)
		ScheduleNotifications(list);
}

DateTime NotificationSystem::FireTime(const NotificationList& list, size_t index, DateTime now) {
	const NotificationSO& n = list.notifications.at(index);
	if (!n.isDayTime)
		return now + TimeSpan::FromDays(n.days) + TimeSpan::FromHours(n.hours) +
		       TimeSpan::FromMinutes(n.minutes) + TimeSpan::FromSeconds(n.seconds);
	const bool late = now.TimeOfDay() > list.TimeOfDay();
	// Local calendar days: midnight of the day, then the time of day on it, never 24-hour steps.
	const double day = static_cast<double>(index) + (late ? 1.0 : 0.0);
	return now.Date().AddDays(day) + list.TimeOfDay();
}

void NotificationSystem::ScheduleNotifications(const NotificationList& list) {
	const DateTime now = Engine::WallClock::Now();
	for (size_t i = 0; i < list.notifications.size(); ++i) {
		const NotificationSO& n = list.notifications[i];
		Engine::LocalNotification notification{n.Title, n.Text, n.SmallIcon, n.LargeIcon,
		                                       FireTime(list, i, now)};
		Engine::Log::Info("Scheduled notification: " + n.Title + " at " + notification.fireTime.ToString());
		Engine::Notifications::Schedule(notification, notificationSettings->channelId, n.Identifier);
	}
}

} // namespace TamrokGame::NotificationSystem
