/*
 * Reads a time of day and a list of notifications from an asset, and adds the three time fields
 * into one span. Nothing limits them: 1 hour and 90 minutes give 2:30:00.
 */
#include "game/services/NotificationSystem/NotificationList.h"

#include "engine/data/AssetReader.h"

namespace TamrokGame::NotificationSystem {

Engine::TimeSpan NotificationList::TimeOfDay() const {
	return Engine::TimeSpan::FromHours(hours) + Engine::TimeSpan::FromMinutes(minutes) +
	       Engine::TimeSpan::FromSeconds(seconds);
}

void NotificationList::Read(Engine::AssetReader& reader) {
	reader.Field("hours", hours);
	reader.Field("minutes", minutes);
	reader.Field("seconds", seconds);
	reader.Field("notifications", notifications);
}

} // namespace TamrokGame::NotificationSystem
