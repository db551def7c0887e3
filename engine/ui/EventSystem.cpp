/*
 * Answers pointer questions by passing them to the UiSystem of the current Runtime.
 */
#include "engine/ui/EventSystem.h"

namespace Engine::Ui {

bool EventSystem::IsPointerOverUi(int pointerId) {
	return Current().IsPointerOverUi(pointerId);
}

UiSystem& EventSystem::Current() {
	return Runtime::Current().Get<UiSystem>();
}

} // namespace Engine::Ui
