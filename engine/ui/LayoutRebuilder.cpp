#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutPlan.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

namespace {

template <class T> bool Same(const T& a, const T& b) {
	return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A root canvas's own rect (what RectOf answers for it): the screen in canvas units on an overlay
// (Canvas::Size, from the scale the pass already worked out), the RectTransform's sizeDelta on a
// world-space canvas.
Rect RootCanvasRect(const Canvas& canvas, const RectTransform* rect, Vec2 screen, float scale) {
	if (!canvas.IsOverlay() && !rect) return {};
	const Vec2 size = canvas.IsOverlay() ? screen / scale : rect->SizeDelta();
	const Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f, 0.5f};
	return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

const uint64_t* TreeEventsNow() {
	const auto* ui = Runtime::Current().Find<UiSystem>();
	return ui ? &ui->TreeEvents() : nullptr;
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
	// The whole canvas: an element's screen position depends on every ancestor's placement, and
	// the canvas itself may not have been placed yet on the first frame.
	if (auto* canvas = root.Object().GetComponentInParent<Canvas>()) {
		Canvas& top = canvas->RootCanvas();
		Report(LayOut(top.layoutPlan, top.GetTransform(), {&top, 0, Rect{}}, TreeEventsNow()));
	} else {
		// Outside any canvas: planned for this call only.
		LayoutPlan plan;
		Transform& node = root.GetTransform();
		const Root at{nullptr, static_cast<size_t>(node.SiblingIndex()), ParentRectOf(node)};
		Report(LayOut(plan, node, at, nullptr));
	}
}

void LayoutRebuilder::RebuildRootCanvases(const std::vector<Canvas*>& roots, const uint64_t& treeEvents) {
	bool changed = false;
	for (Canvas* canvas : roots)
		changed =
		    LayOut(canvas->layoutPlan, canvas->GetTransform(), {canvas, 0, Rect{}}, &treeEvents) || changed;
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

bool LayoutRebuilder::LayOut(LayoutPlan& plan, Transform& top, const Root& root, const uint64_t* events) {
	if (plan.Empty() || plan.At(0).transform != &top) plan.Make(top);
	const uint64_t startEvents = events ? *events : 0, startStamp = SceneObject::HierarchyStamp();
	const uint64_t startWrites = Transform::WatchCount(plan.watch);
	plan.controllersRan.clear();
	plan.controllersWrote = false;
	bool changed = false;
	const auto treeMovedNow = [&] {
		return !events || *events != plan.seenTreeEvents || SceneObject::HierarchyStamp() != plan.seenStamp;
	};
	bool treeMoved = treeMovedNow();
	// Object `i`, if anything it is placed from changed; false when the tree changed shape since the
	// plan (or a controller changed it just now), and it was planned again.
	const auto step = [&](size_t i) {
		if ((treeMoved || !plan.Reported(i)) && !plan.Holds(i)) {
			plan.Make(top);
			return false;
		}
		// An object whose parts changed is laid out, so its children see the rect it now gives.
		const bool renoted = treeMoved && plan.NoteParts(i);
		if (!renoted && Rests(plan, i, treeMoved)) {
			if (plan.ownState[i] == LayoutPlan::Own::Changed) plan.ownState[i] = LayoutPlan::Own::Same;
		} else {
			changed = LayOutNode(plan, i, root, renoted) || changed;
			treeMoved = treeMoved || treeMovedNow(); // its controllers may have changed the tree
		}
		return true;
	};
	size_t from = 0;
	// Nothing written under the canvas since a pass that left every rect as it found it: everything
	// but the lookouts rests. Should one of them change anything, the rest of the list is walked.
	const bool leftChanged = plan.leftChanged;
	plan.leftChanged = false;
	if (!treeMoved && !leftChanged && startWrites == plan.seenWrites) {
		from = plan.Size();
		for (const uint32_t k : plan.Lookouts()) {
			if (!step(k)) {
				from = 0; // planned again: the whole new list is walked
				break;
			}
			if (treeMoved || plan.controllersWrote || plan.ownState[k] == LayoutPlan::Own::Changed ||
			    Transform::WatchCount(plan.watch) != startWrites) {
				from = k + 1;
				break;
			}
		}
	}
	for (size_t i = from; i < plan.Size();) {
		if (!step(i)) {
			// What this pass already laid out now rests.
			i = 0;
			continue;
		}
		++i;
	}
	// Objects may have come from another plan's tree: with the plan now checked against the tree,
	// they count into this plan's watch again.
	if (treeMoved) plan.Rewatch();
	// Anything that happened while this pass ran is checked at the next; the pass's own writes are
	// what it laid, but a controller's may be to an object the pass had already passed.
	if (events) plan.seenTreeEvents = startEvents;
	plan.seenStamp = startStamp;
	plan.seenWrites = plan.controllersWrote ? LayoutPlan::NeverSeen : Transform::WatchCount(plan.watch);
	return changed;
}

bool LayoutRebuilder::Rests(const LayoutPlan& plan, size_t i, bool treeMoved) {
	// The common case, kept short: an object below a parent whose rect did not change.
	const LayoutPlan::Node& n = plan.At(i);
	if (i == 0 || n.controlled || plan.ownState[n.parent] == LayoutPlan::Own::Changed) return false;
	if (!n.rect) return true;
	const RectTransform& rect = *n.rect;
	const Transform& node = *n.transform;
	// Nothing written since the last pass laid it: its fields and pose are as it left them.
	if (rect.fieldsWritten || node.LocalVersion() != rect.laidLocalVersion) return false;
	// Every pass leaves each element laid with its parent, place and active flag; with no tree
	// event and no hierarchy change since, those are as it left them.
	return !treeMoved || (rect.laidParent == node.Parent() && n.index == rect.laidIndex &&
	                      node.GetObject().ActiveSelf() == rect.laidActive);
}

bool LayoutRebuilder::LayOutNode(LayoutPlan& plan, size_t i, const Root& root, bool renoted) {
	const LayoutPlan::Node& n = plan.At(i);
	Transform& node = *n.transform;
	RectTransform* const rect = n.rect;
	Canvas* const canvas = i == 0 ? root.canvas : nullptr;
	Rect parentRect = root.parentRect;
	size_t index = root.index;
	if (i > 0) {
		index = n.index;
		// A parent's rect as this pass left it; one not laid out since the plan was made still
		// holds the rect its children were placed in.
		bool visit = n.controlled || renoted;
		if (rect) {
			if (plan.ownState[n.parent] != LayoutPlan::Own::Unknown)
				parentRect = plan.own[n.parent];
			else if (rect->written && rect->laidParent == node.Parent())
				parentRect = rect->laid.parentRect;
			else
				parentRect = RestingOwn(plan, n.parent);
			visit = visit || !Resting(node, *rect, index, parentRect);
		}
		if (!visit) {
			if (rect) MarkSeen(node, *rect);
			if (plan.ownState[i] == LayoutPlan::Own::Changed) plan.ownState[i] = LayoutPlan::Own::Same;
			return false;
		}
	}
	bool changed = false;
	Vec2 screen;
	float scale = 1.0f;
	if (canvas)
		changed = PlaceCanvas(*canvas, node, rect, n.scaler, screen, scale);
	else if (rect)
		changed = PlaceElement(node, *rect, index, parentRect);
	if (n.controlled) RunControllers(plan, i);
	// After the controllers, which may have resized this node.
	Rect own;
	if (canvas)
		own = RootCanvasRect(*canvas, rect, screen, scale);
	else if (rect)
		own = rect->ChildRect(parentRect);
	plan.ownState[i] = plan.ownState[i] == LayoutPlan::Own::Unknown || !Same(own, plan.own[i])
	                       ? LayoutPlan::Own::Changed
	                       : LayoutPlan::Own::Same;
	plan.leftChanged = plan.leftChanged || plan.ownState[i] == LayoutPlan::Own::Changed;
	plan.own[i] = own;
	return changed;
}

Rect LayoutRebuilder::RestingOwn(const LayoutPlan& plan, size_t parent) {
	// Not laid out since the plan was made, so it rests: it was last laid out in the rect it
	// holds, unchanged since.
	const RectTransform* rect = plan.At(parent).rect;
	return rect ? rect->ChildRect(rect->laid.parentRect) : Rect{};
}

void LayoutRebuilder::RunControllers(LayoutPlan& plan, size_t i) {
	const Transform* node = plan.At(i).transform;
	auto& ran = plan.controllersRan;
	if (std::find(ran.begin(), ran.end(), node) != ran.end()) return;
	ran.push_back(node);
	// A controller's list may have changed since the pass checked it (an earlier controller).
	plan.NoteParts(i);
	const uint64_t before = Transform::WatchCount(plan.watch);
	for (const LayoutPlan::Controller& c : plan.ControllersOf(i))
		if (c.component->IsAlive()) c.controller->ControlLayout();
	plan.controllersWrote = plan.controllersWrote || Transform::WatchCount(plan.watch) != before;
}

bool LayoutRebuilder::PlaceCanvas(Canvas& canvas, Transform& node, RectTransform* rect,
                                  const CanvasScaler* scaler, Vec2& screen, float& scale) {
	bool changed = false;
	if (canvas.IsOverlay()) {
		// The canvas covers the screen; its scale turns canvas units into pixels.
		const Runtime& rt = Runtime::Current();
		screen = {static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())};
		const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
		const Vec3 position{pivot.x * screen.x, pivot.y * screen.y, 0};
		scale = canvas.ScaleFactorWith(scaler);
		const Vec3 scales{scale, scale, 1};
		changed =
		    node.Position() != position || node.LocalScale() != scales || node.Rotation() != Quat::Identity();
		if (changed) {
			node.SetPosition(position);
			node.SetRotation(Quat::Identity());
			node.SetLocalScale(scales);
		}
	}
	if (rect) {
		// A world-space canvas's own size is its sizeDelta; an overlay's pivot places it.
		changed = changed || !rect->seenAsCanvas || rect->laid.fields.sizeDelta != rect->sizeDelta ||
		          rect->laid.fields.pivot != rect->pivot;
		rect->laid.fields.sizeDelta = rect->sizeDelta;
		rect->laid.fields.pivot = rect->pivot;
		rect->seenAsCanvas = true;
	}
	return changed;
}

bool LayoutRebuilder::Resting(const Transform& node, const RectTransform& rect, size_t index,
                              const Rect& parentRect) {
	return rect.written && Same(rect.CurrentFields(), rect.laid.fields) &&
	       Same(RectTransform::PoseOf(node), rect.laid.pose) && Same(parentRect, rect.laid.parentRect) &&
	       node.Parent() == rect.laidParent && index == rect.laidIndex &&
	       node.GetObject().ActiveSelf() == rect.laidActive;
}

bool LayoutRebuilder::PlaceElement(Transform& node, RectTransform& rect, size_t index,
                                   const Rect& parentRect) {
	// Most elements rest: with every input as the last pass left it, it would write what is there.
	if (Resting(node, rect, index, parentRect)) {
		MarkSeen(node, rect);
		return false;
	}
	const Transform* parent = node.Parent();
	const bool active = node.GetObject().ActiveSelf();
	RectTransform::Laid now{rect.CurrentFields(), RectTransform::PoseOf(node), parentRect};
	const Vec3 current = now.pose.local;
	const RectTransform::Laid& before = rect.laid;
	if (rect.written && (current.x != before.pose.local.x || current.y != before.pose.local.y))
		rect.anchoredPosition += Vec2{current.x - before.pose.local.x, current.y - before.pose.local.y};
	const Vec2 pivot = rect.LocalPivotPositionIn(parentRect);
	now.pose.local = {pivot.x, pivot.y, current.z};
	now.fields.anchoredPosition = rect.anchoredPosition;
	node.SetLocalPosition(now.pose.local);
	// The rect's size follows from these and the parent's rect, which the parent's own check
	// covers; its screen place from the written position and the Transform's own rotation and scale.
	const RectTransform::Fields& f = now.fields;
	const RectTransform::Fields& b = before.fields;
	const bool changed = !rect.written || now.pose.local != before.pose.local || f.anchorMin != b.anchorMin ||
	                     f.anchorMax != b.anchorMax || f.pivot != b.pivot || f.sizeDelta != b.sizeDelta ||
	                     now.pose.rotation != before.pose.rotation || now.pose.scale != before.pose.scale ||
	                     parent != rect.laidParent || index != rect.laidIndex || active != rect.laidActive;
	rect.laid = now;
	rect.laidParent = parent;
	rect.laidIndex = index;
	rect.laidActive = active;
	rect.written = true;
	MarkSeen(node, rect);
	return changed;
}

void LayoutRebuilder::MarkSeen(const Transform& node, RectTransform& rect) {
	rect.fieldsWritten = false;
	rect.laidLocalVersion = node.LocalVersion();
}

} // namespace Engine::Ui
