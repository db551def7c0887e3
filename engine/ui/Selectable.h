#pragma once
// The base of controls the player presses (buttons, sliders): whether it takes input now, and
// whether a pointer is over it or holding it down (for pressed looks).

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

class Selectable : public Component, public PointerHandler {
public:
	bool interactable = true;

	// Interactable, active and enabled, and every canvas group at or above it interactable.
	bool IsInteractable() const;
	bool IsPointerInside() const { return pointerInside; }
	bool IsPressed() const { return pointerDown && IsInteractable(); }

	bool HandlesPointer(EventTriggerType type) const override;
	void OnPointerEvent(EventTriggerType type, PointerEventData& data) override;

protected:
	void OnDisable() override;

private:
	bool pointerInside = false;
	bool pointerDown = false;
};

} // namespace Engine::Ui
