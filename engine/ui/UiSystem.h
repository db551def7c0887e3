#pragma once
// The UI's per-runtime state and its share of the frame. In the input phase (after the input
// system) it lays out every canvas, then its PointerDispatcher turns the mouse and touches into
// pointer events over what its UiHitTester finds under them (see those for the rules).
// It also answers InputSystem::pointerOverUi, so a drag that starts on a button does not
// steer the joystick. Drawing is UiRenderer's (engine/uirender), which the app calls with a
// renderer (real backend).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/graphics/Font.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiHitTester.h"

namespace Engine {
class InputSystem;
} // namespace Engine

namespace Engine::Ui {

class Canvas;
class EventTrigger;
class Graphic;
class RectTransform;

class UiSystem : public RuntimeSystem {
public:
	static constexpr int MousePointerId = PointerDispatcher::MousePointerId;

	UiSystem();
	~UiSystem() override;
	UiSystem(const UiSystem&) = delete;
	UiSystem& operator=(const UiSystem&) = delete;

	void Input() override;

	float dragThreshold = 10.0f; // pixels a press must move before it becomes a drag
	// Casts a pointer's ray into the 3D world; the EventTrigger on the first collider hit, or null.
	std::function<EventTrigger*(Ray)> worldRaycast;
	// Overrides for Screen (a notch for tests, a fixed density).
	std::optional<Rect> safeAreaOverride;
	std::optional<float> dpiOverride;

	// --- layout and hit testing ---------------------------------------------------------------
	void RebuildLayout();
	// The top graphic under a screen point (null when none); RaycastAll lists every hit, top first.
	Graphic* Raycast(Vec2 screen);
	std::vector<Graphic*> RaycastAll(Vec2 screen);
	// Whether the pointer was over a UI graphic at the last input phase. -1: the mouse or any touch.
	bool IsPointerOverUi(int pointerId = MousePointerId) const { return pointers.IsPointerOverUi(pointerId); }
	// A rect's screen rect (see UiHitTester).
	std::optional<Rect> ScreenRect(const RectTransform& rect) const { return hits.ScreenRect(rect); }

	// What lies under a point and the draw order, for the canvas drawer.
	const UiHitTester& HitTester() const { return hits; }

	// --- text -----------------------------------------------------------------------------------
	// The font every Text measures and draws with; loaded on first use (DejaVu Sans).
	const Font& TextFont();
	bool LoadFont(const std::string& path);

	// Enabled canvases, kept by Canvas itself so a frame need not search the scene.
	void RegisterCanvas(Canvas& canvas);
	void UnregisterCanvas(Canvas& canvas);
	// Something that can change what lies under a resting pointer happened (see "resting" in
	// PointerDispatcher).
	void NoteChange() { pointers.NoteChange(); }
	// A raycaster was switched on or off (see "sorted" in UiHitTester).
	void CanvasesChanged() { hits.Invalidate(); }
	// How many times so far a component was added to or destroyed on any object, or a UI
	// object's children changed (see LayoutPlan and DrawPlan).
	const uint64_t& TreeEvents() const { return treeEvents; }
	void TreeChanged() { ++treeEvents; }
	void ComponentAttached(Component&) override { ++treeEvents; }
	void ObjectDestroyed(Object& destroyed) override;

private:
	uint64_t treeEvents = 0;
	UiHitTester hits{treeEvents};
	PointerDispatcher pointers{hits, dragThreshold, worldRaycast};
	InputSystem* input = nullptr;
	Font font;
	bool fontTried = false;
	std::vector<Canvas*> layoutRoots; // the layout pass's copy of the sorted canvases
};

} // namespace Engine::Ui
