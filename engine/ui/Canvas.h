#pragma once
// The root of a UI tree. A screen-space overlay canvas covers the screen: the layout places its
// transform at the screen (pivot × screen size) with a uniform scale of ScaleFactor(), so every
// element's world position is its screen position in pixels from the bottom-left. A world-space
// canvas is an ordinary 3D transform (labels above objects): its rect is its RectTransform's
// sizeDelta in canvas units, turned into metres by the transform's scale.
//
// Overlay canvases draw above world-space ones; within each kind, higher sortingOrder draws later
// (on top) and is hit first; ties go by scene order. A canvas inside another canvas is laid out
// and drawn as part of its root canvas.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutPlan.h"

namespace Engine::Ui {

class CanvasScaler;

// Numbers as scene data stores them.
enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component {
public:
	RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
	int sortingOrder = 0;

	// Pixels per canvas unit on an overlay canvas: from a CanvasScaler on this object, else 1.
	// World-space canvases report 1 (their scale is their transform's).
	float ScaleFactor() const;
	// The same, given the object's CanvasScaler (null when it has none), as a caller that keeps it
	// found it.
	float ScaleFactorWith(const CanvasScaler* scaler) const;
	// Canvas units: the screen divided by the scale factor on overlay canvases, the RectTransform's
	// sizeDelta on world-space ones.
	Vec2 Size() const;
	bool IsRootCanvas() const;
	const Canvas& RootCanvas() const;
	Canvas& RootCanvas();
	bool IsOverlay() const { return renderMode == RenderMode::ScreenSpaceOverlay; }

protected:
	void OnEnable() override; // registers with the runtime's UiSystem (made on first use)
	void OnDisable() override;
	void OnTransformChildrenChanged() override; // tells the UiSystem (see LayoutPlan)

private:
	friend class LayoutRebuilder;
	LayoutPlan layoutPlan; // its tree, kept between layout passes while it is a root canvas
};

} // namespace Engine::Ui
