#pragma once
// The layout pass: top-down from a canvas, it places each overlay root canvas on the screen, lets
// layout controllers (sliders, scroll views) set their children's anchors, and writes each
// RectTransform's pivot into its Transform (see RectTransform.h). The UiSystem runs it lazily
// before hit testing and drawing; call ForceRebuildLayoutImmediate after changing anchors when
// positions are read in the same frame.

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
	static void LayoutNode(Transform& node);
};

} // namespace Engine::Ui
