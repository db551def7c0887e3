#include "engine/ui/LayoutRebuilder.h"

#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

namespace {

bool HasController(const SceneObject& object) {
	return object.GetComponent<LayoutController>() != nullptr;
}

// A root canvas's own rect (what RectOf answers for it): the screen in canvas units on an overlay
// (Canvas::Size, from the scale the pass already worked out), the RectTransform's sizeDelta on a
// world-space canvas.
Rect RootCanvasRect(const Canvas& canvas, const RectTransform* rect, Vec2 screen, float scale) {
	if (!canvas.IsOverlay() && !rect) return {};
	const Vec2 size = canvas.IsOverlay() ? screen / scale : rect->sizeDelta;
	const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
	return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
	// The whole canvas: an element's screen position depends on every ancestor's placement, and
	// the canvas itself may not have been placed yet on the first frame.
	if (auto* canvas = root.Object().GetComponentInParent<Canvas>()) {
		Transform& node = canvas->RootCanvas().GetTransform();
		Report(LayoutNode(node, PartsOf(node.GetObject()), 0, Rect{}, false));
	} else {
		Transform& node = root.GetTransform();
		Report(LayoutNode(node, PartsOf(node.GetObject()), static_cast<size_t>(node.SiblingIndex()),
		                  ParentRectOf(node), false));
	}
}

void LayoutRebuilder::RebuildCanvas(Canvas& canvas) {
	Transform& node = canvas.GetTransform();
	Report(LayoutNode(node, PartsOf(node.GetObject()), 0, Rect{}, !canvas.IsRootCanvas()));
}

void LayoutRebuilder::RebuildRootCanvases(const std::vector<Canvas*>& roots) {
	bool changed = false;
	for (Canvas* canvas : roots)
		changed = LayoutNode(canvas->GetTransform(), PartsOf(canvas->Object()), 0, Rect{}, false) || changed;
	Report(changed);
}

Rect LayoutRebuilder::ParentRectOf(const Transform& node) {
	const Transform* parent = node.Parent();
	return parent ? RectOf(parent->GetObject()).value_or(Rect{}) : Rect{};
}

void LayoutRebuilder::Report(bool changed) {
	if (!changed) return;
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->NoteChange();
}

LayoutRebuilder::Parts LayoutRebuilder::PartsOf(const SceneObject& object) {
	RectTransform* rect = object.GetComponent<RectTransform>();
	if (!rect) return {nullptr, HasController(object)};
	return Noted(rect->ownNote, object.GetTransform());
}

LayoutRebuilder::Parts LayoutRebuilder::NotedParts(RectTransform& parent, std::size_t index,
                                                   const Transform& child) {
	if (parent.childNotes.size() <= index) parent.childNotes.resize(index + 1);
	return Noted(parent.childNotes[index], child);
}

LayoutRebuilder::Parts LayoutRebuilder::Noted(RectTransform::PartsNote& note, const Transform& node) {
	const SceneObject& object = node.GetObject();
	const auto& components = object.Components();
	const uint64_t newest = components.back()->CreationId();
	if (note.object != &node || note.components != components.size() || note.newest != newest ||
	    (note.rect && !note.rect->IsAlive()))
		note = {&node, object.GetComponent<RectTransform>(), components.size(), newest,
		        HasController(object)};
	return {note.rect, note.controlled};
}

bool LayoutRebuilder::LayoutNode(Transform& node, const Parts& parts, size_t index, const Rect& parentRect,
                                 bool underCanvas) {
	bool changed = false;
	SceneObject& object = node.GetObject();
	RectTransform* const rect = parts.rect;
	// Below a canvas a nested canvas lays out as any element; only a root canvas places itself.
	Canvas* const canvas = underCanvas ? nullptr : object.GetComponent<Canvas>();
	Vec2 screen;
	float s = 1.0f;
	if (canvas) {
		if (canvas->IsOverlay()) {
			// The canvas covers the screen; its scale turns canvas units into pixels.
			const Runtime& rt = Runtime::Current();
			screen = {static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())};
			const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
			const Vec3 position{pivot.x * screen.x, pivot.y * screen.y, 0};
			s = canvas->ScaleFactor();
			const Vec3 scale{s, s, 1};
			changed = node.Position() != position || node.LocalScale() != scale ||
			          node.Rotation() != Quat::Identity();
			node.SetPosition(position);
			node.SetRotation(Quat::Identity());
			node.SetLocalScale(scale);
		}
		if (rect) {
			// A world-space canvas's own size is its sizeDelta; an overlay's pivot places it.
			changed = changed || !rect->seenAsCanvas || rect->laid.sizeDelta != rect->sizeDelta ||
			          rect->laid.pivot != rect->pivot;
			rect->laid.sizeDelta = rect->sizeDelta;
			rect->laid.pivot = rect->pivot;
			rect->seenAsCanvas = true;
		}
	} else if (rect) {
		changed = PlaceElement(node, *rect, index, parentRect);
	}
	if (parts.controlled)
		for (const auto& c : object.Components())
			if (c->IsAlive())
				if (auto* controller = Component::As<LayoutController>(*c)) controller->ControlLayout();
	// After the controllers, which may have resized this node.
	Rect own;
	if (canvas)
		own = RootCanvasRect(*canvas, rect, screen, s);
	else if (rect)
		own = rect->ChildRect(parentRect);
	// By index and reading the list afresh: nothing here should change it, but a controller could.
	const std::vector<Transform*>& children = node.Children();
	for (size_t i = 0; i < children.size(); ++i) {
		Transform& child = *children[i];
		if (!child.IsAlive()) continue;
		const Parts childParts = rect ? NotedParts(*rect, i, child) : PartsOf(child.GetObject());
		changed = LayoutNode(child, childParts, i, own, underCanvas || canvas) || changed;
	}
	return changed;
}

bool LayoutRebuilder::PlaceElement(Transform& node, RectTransform& rect, size_t index,
                                   const Rect& parentRect) {
	const Transform* parent = node.Parent();
	const bool active = node.GetObject().ActiveSelf();
	RectTransform::Laid now{rect.anchorMin,        rect.anchorMax,    rect.pivot,
	                        rect.anchoredPosition, rect.sizeDelta,    node.LocalPosition(),
	                        node.LocalRotation(),  node.LocalScale(), parentRect};
	// Most elements rest: with every input as the last pass left it, it would write what is there.
	if (rect.written && std::memcmp(&now, &rect.laid, sizeof now) == 0 && parent == rect.laidParent &&
	    index == rect.laidIndex && active == rect.laidActive)
		return false;
	const Vec3 current = now.local;
	const RectTransform::Laid& before = rect.laid;
	if (rect.written && (current.x != before.local.x || current.y != before.local.y))
		rect.anchoredPosition += Vec2{current.x - before.local.x, current.y - before.local.y};
	const Vec2 pivot = rect.LocalPivotPositionIn(parentRect);
	now.local = {pivot.x, pivot.y, current.z};
	now.anchoredPosition = rect.anchoredPosition;
	node.SetLocalPosition(now.local);
	// The rect's size follows from these and the parent's rect, which the parent's own check
	// covers; its screen place from the written position and the Transform's own rotation and scale.
	const bool changed = !rect.written || now.local != before.local || now.anchorMin != before.anchorMin ||
	                     now.anchorMax != before.anchorMax || now.pivot != before.pivot ||
	                     now.sizeDelta != before.sizeDelta || now.rotation != before.rotation ||
	                     now.scale != before.scale || parent != rect.laidParent || index != rect.laidIndex ||
	                     active != rect.laidActive;
	rect.laid = now;
	rect.laidParent = parent;
	rect.laidIndex = index;
	rect.laidActive = active;
	rect.written = true;
	return changed;
}

} // namespace Engine::Ui
