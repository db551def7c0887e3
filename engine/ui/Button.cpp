/*
 * Runs the base pointer handling first, then fires onClick for clicks while interactable.
 */
#include "engine/ui/Button.h"

namespace Engine::Ui {

void Button::OnPointerEvent(EventTriggerType type, PointerEventData& data) {
	Selectable::OnPointerEvent(type, data);
	if (type == EventTriggerType::PointerClick && IsInteractable()) onClick.Invoke();
}

} // namespace Engine::Ui
