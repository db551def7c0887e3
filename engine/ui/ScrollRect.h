#pragma once
// A scroll view: dragging inside it moves `content` within `viewport` (its own rect when unset)
// along the enabled axes, kept in bounds: content larger than the view always covers it, smaller
// content stays inside it. Content should be a child of the viewport. The viewport clips what it
// shows and what can be hit. Buttons inside still click on a tap; a drag that starts on one
// scrolls instead (the press is cancelled, no click).

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"

#include "engine/core/Component.h"

namespace Engine::Ui {

class RectTransform;

class ScrollRect : public Component, public PointerHandler, public LayoutController {
public:
	Handle<RectTransform> content;
	Handle<RectTransform> viewport; // null: this object's rect
	bool horizontal = false;
	bool vertical = true;
	Event<Vec2> onValueChanged; // the normalized position after each scroll

	// 0 shows the bottom (left) end of the content, 1 the top (right) end. Content no larger than
	// the view reads 0, or 1 when it sits above (right of) the view's start.
	float VerticalNormalizedPosition() const;
	void SetVerticalNormalizedPosition(float value);
	float HorizontalNormalizedPosition() const;
	void SetHorizontalNormalizedPosition(float value);
	Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

	RectTransform* Viewport() const;
	// The content's rect in the viewport's local space (canvas units).
	Rect ContentBounds() const;

	bool HandlesPointer(EventTriggerType type) const override;
	void OnPointerEvent(EventTriggerType type, PointerEventData& data) override;
	void ControlLayout() override; // keeps the content in bounds

private:
	float Normalized(int axis) const;
	void SetNormalized(int axis, float value);
	void MoveContent(Vec2 delta); // canvas units in the viewport's space
	Vec2 ClampDelta() const;
};

} // namespace Engine::Ui
