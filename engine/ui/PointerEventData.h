#pragma once
// What a pointer event carries to its receivers, and the kinds of pointer event.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class SceneObject;
}

namespace Engine::Ui {

// Numbers as scene data stores them.
enum class EventTriggerType {
	PointerEnter = 0,
	PointerExit = 1,
	PointerDown = 2,
	PointerUp = 3,
	PointerClick = 4,
	Drag = 5,
	BeginDrag = 13,
	EndDrag = 14,
};

struct PointerEventData {
	int pointerId = -1;               // -1 the mouse, else the touch's finger id
	Vec2 position;                    // screen pixels from the bottom-left
	Vec2 delta;                       // pixels moved since the last frame
	Vec2 pressPosition;               // where the pointer went down
	Handle<SceneObject> hitObject;    // what lies under the pointer now (a graphic's or collider's object)
	Handle<SceneObject> pointerPress; // the receiver of the press; null once a drag took it over
	Handle<SceneObject> pointerDrag;  // the receiver of drag events
	bool dragging = false;
	bool overWorld = false; // the press went to an object in the 3D world, not the UI
	Ray worldRay;           // the camera ray through `position` for world events
};

// What components implement to receive pointer events (Selectable, ScrollRect, EventTrigger).
// The UiSystem delivers each event to the nearest object at or above the hit that has an active,
// enabled component handling that kind, and to every such component on that object.
class PointerHandler {
public:
	virtual ~PointerHandler() = default;
	virtual bool HandlesPointer(EventTriggerType type) const = 0;
	virtual void OnPointerEvent(EventTriggerType type, PointerEventData& data) = 0;
};

} // namespace Engine::Ui
