/*
 * Builds a small UI world for tests: the constructor starts the runtime at a given screen size and
 * makes the main canvas, and the helpers add further canvases and elements to it. Objects are
 * created in the runtime, and the helpers return references into it, so these are valid only while
 * the scene and the object exist.
 */
#pragma once
// A headless runtime with one overlay canvas (scaler, raycaster) and helpers to place elements.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestRuntime.h"

namespace Engine::Ui {

// Filled by position in brace lists, so the field order must not change.
struct Placement {
	Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position, size{100, 100};
};

inline Placement Sized(Vec2 size, Vec2 position = {}) {
	return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}
// Anchors at the parent's corners with a zero size delta give exactly the parent's rectangle.
inline Placement Stretched() {
	return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

inline RuntimeOptions ScreenOptions(int width, int height) {
	RuntimeOptions o = TestRuntime::DefaultOptions();
	o.screenWidth = width;
	o.screenHeight = height;
	return o;
}

class UiTestScene {
public:
	explicit UiTestScene(int width = 1125, int height = 2436) : rt(ScreenOptions(width, height)) {
		canvas = &MakeCanvas("Canvas", 0);
	}

	// Makes a root object. Without a raycaster the canvas still draws, but its graphics are not
	// hit.
	Canvas& MakeCanvas(std::string name, int sortingOrder, bool raycaster = true) {
		SceneObject& o = rt.Create(std::move(name));
		o.AddComponent<RectTransform>();
		auto& c = o.AddComponent<Canvas>();
		c.sortingOrder = sortingOrder;
		o.AddComponent<CanvasScaler>();
		if (raycaster) o.AddComponent<GraphicRaycaster>();
		return c;
	}

	// A null parent means the main canvas.
	RectTransform& Add(std::string name, const Placement& p, Transform* parent = nullptr) {
		SceneObject& o = rt.Get().CreateObject(std::move(name), parent ? parent : &canvas->GetTransform());
		auto& r = o.AddComponent<RectTransform>();
		r.SetAnchorMin(p.anchorMin);
		r.SetAnchorMax(p.anchorMax);
		r.SetPivot(p.pivot);
		r.SetAnchoredPosition(p.position);
		r.SetSizeDelta(p.size);
		return r;
	}

	template <class G = Image>
	G& AddGraphic(std::string name, const Placement& p, Transform* parent = nullptr) {
		return Add(std::move(name), p, parent).Object().template AddComponent<G>();
	}

	UiSystem& Ui() { return rt.Get().Get<UiSystem>(); }

	TestRuntime rt;
	Canvas* canvas = nullptr;
};

} // namespace Engine::Ui
