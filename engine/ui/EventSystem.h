#pragma once
// The game's questions about pointers and the UI, answered by the current runtime's UiSystem.

#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

class EventSystem {
public:
	// Whether a pointer is over a UI graphic that takes pointer events, as of this frame's input
	// phase: -1 the mouse or any touch, else that finger.
	static bool IsPointerOverUi(int pointerId = UiSystem::MousePointerId);
	static UiSystem& Current();
};

} // namespace Engine::Ui
