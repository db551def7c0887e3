/*
 * Reads the reminder channel's three strings and the notification lists from an asset reader, and
 * registers the settings type with the asset system under the name "notifications".
 */
#include "game/services/NotificationSystem/NotificationSettingsSO.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"

namespace TamrokGame::NotificationSystem {

void NotificationSettingsSO::Read(Engine::AssetReader& reader) {
	reader.Field("channelId", channelId);
	reader.Field("channelName", channelName);
	reader.Field("channelDescription", channelDescription);
	reader.Field("notificationLists", notificationLists);
}

void RegisterNotificationAssets(Engine::AssetSystem& assets) {
	assets.Register<NotificationSettingsSO>("notifications");
}

} // namespace TamrokGame::NotificationSystem
