#pragma once
// The game's reminders on the device. At start it asks for the notification permission (nothing
// waits for the answer) and registers the channel; only on the first launch does it clear the
// first-launch flag and schedule every list of its settings, once for the game's life. It must
// wake in the first build scene, before the level selector consumes that flag.

#include "engine/core/Routine.h"
#include "engine/services/NotificationTypes.h"
#include "engine/util/DateTime.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/services/NotificationSystem/NotificationSettingsSO.h"

namespace TamrokGame::NotificationSystem {

class NotificationSystem : public Singleton::SingletonBehaviour<NotificationSystem> {
public:
	static constexpr std::string_view MissingSettingsLine =
	    "NotificationSettings is not set in NotificationSystem";

	const NotificationSettingsSO* notificationSettings = nullptr;
	Engine::NotificationChannel androidChannel; // as registered

	void ActivateNotifications();
	void ScheduleNotifications(const NotificationList& list);
	Engine::Routine RequestPermission();

	// When entry `index` of `list` fires if scheduled at `now` (local time): a day-time entry at the
	// list's time on day `index` from today (a day later once today's time has passed), counted in
	// calendar days so a daylight-saving change keeps the time of day; a delay entry after its delay.
	static Engine::DateTime FireTime(const NotificationList& list, size_t index, Engine::DateTime now);

protected:
	void ChildAwake() override;

private:
	void RegisterChannel();
};

} // namespace TamrokGame::NotificationSystem
