#pragma once
// The device services the first build scene starts: the notification schedule, the online services
// core, the social start-up slot and the connectivity gate with its "Offline" panel.

#include "engine/core/Scene.h"

namespace Content {

void BuildDeviceServices(Engine::SceneBuildContext& ctx);

} // namespace Content
