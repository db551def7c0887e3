/*
 * Works out an element's rect and pivot position from its anchors, size, pivot and parent's rect.
 * GetRect and RectOf call each other up the parent chain until a root canvas or a parent without a
 * rect stops them, and nothing is stored on the way. The variants ending in `In` take a parent
 * rect the caller already has and avoid that walk.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
	return {a.x * b.x, a.y * b.y};
}

Rect ParentRect(const Transform& t) {
	const Transform* parent = t.Parent();
	// With a zero parent rect the anchors add nothing, and the element's size is just its
	// sizeDelta.
	if (!parent) return {};
	return RectOf(parent->GetObject()).value_or(Rect{});
}

// A nested canvas gives null, so it is laid out like any other element.
const Canvas* RootCanvasOn(const SceneObject& o) {
	const auto* canvas = o.GetComponent<Canvas>();
	return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}
} // namespace

std::optional<Rect> RectOf(const SceneObject& object) {
	if (const auto* rect = object.GetComponent<RectTransform>()) return rect->GetRect();
	if (const Canvas* canvas = RootCanvasOn(object); canvas && canvas->IsOverlay()) {
		const Vec2 size = canvas->Size();
		// Centred on the canvas's origin: 800 by 600 gives x -400, y -300.
		return Rect{-0.5f * size.x, -0.5f * size.y, size.x, size.y};
	}
	return std::nullopt;
}

Rect RectTransform::GetRect() const {
	if (RootCanvasOn(Object())) return RectIn(Rect{}); // a root canvas's size is its own
	return RectIn(ParentRect(GetTransform()));
}

Rect RectTransform::RectIn(const Rect& parent) const {
	const Canvas* canvas = RootCanvasOn(Object());
	if (!canvas) return ChildRect(parent);
	// An overlay takes the canvas's size, other root canvases their own sizeDelta; the parent rect
	// is ignored for both.
	const Vec2 size = canvas->IsOverlay() ? canvas->Size() : sizeDelta;
	return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ChildRect(const Rect& parent) const {
	// The rect is relative to the element's own pivot. Parent width 200, anchors 0.25 to 0.75 and
	// sizeDelta 20 give 200 * 0.5 + 20 = 120; pivot 0.5 puts x at -60.
	const Vec2 size = Mul(parent.Size(), anchorMax - anchorMin) + sizeDelta;
	return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPivotPosition() const {
	return LocalPivotPositionIn(ParentRect(GetTransform()));
}

Vec2 RectTransform::LocalPivotPositionIn(const Rect& parent) const {
	const Vec2 lo = parent.Min() + Mul(parent.Size(), anchorMin);
	const Vec2 hi = parent.Min() + Mul(parent.Size(), anchorMax);
	// The pivot picks a point between the anchors. In a parent from -100 to 100, anchors 0.25 and
	// 0.75 lie at -50 and 50; pivot 0.5 and an offset of 10 give 10.
	return lo + Mul(hi - lo, pivot) + anchoredPosition;
}

void RectTransform::OnTransformChildrenChanged() {
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->TreeChanged();
}

void RectTransform::SetAnchoredPositionNow(Vec2 value) {
	SetAnchoredPosition(value);
	LayoutRebuilder::ForceRebuildLayoutImmediate(*this);
}

void RectTransform::SetSizeDeltaNow(Vec2 value) {
	SetSizeDelta(value);
	LayoutRebuilder::ForceRebuildLayoutImmediate(*this);
}

void RectTransform::Stretch(float inset) {
	SetAnchors({0, 0}, {1, 1});
	SetAnchoredPosition({});
	// An inset of 10 in a parent 200 wide leaves 180; pivot 0.5 splits the rest into 10 on each
	// side.
	SetSizeDelta({-2 * inset, -2 * inset});
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
	const Rect r = GetRect();
	// One walk up the parent chain for all four corners (Transform::TransformPoint's product).
	const glm::mat4 world = GetTransform().LocalToWorldMatrix();
	const auto corner = [&](float x, float y) {
		const glm::vec4 p = world * glm::vec4(x, y, 0.0f, 1.0f);
		return Vec3{p.x, p.y, p.z};
	};
	// Bottom-left, top-left, top-right, bottom-right in the element's own axes.
	return {corner(r.XMin(), r.YMin()), corner(r.XMin(), r.YMax()), corner(r.XMax(), r.YMax()),
	        corner(r.XMax(), r.YMin())};
}

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                       const Camera* camera) {
	const Transform& t = rect.GetTransform();
	const auto* canvas = rect.Object().GetComponentInParent<Canvas>();
	if (!canvas || canvas->RootCanvas().IsOverlay()) {
		// Under an overlay, screen pixels serve directly as world x and y, taken at the element's
		// own depth.
		const Vec3 local = t.InverseTransformPoint({screen.x, screen.y, t.Position().z});
		return Vec2{local.x, local.y};
	}
	if (!camera) camera = Camera::Main();
	if (!camera) return std::nullopt;
	const Ray ray = camera->ScreenPointToRay(screen);
	const Vec3 normal = t.Forward();
	const float facing = Dot(ray.direction, normal);
	// A ray almost parallel to the element's plane has no usable crossing, and the division below
	// would blow up.
	if (std::fabs(facing) < Epsilon) return std::nullopt;
	const float distance = Dot(t.Position() - ray.origin, normal) / facing;
	// The plane lies behind the ray's origin. A crossing in front is returned even when it falls
	// outside the rect.
	if (distance < 0) return std::nullopt;
	const Vec3 local = t.InverseTransformPoint(ray.GetPoint(distance));
	return Vec2{local.x, local.y};
}

} // namespace Engine::Ui
