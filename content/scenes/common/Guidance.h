#pragma once
// What shows a new player where to go next: the guide pointers at the screen edge, the idle
// events that bring up the mini-task hand, and the "$" pop-up of a collected banknote.

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class JoystickController;
class UIPointerManager;

namespace Content {

// The guide pointers "Desk", "Food", "Laundry", "Toilet" and "Lockpick" on the HUD canvas, hidden
// until gameplay shows them, listed on `manager`.
void BuildGuidePointers(Engine::SceneBuildContext& ctx, Engine::Transform& canvas, UIPointerManager& manager);
// "OnIdle" after the stick has rested 3 s, "OnIdleExit" when it moves again, raised through
// event buttons from the mover's start and stop events.
void BuildIdleEvents(Engine::SceneBuildContext& ctx, JoystickController& mover);
// A "$" label rising over `at` for money the player just received; it pays nothing itself.
void ShowMoneyPopup(float money, Engine::Vec3 at);
// "LEVEL UP!" rising evenly over the player's head, pooled like the money texts.
void ShowLevelUpText(Engine::Vec3 at);

} // namespace Content
