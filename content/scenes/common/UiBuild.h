#pragma once
// Scene-builder helpers for UI: canvases scaled to the phone layout, and rect-placed images and
// texts. Placement only: positions in canvas units of the 1125 × 2436 reference layout.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

struct RectSpec {
	Engine::Vec2 anchorMin{0.5f, 0.5f};
	Engine::Vec2 anchorMax{0.5f, 0.5f};
	Engine::Vec2 position; // anchored position
	Engine::Vec2 size{100, 100};
	Engine::Vec2 pivot{0.5f, 0.5f};
};

// An overlay canvas with the reference-layout scaler.
Engine::SceneObject& BuildCanvas(Engine::SceneBuildContext& ctx, std::string name, int sortingOrder);
Engine::SceneObject& BuildRect(Engine::SceneBuildContext& ctx, std::string name, Engine::Transform& parent,
                               const RectSpec& rect);
Engine::Ui::Image& BuildImage(Engine::SceneBuildContext& ctx, std::string name, Engine::Transform& parent,
                              const RectSpec& rect, Engine::Color color, std::string sprite = "");
Engine::Ui::Text& BuildText(Engine::SceneBuildContext& ctx, std::string name, Engine::Transform& parent,
                            const RectSpec& rect, std::string text, float fontSize, Engine::Color color,
                            Engine::Ui::TextAlign align = Engine::Ui::TextAlign::MiddleCenter);
// Stretches over the whole parent.
RectSpec FullRect();
// A rounded button of `color` with a centred white label (none when empty).
Engine::Ui::Button& BuildButton(Engine::SceneBuildContext& ctx, std::string name, Engine::Transform& parent,
                                const RectSpec& rect, Engine::Color color, std::string label, float fontSize);

} // namespace Content
