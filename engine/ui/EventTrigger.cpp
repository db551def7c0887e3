#include "engine/ui/EventTrigger.h"

namespace Engine::Ui {

Event<PointerEventData&>& EventTrigger::Add(EventTriggerType type) {
	triggers.push_back({type, {}});
	return triggers.back().callback;
}

bool EventTrigger::HandlesPointer(EventTriggerType type) const {
	for (const Entry& e : triggers)
		if (e.eventID == type) return true;
	return false;
}

void EventTrigger::OnPointerEvent(EventTriggerType type, PointerEventData& data) {
	// By index over a copy of the callbacks: a callback may add entries.
	std::vector<Event<PointerEventData&>> matching;
	for (const Entry& e : triggers)
		if (e.eventID == type) matching.push_back(e.callback);
	for (const auto& callback : matching)
		callback.Invoke(data);
}

} // namespace Engine::Ui
