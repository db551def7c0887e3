#pragma once
// A pressable control: onClick fires when a pointer goes down and comes up on this button while it
// is interactable, enabled and under interactable groups only.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

class Button : public Selectable {
public:
	Event<> onClick;

	void OnPointerEvent(EventTriggerType type, PointerEventData& data) override;
};

} // namespace Engine::Ui
