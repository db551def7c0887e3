#pragma once
// Callbacks for pointer events on a UI element or, through the world ray cast, on a 3D object
// (tapping the bed to make it). It receives only the kinds it has entries for, so a trigger for
// clicks inside a scroll view does not stop the view from being dragged.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

class EventTrigger : public Component, public PointerHandler {
public:
	struct Entry {
		EventTriggerType eventID = EventTriggerType::PointerClick;
		Event<PointerEventData&> callback;
	};
	std::vector<Entry> triggers;

	// Adds an entry and returns its callback (valid until the next Add).
	Event<PointerEventData&>& Add(EventTriggerType type);

	bool HandlesPointer(EventTriggerType type) const override;
	void OnPointerEvent(EventTriggerType type, PointerEventData& data) override;
};

} // namespace Engine::Ui
