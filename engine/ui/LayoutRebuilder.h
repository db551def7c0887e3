#pragma once
// The layout pass: top-down from a canvas, it places each overlay root canvas on the screen, lets
// layout controllers (sliders, scroll views) set their children's anchors, and writes each
// RectTransform's pivot into its Transform (see RectTransform.h). The UiSystem runs it lazily
// before hit testing and drawing; call ForceRebuildLayoutImmediate after changing anchors when
// positions are read in the same frame. Either way, a pass that finds anything moved, resized,
// rotated, scaled, shown, hidden, added or reordered since the last one tells the UiSystem
// (NoteChange), so a resting pointer is hit-tested again.

#include <cstddef>

#include "engine/ui/Rect.h"

namespace Engine {
class Transform;
}

namespace Engine::Ui {

class Canvas;
class RectTransform;

class LayoutRebuilder {
public:
	static void ForceRebuildLayoutImmediate(RectTransform& root);
	// Lays out a whole canvas tree (the UiSystem's per-frame pass).
	static void RebuildCanvas(Canvas& canvas);

private:
	// Lays out `node` (the `index`th child of its parent, whose rect is `parentRect`, below a canvas
	// when `underCanvas`) and below; true when anything changed.
	static bool LayoutNode(Transform& node, std::size_t index, const Rect& parentRect, bool underCanvas);
	static Rect ParentRectOf(const Transform& node);
	static void Report(bool changed);
};

} // namespace Engine::Ui
