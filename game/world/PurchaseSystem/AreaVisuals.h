#pragma once
// The looks the money-fed areas share: the pulsing border, the price label, the paid share on the
// fill image and the short camera shot toward what an area opens.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Component;
class VirtualCamera;
} // namespace Engine
namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

namespace AreaVisuals {

inline constexpr float PulseSeconds = 0.4f;
inline constexpr float FillSeconds = 0.1f;

// An endless pulse of `borders`: to `scale` over 0.4 s and back to 1 over 0.4 s; dies with the
// border object. Nothing when there is no border.
Engine::Tw::Sequence StartPulse(Engine::Handle<Engine::SceneObject> borders, float scale);

// The share paid, 1 − price ÷ startingPrice. A start price of 0 or less counts as fully paid
// rather than dividing by zero.
float PaidShare(int price, int startingPrice);

void ShowText(Engine::Handle<Engine::Ui::Text> label, const std::string& text);
void SetFill(Engine::Handle<Engine::Ui::Image> fill, float share);
void TweenFill(Engine::Handle<Engine::Ui::Image> fill, float share);

// Shows the camera's object and hides it again `seconds` later through a timed routine of `owner`
// (which ends, leaving the camera to the owner's OnDisable, if the owner hides first).
void ShowCamera(Engine::Component& owner, Engine::Handle<Engine::VirtualCamera> camera, float seconds);
void HideCamera(Engine::Handle<Engine::VirtualCamera> camera);

} // namespace AreaVisuals
