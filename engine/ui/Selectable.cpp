/*
 * Keeps hover and press flags from pointer events and works out on each call whether the control
 * takes input.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::Ui {

bool Selectable::IsInteractable() const {
	return interactable && IsActiveAndEnabled() && CanvasGroup::GroupsInteractable(Object());
}

bool Selectable::HandlesPointer(EventTriggerType type) const {
	switch (type) {
	case EventTriggerType::PointerEnter:
	case EventTriggerType::PointerExit:
	case EventTriggerType::PointerDown:
	case EventTriggerType::PointerUp:
	case EventTriggerType::PointerClick:
		return true;
	default:
		return false;
	}
}

// The flags are updated even while the control is not interactable; IsPressed tests that when
// read.
void Selectable::OnPointerEvent(EventTriggerType type, PointerEventData&) {
	switch (type) {
	case EventTriggerType::PointerEnter:
		pointerInside = true;
		break;
	case EventTriggerType::PointerExit:
		pointerInside = false;
		break;
	case EventTriggerType::PointerDown:
		pointerDown = true;
		break;
	case EventTriggerType::PointerUp:
		pointerDown = false;
		break;
	default:
		break;
	}
}

// Without this, a hover or press from before the disable would still be reported once the control
// is enabled again.
void Selectable::OnDisable() {
	pointerInside = pointerDown = false;
}

} // namespace Engine::Ui
