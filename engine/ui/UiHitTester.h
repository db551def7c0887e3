#pragma once
// What lies under a screen point of the laid-out UI:
//   hit test   canvases with a GraphicRaycaster, overlay above world-space, higher sortingOrder
//              first; within one, graphics in reverse draw order. A graphic is hit when active,
//              enabled, raycastTarget, inside its rect and its masks, and no canvas group at or
//              above it has blocksRaycasts off.
// The walk it tests in, read forwards, is the draw order, so the canvas drawer walks it too.
//   sorted     the canvases are sorted once and kept until one is enabled, disabled or destroyed,
//              anything is shown, hidden or reparented, a raycaster is switched, added or
//              destroyed, or a kept canvas's renderMode or sortingOrder is not what the sort saw
//              (checked at each use); so which canvas is a root is not worked out per hit test.
//   planned    each sorted canvas keeps its walk as a DrawPlan, made again once it no longer
//              holds (see there), so a hit test reads fields, not component lists.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawPlan.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {

class Graphic;
class RectTransform;

class UiHitTester {
public:
	using Entry = DrawPlan::Entry;

	// Reads the UiSystem's tree events live (see DrawPlan).
	explicit UiHitTester(const uint64_t& treeEvents) : treeEvents(treeEvents) {}

	// Enabled canvases, kept by Canvas itself (through UiSystem) so a frame need not search the scene.
	void Add(Canvas& canvas);
	void Remove(Canvas& canvas);
	// A canvas or raycaster was destroyed, or a raycaster switched on or off (see "sorted").
	void Invalidate() { stale = true; }

	// Active root canvases in draw order.
	const std::vector<Canvas*>& SortedCanvases() const;
	// The canvas's graphics in draw order; false when it is a world-space canvas and there is no
	// main camera (nothing of it is on the screen).
	bool Collect(Canvas& canvas, std::vector<Entry>& out) const;
	// The top graphic under a screen point (null when none); with `all`, every hit, top first.
	Graphic* Raycast(Vec2 screen, std::vector<Graphic*>* all) const;
	// Whether an active world-space canvas takes raycasts, so what lies under a still pointer can
	// change as the camera moves.
	bool AnyWorldRaycaster() const;
	// A rect's screen rect: its corners' bounding box, projected by the main camera on world-space
	// canvases (nullopt when behind it or there is no camera).
	std::optional<Rect> ScreenRect(const RectTransform& rect) const;

private:
	// An enabled canvas as the last sort found it.
	struct Known {
		Canvas* canvas;
		RenderMode renderMode;
		int sortingOrder;
	};
	// Sorts again when the sort may have gone stale (see "sorted").
	void Refresh() const;
	void Sort() const;
	void KeepPlans() const;
	// Sorted canvas `i`'s plan, made again if it no longer holds.
	const DrawPlan& PlanAt(size_t i) const;

	const uint64_t& treeEvents;

	std::vector<Handle<Canvas>> canvases; // enable order
	mutable std::vector<Known> known;     // enable order, as of the last sort
	mutable std::vector<Canvas*> sorted;  // the active root ones in draw order
	mutable std::vector<uint8_t> sortedRaycasts;
	mutable std::vector<DrawPlan> plans; // by place in `sorted`, each kept by its canvas
	mutable bool anyWorldRaycaster = false;
	mutable uint64_t sortedAt = 0; // SceneObject::HierarchyStamp then
	mutable bool stale = true;
	// Reused by every hit test and draw list so neither allocates once it has grown; neither calls
	// game code, so one never runs inside another.
	mutable DrawPlan::Scratch scratch;
};

} // namespace Engine::Ui
