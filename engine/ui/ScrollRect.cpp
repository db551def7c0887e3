/*
 * Scrolls by shifting the content's anchored position and pulling it back into the viewport. Drags
 * and the normalized setters both end in MoveContent, which applies the shift, adds ClampDelta's
 * correction, lays out and raises onValueChanged; ControlLayout applies the same correction
 * without the event. ContentBounds puts the content in the viewport's local space, so the two
 * rects can be compared directly.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

namespace {
float Along(Vec2 v, int axis) {
	return axis ? v.y : v.x;
}
} // namespace

RectTransform* ScrollRect::Viewport() const {
	if (RectTransform* v = viewport.Get()) return v;
	return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
	const RectTransform* c = content.Get();
	const RectTransform* v = Viewport();
	if (!c || !v) return {};
	const Rect r = c->GetRect();
	if (c->GetTransform().Parent() == &v->GetTransform()) {
		// From the anchors rather than the transform, so bounds are right before the next layout.
		const Vec2 p = c->LocalPivotPosition();
		return {p.x + r.x, p.y + r.y, r.width, r.height};
	}
	// Content under another parent is measured from its world corners, which are as old as the
	// last layout. The min and max over the corners give an upright box even when the content is
	// rotated.
	Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
	for (Vec3 corner : c->GetWorldCorners()) {
		const Vec3 local = v->GetTransform().InverseTransformPoint(corner);
		lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
		hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
	}
	return Rect::MinMax(lo, hi);
}

float ScrollRect::Normalized(int axis) const {
	const RectTransform* v = Viewport();
	if (!content.Get() || !v) return 0.0f;
	const Rect view = v->GetRect(), bounds = ContentBounds();
	const float hidden = Along(bounds.Size(), axis) - Along(view.Size(), axis);
	const float offset = Along(view.Min(), axis) - Along(bounds.Min(), axis);
	// Content that fits has no hidden part to divide by, so the answer is just which side of the
	// view's start it sits on.
	if (hidden <= 0) return offset > 0.001f ? 1.0f : 0.0f;
	// A view 100 high starting at 0, over content 300 high starting at -200, hides 200 and has an
	// offset of 200, giving 1: the top end shows.
	return offset / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
	const RectTransform* v = Viewport();
	if (!content.Get() || !v) return;
	const Rect view = v->GetRect(), bounds = ContentBounds();
	const float hidden = std::max(0.0f, Along(bounds.Size(), axis) - Along(view.Size(), axis));
	// The inverse of Normalized: with 200 hidden and the view starting at 0, a value of 0.25 wants
	// the content to start at -50.
	const float wanted = Along(view.Min(), axis) - Clamp01(value) * hidden;
	const float move = wanted - Along(bounds.Min(), axis);
	MoveContent(axis ? Vec2{0, move} : Vec2{move, 0});
}

float ScrollRect::VerticalNormalizedPosition() const {
	return Normalized(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
	SetNormalized(1, value);
}
float ScrollRect::HorizontalNormalizedPosition() const {
	return Normalized(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
	SetNormalized(0, value);
}

Vec2 ScrollRect::ClampDelta() const {
	const RectTransform* v = Viewport();
	if (!content.Get() || !v) return {};
	const Rect view = v->GetRect(), bounds = ContentBounds();
	Vec2 delta;
	for (int axis = 0; axis < 2; ++axis) {
		if (!(axis ? vertical : horizontal)) continue;
		const float cMin = Along(bounds.Min(), axis), cMax = Along(bounds.Max(), axis);
		const float vMin = Along(view.Min(), axis), vMax = Along(view.Max(), axis);
		float d = 0;
		// A view from 0 to 100 over content from -220 to 80 leaves a gap of 20 at the top, so d is
		// 20.
		if (cMax - cMin >= vMax - vMin) {
			// Larger content covers the view; the top (right) end wins for the start position.
			if (cMax < vMax)
				d = vMax - cMax;
			else if (cMin > vMin)
				d = vMin - cMin;
		} else {
			if (cMax > vMax)
				d = vMax - cMax;
			else if (cMin < vMin)
				d = vMin - cMin;
		}
		(axis ? delta.y : delta.x) = d;
	}
	return delta;
}

void ScrollRect::MoveContent(Vec2 delta) {
	RectTransform* c = content.Get();
	if (!c) return;
	// The shift is written first because ClampDelta measures the content where it now stands. The
	// second write also lays out, so listeners see settled positions.
	c->SetAnchoredPosition(c->AnchoredPosition() + delta);
	c->SetAnchoredPositionNow(c->AnchoredPosition() + ClampDelta());
	onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::HandlesPointer(EventTriggerType type) const {
	return type == EventTriggerType::BeginDrag || type == EventTriggerType::Drag ||
	       type == EventTriggerType::EndDrag;
}

void ScrollRect::OnPointerEvent(EventTriggerType type, PointerEventData& data) {
	const RectTransform* v = Viewport();
	if (type != EventTriggerType::Drag || !v) return;
	const auto now = ScreenPointToLocalPointInRectangle(*v, data.position);
	// Converting both points and subtracting gives the movement in the viewport's own units, so
	// the content keeps up with the pointer when the canvas is scaled.
	const auto before = ScreenPointToLocalPointInRectangle(*v, data.position - data.delta);
	if (!now || !before) return;
	const Vec2 moved = *now - *before;
	MoveContent({horizontal ? moved.x : 0.0f, vertical ? moved.y : 0.0f});
}

void ScrollRect::ControlLayout() {
	if (RectTransform* c = content.Get()) c->SetAnchoredPosition(c->AnchoredPosition() + ClampDelta());
}

} // namespace Engine::Ui
