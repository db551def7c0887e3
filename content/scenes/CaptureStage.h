#pragma once
// The developers' recording set, opened only with --tools (--scene CaptureStage): a getaway car
// with its thief and camera cut, a hay bale that bursts, a rope that bulges, money and gem buttons
// and a fake cursor. It is not in the build list, so no player ever reaches it.

#include <string_view>

#include "engine/core/Scene.h"

namespace Content {

inline constexpr std::string_view CaptureStageName = "CaptureStage";

void BuildCaptureStage(Engine::SceneBuildContext& ctx);

} // namespace Content
