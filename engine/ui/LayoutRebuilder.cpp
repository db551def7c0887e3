#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

namespace {

// The parts of a node the pass works with, found in one walk over its components (a pass visits
// every shown element each frame).
struct Parts {
	Canvas* canvas = nullptr;
	RectTransform* rect = nullptr;
	bool controlled = false; // a layout controller sits here
};

Parts PartsOf(const SceneObject& object) {
	Parts parts;
	const Component* transform = &object.GetTransform();
	for (const auto& c : object.Components()) {
		Component* raw = c.get();
		if (raw == transform || !raw->IsAlive()) continue;
		if (auto* rect = Component::As<RectTransform>(*raw))
			parts.rect = parts.rect ? parts.rect : rect;
		else if (auto* canvas = Component::As<Canvas>(*raw))
			parts.canvas = parts.canvas ? parts.canvas : canvas;
		else if (Component::As<LayoutController>(*raw))
			parts.controlled = true;
	}
	return parts;
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
	// The whole canvas: an element's screen position depends on every ancestor's placement, and
	// the canvas itself may not have been placed yet on the first frame.
	if (auto* canvas = root.Object().GetComponentInParent<Canvas>()) {
		Report(LayoutNode(canvas->RootCanvas().GetTransform(), 0, Rect{}, false));
	} else {
		Transform& node = root.GetTransform();
		Report(LayoutNode(node, static_cast<size_t>(node.SiblingIndex()), ParentRectOf(node), false));
	}
}

void LayoutRebuilder::RebuildCanvas(Canvas& canvas) {
	Report(LayoutNode(canvas.GetTransform(), 0, Rect{}, !canvas.IsRootCanvas()));
}

Rect LayoutRebuilder::ParentRectOf(const Transform& node) {
	const Transform* parent = node.Parent();
	return parent ? RectOf(parent->GetObject()).value_or(Rect{}) : Rect{};
}

void LayoutRebuilder::Report(bool changed) {
	if (!changed) return;
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->NoteChange();
}

bool LayoutRebuilder::LayoutNode(Transform& node, size_t index, const Rect& parentRect, bool underCanvas) {
	bool changed = false;
	SceneObject& object = node.GetObject();
	const Parts parts = PartsOf(object);
	Canvas* canvas = parts.canvas;
	const bool rootCanvas = canvas && !underCanvas; // no canvas above it
	if (rootCanvas) {
		if (canvas->IsOverlay()) {
			// The canvas covers the screen; its scale turns canvas units into pixels.
			const Runtime& rt = Runtime::Current();
			const RectTransform* rect = parts.rect;
			const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
			const Vec3 position{pivot.x * static_cast<float>(rt.ScreenWidth()),
			                    pivot.y * static_cast<float>(rt.ScreenHeight()), 0};
			const float s = canvas->ScaleFactor();
			const Vec3 scale{s, s, 1};
			changed = node.Position() != position || node.LocalScale() != scale ||
			          node.Rotation() != Quat::Identity();
			node.SetPosition(position);
			node.SetRotation(Quat::Identity());
			node.SetLocalScale(scale);
		}
		if (RectTransform* rect = parts.rect) {
			// A world-space canvas's own size is its sizeDelta; an overlay's pivot places it.
			changed = changed || !rect->seenAsCanvas || rect->seenSizeDelta != rect->sizeDelta ||
			          rect->seenPivot != rect->pivot;
			rect->seenSizeDelta = rect->sizeDelta;
			rect->seenPivot = rect->pivot;
			rect->seenAsCanvas = true;
		}
	} else if (RectTransform* rect = parts.rect) {
		const Vec3 current = node.LocalPosition();
		if (rect->written && (current.x != rect->writtenLocal.x || current.y != rect->writtenLocal.y))
			rect->anchoredPosition +=
			    Vec2{current.x - rect->writtenLocal.x, current.y - rect->writtenLocal.y};
		const Vec2 pivot = rect->LocalPivotPositionIn(parentRect);
		const Vec3 local{pivot.x, pivot.y, current.z};
		node.SetLocalPosition(local);
		// The rect's size follows from these and the parent's rect, which the parent's own
		// check covers; its screen place from the written position and the Transform's own
		// rotation and scale.
		changed = !rect->written || local != rect->writtenLocal || rect->seenAnchorMin != rect->anchorMin ||
		          rect->seenAnchorMax != rect->anchorMax || rect->seenPivot != rect->pivot ||
		          rect->seenSizeDelta != rect->sizeDelta || rect->seenRotation != node.LocalRotation() ||
		          rect->seenScale != node.LocalScale() || rect->seenParent != node.Parent() ||
		          rect->seenIndex != index || rect->seenActive != object.ActiveSelf();
		rect->writtenLocal = local;
		rect->written = true;
		rect->seenAnchorMin = rect->anchorMin;
		rect->seenAnchorMax = rect->anchorMax;
		rect->seenPivot = rect->pivot;
		rect->seenSizeDelta = rect->sizeDelta;
		rect->seenRotation = node.LocalRotation();
		rect->seenScale = node.LocalScale();
		rect->seenParent = node.Parent();
		rect->seenIndex = index;
		rect->seenActive = object.ActiveSelf();
	}
	if (parts.controlled)
		for (const auto& c : object.Components())
			if (c->IsAlive())
				if (auto* controller = Component::As<LayoutController>(*c)) controller->ControlLayout();
	// After the controllers, which may have resized this node.
	Rect own;
	if (rootCanvas)
		own = RectOf(object).value_or(Rect{});
	else if (parts.rect)
		own = parts.rect->ChildRect(parentRect);
	const std::vector<Transform*> children = node.Children();
	for (size_t i = 0; i < children.size(); ++i)
		if (children[i]->IsAlive())
			changed = LayoutNode(*children[i], i, own, underCanvas || canvas) || changed;
	return changed;
}

} // namespace Engine::Ui
