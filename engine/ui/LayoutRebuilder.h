#pragma once
// The layout pass: top-down from a canvas, it places each overlay root canvas on the screen, lets
// layout controllers (sliders, scroll views) set their children's anchors, and writes each
// RectTransform's pivot into its Transform (see RectTransform.h). The UiSystem runs it lazily
// before hit testing and drawing; call ForceRebuildLayoutImmediate after changing anchors when
// positions are read in the same frame. Either way, a pass that finds anything moved, resized,
// rotated, scaled, shown, hidden, added or reordered since the last one tells the UiSystem
// (NoteChange), so a resting pointer is hit-tested again.
//   cost  The pass reaches every element, shown or hidden (game code reads hidden elements'
//         places too), through the root canvas's LayoutPlan: a flat list in tree order with each
//         element's parts noted. An element is laid out again only when something it is placed
//         from changed since the last pass: its five fields, its Transform's local position,
//         rotation or scale, its parent or place among its siblings, its active flag, its
//         components, or its parent's rect (so a change reaches the whole subtree below it).
//         Everything else is passed over without writing: an element none of whose fields was set
//         and whose Transform's LocalVersion did not move since it was laid is not even compared,
//         and while nothing under a canvas was written since its last pass (the plan's watch) the
//         pass looks only at the canvas, its layout controllers and its plain objects. Layout
//         controllers run at every pass, so whatever they read is seen.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Engine::Ui {

class Canvas;
class CanvasScaler;
class LayoutPlan;
class RectTransform;

class LayoutRebuilder {
public:
	static void ForceRebuildLayoutImmediate(RectTransform& root);
	// The UiSystem's per-frame pass: every root canvas given, as UiHitTester::SortedCanvases lists
	// them. `treeEvents` is the UiSystem's count of components added and destroyed and of UI
	// objects' children changing, so a pass checks the shape and the notes only after one.
	static void RebuildRootCanvases(const std::vector<Canvas*>& roots, const uint64_t& treeEvents);

private:
	// Where a plan's first object sits: a root canvas places itself; an element outside any canvas
	// is the `index`th child of a parent whose rect is `parentRect`.
	struct Root {
		Canvas* canvas = nullptr;
		std::size_t index = 0;
		Rect parentRect;
	};
	// Lays out the tree at and below `top` through `plan`; true when anything changed. Null events:
	// unknown, every note is checked.
	static bool LayOut(LayoutPlan& plan, Transform& top, const Root& root, const uint64_t* events);
	// Object `i` of the plan, if anything it is placed from changed (`renoted`: its parts);
	// true when anything changed.
	static bool LayOutNode(LayoutPlan& plan, std::size_t i, const Root& root, bool renoted);
	// Whether object `i` rests below a parent whose rect did not change (most do); false when
	// unsure. Unless `treeMoved`, its parent, place and active flag need no checking.
	static bool Rests(const LayoutPlan& plan, std::size_t i, bool treeMoved);
	// The rect a parent that this pass left alone gave its children.
	static Rect RestingOwn(const LayoutPlan& plan, std::size_t parent);
	static void RunControllers(LayoutPlan& plan, std::size_t i);
	// Places a root canvas over the screen (overlay) and notes its size, scaled by the plan's noted
	// `scaler`; true when anything changed.
	static bool PlaceCanvas(Canvas& canvas, Transform& node, RectTransform* rect, const CanvasScaler* scaler,
	                        Vec2& screen, float& scale);
	// Whether every input of the element is as the last pass left it.
	static bool Resting(const Transform& node, const RectTransform& rect, std::size_t index,
	                    const Rect& parentRect);
	// Folds a Transform move into anchoredPosition, then writes the pivot's place; true when
	// anything the pointer cares about changed since the last pass.
	static bool PlaceElement(Transform& node, RectTransform& rect, std::size_t index, const Rect& parentRect);
	// Notes that the element's fields and pose, as they are now, are what `laid` holds.
	static void MarkSeen(const Transform& node, RectTransform& rect);
	static Rect ParentRectOf(const Transform& node);
	static void Report(bool changed);
};

} // namespace Engine::Ui
