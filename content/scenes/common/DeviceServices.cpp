/*
 * Builds a "Services" root and hangs four objects below it, each carrying one component, then adds
 * the offline screen. Only the notification system and the services core get values here; the
 * other two keep their defaults.
 */
#include "content/scenes/common/DeviceServices.h"

#include "content/scenes/common/Screens.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "game/services/Connectivity/InitializeServices.h"
#include "game/services/Connectivity/SocialInitializer.h"
#include "game/services/Connectivity/WifiMonitor.h"
#include "game/services/NotificationSystem/NotificationSystem.h"

namespace Content {

using namespace Engine;

void BuildDeviceServices(SceneBuildContext& ctx) {
	Transform& root = ctx.CreateObject("Services").GetTransform();
	// The settings are found by asset name, so a renamed asset needs the same change here.
	ctx.CreateObject("NotificationSystem", &root)
	    .AddComponent<TamrokGame::NotificationSystem::NotificationSystem>()
	    .notificationSettings =
	    Assets<TamrokGame::NotificationSystem::NotificationSettingsSO>::Find("notifications");
	ctx.CreateObject("InitializeServices", &root).AddComponent<InitializeServices>().environment =
	    "production";
	ctx.CreateObject("SocialInitializer", &root).AddComponent<SocialInitializer>();
	ctx.CreateObject("WifiMonitor", &root).AddComponent<WifiMonitor>();
	BuildOfflineScreen(ctx);
}

} // namespace Content
