#pragma once
// The layout pass: top-down from a canvas, it places each overlay root canvas on the screen, lets
// layout controllers (sliders, scroll views) set their children's anchors, and writes each
// RectTransform's pivot into its Transform (see RectTransform.h). The UiSystem runs it lazily
// before hit testing and drawing; call ForceRebuildLayoutImmediate after changing anchors when
// positions are read in the same frame. Either way, a pass that finds anything moved, resized,
// rotated, scaled, shown, hidden, added or reordered since the last one tells the UiSystem
// (NoteChange), so a resting pointer is hit-tested again.
//   cost  The pass still visits every element, shown or hidden (game code reads hidden elements'
//         places too), but an element whose fields, parent's rect and Transform pose, parent,
//         order and active flag are all as the last pass left them is passed over without
//         writing, and each element's components are looked up once and noted (see
//         RectTransform::PartsNote) rather than searched every frame.

#include <cstddef>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::Ui {

class Canvas;

class LayoutRebuilder {
public:
	static void ForceRebuildLayoutImmediate(RectTransform& root);
	// Lays out a whole canvas tree.
	static void RebuildCanvas(Canvas& canvas);
	// The UiSystem's per-frame pass: every root canvas given, as UiHitTester::SortedCanvases lists them.
	static void RebuildRootCanvases(const std::vector<Canvas*>& roots);

private:
	// What the pass needs of a node's components.
	struct Parts {
		RectTransform* rect = nullptr;
		bool controlled = false; // a layout controller sits here
	};
	// An object's parts, from its rect's own note while its components are unchanged.
	static Parts PartsOf(const SceneObject& object);
	// The parts of `parent`'s `index`th child, from the parent's note while the child's components
	// are unchanged.
	static Parts NotedParts(RectTransform& parent, std::size_t index, const Transform& child);
	static Parts Noted(RectTransform::PartsNote& note, const Transform& node);
	// Lays out `node` (the `index`th child of its parent, whose rect is `parentRect`, below a canvas
	// when `underCanvas`) and below; true when anything changed.
	static bool LayoutNode(Transform& node, const Parts& parts, std::size_t index, const Rect& parentRect,
	                       bool underCanvas);
	// Folds a Transform move into anchoredPosition, then writes the pivot's place; true when
	// anything the pointer cares about changed since the last pass.
	static bool PlaceElement(Transform& node, RectTransform& rect, std::size_t index, const Rect& parentRect);
	static Rect ParentRectOf(const Transform& node);
	static void Report(bool changed);
};

} // namespace Engine::Ui
