#pragma once
// The store on the "Shop" screen: a tab per page (skins, pets), each page a grid of item slots
// paged by arrows and dots, and the gems-for-cash offers under it. The store itself (pages and
// slots) sits on an object that is always active, so the worn skin and pet are re-announced at
// every scene start even while the screen is closed.

#include "engine/core/Scene.h"

namespace Engine {
class Transform;
}
class JoystickController;

namespace Content {

// `panel` is the screen's panel; `player` (may be null) is the mover whose object BuildPlayer
// dressed, whose skins and pets follow the store's equips.
void BuildStore(Engine::SceneBuildContext& ctx, Engine::Transform& panel, JoystickController* player);

} // namespace Content
