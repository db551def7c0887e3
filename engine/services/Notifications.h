#pragma once
// Local notifications ("your motel is full of cash"). Nothing is posted on the desktop: each
// schedule and cancel is kept in memory, logged and appended to <dataDir>/notifications.jsonl.
// Permission resolves one frame after the request, Allowed unless a test said otherwise; the
// channel must be registered first or the schedule is logged as a warning and kept anyway, as a
// phone would fall back to its default channel.

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/NotificationTypes.h"

namespace Engine {

class Notifications {
public:
	static constexpr std::string_view FileName = "notifications.jsonl";

	// The runtime's one request; asking again while it is pending or answered returns it as it is.
	static PermissionRequest& RequestPermission();
	static void SetPermissionAnswer(PermissionStatus answer); // for the next resolution

	static void RegisterChannel(const NotificationChannel& channel); // replaces one with its id
	static const std::vector<NotificationChannel>& Channels();

	// Scheduling an id already scheduled replaces it (it moves to the end of Scheduled).
	static void Schedule(const LocalNotification& notification, std::string_view channel, int id);
	static void CancelAll();
	static const std::vector<ScheduledNotification>& Scheduled(); // in schedule order

private:
	struct State;
};

} // namespace Engine
