/*
 * Keeps the permission request, the channels and the scheduled list in one State per runtime, and
 * records schedules and cancels as JSON lines too. RequestPermission only marks the request as
 * asked; State's Update settles it on a later frame, so a caller polls the reference it was given.
 */
#include "engine/services/Notifications.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/services/ServiceLog.h"
#include "engine/util/Log.h"

namespace Engine {

struct Notifications::State : RuntimeSystem {
	PermissionRequest request;
	bool asked = false;
	uint64_t askedFrame = 0;
	PermissionStatus answer = PermissionStatus::Allowed;
	std::vector<NotificationChannel> channels;
	std::vector<ScheduledNotification> scheduled;

	// Asked on frame 10, the request stays Pending until an update sees frame 11 or later. The
	// answer is read at that moment, so SetPermissionAnswer still counts while the request is
	// pending and changes nothing once it is settled.
	void Update(float) override {
		if (asked && request.status == PermissionStatus::Pending &&
		    Runtime::Current().FrameCount() > askedFrame)
			request.status = answer;
	}
};

PermissionRequest& Notifications::RequestPermission() {
	auto& s = Runtime::Current().Get<State>();
	// Only the first call stamps the frame; stamping again on each call could hold the answer back
	// for a caller that asks every frame.
	if (!s.asked) {
		s.asked = true;
		s.askedFrame = Runtime::Current().FrameCount();
	}
	return s.request;
}

void Notifications::SetPermissionAnswer(PermissionStatus answer) {
	Runtime::Current().Get<State>().answer = answer;
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
	auto& channels = Runtime::Current().Get<State>().channels;
	auto it =
	    std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
	// Overwriting in place keeps ids unique and the channel's position unchanged.
	if (it != channels.end())
		*it = channel;
	else
		channels.push_back(channel);
}

const std::vector<NotificationChannel>& Notifications::Channels() {
	return Runtime::Current().Get<State>().channels;
}

void Notifications::Schedule(const LocalNotification& notification, std::string_view channel, int id) {
	auto& s = Runtime::Current().Get<State>();
	if (std::none_of(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.id == channel; }))
		Log::Warning("Notifications: channel " + std::string(channel) + " is not registered");
	// Erasing before the append keeps an id in the list at most once: with 1, 2 scheduled,
	// scheduling 1 again leaves 2, 1.
	std::erase_if(s.scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
	s.scheduled.push_back({id, std::string(channel), notification});
	Log::Info("Notifications: scheduled #" + std::to_string(id) + " \"" + notification.title + "\" at " +
	          notification.fireTime.ToString());
	nlohmann::ordered_json line;
	line["t"] = ServiceLog::Stamp();
	line["action"] = "schedule";
	line["id"] = id;
	line["channel"] = channel;
	line["title"] = notification.title;
	line["text"] = notification.text;
	line["fireTime"] = notification.fireTime.ToString();
	ServiceLog::AppendJsonLine(FileName, line);
}

void Notifications::CancelAll() {
	// Only the list in memory is emptied; the file keeps its earlier lines and gains one for the
	// cancel.
	Runtime::Current().Get<State>().scheduled.clear();
	Log::Info("Notifications: cancelled all");
	nlohmann::ordered_json line;
	line["t"] = ServiceLog::Stamp();
	line["action"] = "cancelAll";
	ServiceLog::AppendJsonLine(FileName, line);
}

const std::vector<ScheduledNotification>& Notifications::Scheduled() {
	return Runtime::Current().Get<State>().scheduled;
}

} // namespace Engine
