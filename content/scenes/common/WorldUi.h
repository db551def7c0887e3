#pragma once
// Scene-builder helpers for what the site shows in the world itself: labels and progress bars that
// float over a station (world-space canvases turned toward the follow camera) and flat markers on
// the floor where the player should stand. Placement only.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine
namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

namespace Content {

// A progress pill: a dark track with a fill growing left to right, `size` in metres, at `local`
// under `parent`. Returns the fill (a filled image, starting empty).
Engine::Ui::Image& BuildWorldBar(Engine::SceneBuildContext& ctx, std::string name, Engine::Transform& parent,
                                 Engine::Vec3 local, Engine::Vec2 size, Engine::Color fill);
// A white label over the middle of a pill made by BuildWorldBar; with an icon sprite, the icon sits
// at the pill's left end and the label beside it.
Engine::Ui::Text& BuildWorldLabel(Engine::SceneBuildContext& ctx, Engine::Ui::Image& bar, std::string text,
                                  std::string_view icon = {});
// A square frame on the floor, `size` metres across, where a station is worked; its object's
// scale is 1, so a station may grow it while someone stands there.
Engine::SceneObject& BuildFloorMarker(Engine::SceneBuildContext& ctx, Engine::Transform& parent,
                                      Engine::Vec3 local, float size, Engine::Color color);

} // namespace Content
