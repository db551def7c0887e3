#pragma once
// The records local notifications are made of: the permission request, channels and the
// notifications themselves.

#include <string>

#include "engine/util/DateTime.h"

namespace Engine {

enum class PermissionStatus { Pending = 0, Allowed = 1, Denied = 2 };

// The answer to a permission request; Pending until the frame after it was asked.
struct PermissionRequest {
	PermissionStatus Status() const { return status; }
	PermissionStatus status = PermissionStatus::Pending;
};

struct NotificationChannel {
	std::string id; // the key notifications are scheduled under
	std::string name;
	std::string description;
	int importance = 3; // 1 (min) .. 4 (high); 3 is the default importance
};

struct LocalNotification {
	std::string title;
	std::string text;
	std::string smallIcon;
	std::string largeIcon;
	DateTime fireTime; // local device time
};

struct ScheduledNotification {
	int id = 0;
	std::string channel;
	LocalNotification notification;
};

} // namespace Engine
