#pragma once
// The slide shared by the upgrade and staff panels: up to height 0 with a little overshoot when
// shown, down out of view when left, then the screen hides.

namespace Engine {
class SceneObject;
}

namespace PanelSlide {

inline constexpr float Seconds = 0.5f;
inline constexpr float OutOfView = -1500.0f;

void In(Engine::SceneObject* panel);
// Slides `panel` out, then deactivates `screen`.
void Out(Engine::SceneObject* panel, Engine::SceneObject& screen);

} // namespace PanelSlide
