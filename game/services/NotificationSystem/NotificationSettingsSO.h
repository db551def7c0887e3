#pragma once
// The channel the game's reminders go out on and the lists scheduled at the first launch
// (notifications.json).

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/services/NotificationSystem/NotificationList.h"

namespace Engine {
class AssetSystem;
}

namespace TamrokGame::NotificationSystem {

class NotificationSettingsSO : public Engine::Asset {
public:
	std::string channelId = "channel_id";
	std::string channelName = "Default Channel";
	std::string channelDescription = "Generic notifications";
	std::vector<NotificationList> notificationLists;

	void Read(Engine::AssetReader& reader) override;
};

void RegisterNotificationAssets(Engine::AssetSystem& assets); // notifications.json

} // namespace TamrokGame::NotificationSystem
