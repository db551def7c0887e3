/*
 * Maps a pointer position on a track to a value, and the value back to anchors on the fill and
 * handle. SetValue is the notifying path: it clamps, stops if nothing changed, moves the parts
 * through ControlLayout and then raises onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

float Slider::ClampValue(float v) const {
	// Sorted, so a minValue above maxValue still gives a valid clamp range.
	const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
	v = Clamp(v, lo, hi);
	return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
	const float next = ClampValue(v);
	// Also ends the recursion when a listener sets the same value again.
	if (next == value) return;
	value = next;
	ControlLayout();
	onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
	value = ClampValue(v);
	ControlLayout();
}

float Slider::NormalizedValue() const {
	return minValue == maxValue ? 0.0f : InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float t) {
	SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t)));
}

bool Slider::HandlesPointer(EventTriggerType type) const {
	return Selectable::HandlesPointer(type) || type == EventTriggerType::BeginDrag ||
	       type == EventTriggerType::Drag || type == EventTriggerType::EndDrag;
}

void Slider::OnPointerEvent(EventTriggerType type, PointerEventData& data) {
	Selectable::OnPointerEvent(type, data);
	if (!IsInteractable()) return;
	if (type == EventTriggerType::PointerDown || type == EventTriggerType::Drag)
		SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vec2 screen) {
	const RectTransform* track = GetComponent<RectTransform>();
	// The parts are anchored in their parent's rect, so that rect is the track: the handle's
	// parent first, then the fill's, else the slider's own.
	for (const Handle<RectTransform>& part : {handleRect, fillRect})
		if (const RectTransform* p = part.Get()) {
			const Transform* parent = p->GetTransform().Parent();
			if (const auto* rect = parent ? parent->GetObject().GetComponent<RectTransform>() : nullptr) {
				track = rect;
				break;
			}
		}
	if (!track) return;
	const auto local = ScreenPointToLocalPointInRectangle(*track, screen);
	if (!local) return;
	const Rect r = track->GetRect();
	const int axis = Axis();
	const float span = axis ? r.height : r.width;
	if (span <= 0) return;
	// The point is relative to the pivot: on a track 200 wide with r.x = -100, a local x of 50
	// gives 150 / 200 = 0.75, or 0.25 when reversed.
	float t = ((axis ? local->y - r.y : local->x - r.x)) / span;
	if (Reversed()) t = 1 - t;
	SetNormalizedValue(t);
}

void Slider::ControlLayout() {
	const float t = NormalizedValue();
	const int axis = Axis();
	const auto along = [axis](Vec2 v, float value) {
		(axis ? v.y : v.x) = value;
		return v;
	};
	// Only the slider's axis changes. At t = 0.3 the fill spans 0 to 0.3; reversed, it spans 0.7
	// to 1 with the handle at 0.7.
	if (RectTransform* fill = fillRect.Get())
		fill->SetAnchors(along(fill->AnchorMin(), Reversed() ? 1 - t : 0),
		                 along(fill->AnchorMax(), Reversed() ? 1 : t));
	if (RectTransform* handle = handleRect.Get()) {
		const float at = Reversed() ? 1 - t : t;
		handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
	}
}

} // namespace Engine::Ui
