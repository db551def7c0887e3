#pragma once
// The UI's per-runtime state and its share of the frame. In the input phase (after the input
// system) it lays out every canvas, then turns the mouse and touches into pointer events:
//   hit test   canvases with a GraphicRaycaster, overlay above world-space, higher sortingOrder
//              first; within one, graphics in reverse draw order. A graphic is hit when active,
//              enabled, raycastTarget, inside its rect and its masks, and no canvas group at or
//              above it has blocksRaycasts off.
//   receivers  each kind of event goes to the nearest object at or above the hit with an active,
//              enabled PointerHandler for it (buttons and triggers for presses, sliders, scroll
//              views and triggers for drags), to every such component on that object.
//   click      down and up on the same receiver; the button checks it is interactable.
//   drag       once the pointer moves dragThreshold pixels from the press; if the drag goes to
//              another object than the press (a scroll view behind a button), the press is
//              released without a click.
//   world      a press that hits no UI casts the main camera's ray through `worldRaycast` (set by
//              the game, since physics lives above the UI) and the EventTrigger it returns gets the
//              press, click and drag events.
// The mouse is pointer -1 and is ignored while touches are down (a touch screen also reports a
// mouse).
//   resting  a pointer that did not move, press, release or end, and is not pressed or dragging,
//            is hit-tested again only when the UI may have changed under it: a layout pass
//            (the per-frame one or a forced one) found an element moved, resized, rotated,
//            scaled, shown, hidden, added or reordered; a graphic or canvas group was enabled,
//            disabled or destroyed; a canvas came or went; its hover receiver lost its hover
//            handler; or a world-space canvas takes raycasts (the camera may move). Otherwise it
//            keeps its last hover and IsPointerOverUi answer. Flag flips alone (raycastTarget,
//            blocksRaycasts, a handler added above the hit) show at the next pointer change.
// It also answers InputSystem::pointerOverUi, so a drag that starts on a button does not
// steer the joystick. Drawing happens when the app calls Draw with a renderer (real backend).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Font.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Camera;
class InputSystem;
class Renderer2D;
struct RgbaF;
} // namespace Engine

namespace Engine::Ui {

class Canvas;
class EventTrigger;
class Graphic;
class RectTransform;

class UiSystem : public RuntimeSystem {
public:
	static constexpr int MousePointerId = -1;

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
	bool IsPointerOverUi(int pointerId = MousePointerId) const;
	// A rect's screen rect: its corners' bounding box, projected by the main camera on world-space
	// canvases (nullopt when behind it or there is no camera).
	std::optional<Rect> ScreenRect(const RectTransform& rect) const;

	// --- drawing --------------------------------------------------------------------------------
	// Lays out, then draws world-space canvases (projected by the main camera; drawn as screen
	// rects facing the viewer) and overlay canvases by sorting order in one Renderer2D pass. Does
	// nothing useful without a GL context. Italic runs draw upright; rotation is not drawn.
	void Draw(Renderer2D& renderer);
	// The font every Text measures and draws with; loaded on first use (DejaVu Sans).
	const Font& TextFont();
	bool LoadFont(const std::string& path);

	// Enabled canvases, kept by Canvas itself so a frame need not search the scene.
	void RegisterCanvas(Canvas& canvas);
	void UnregisterCanvas(Canvas& canvas);
	// Something that can change what lies under a resting pointer happened (see "resting").
	void NoteChange() { ++changes; }

private:
	struct Entry {
		Graphic* graphic;
		float alpha;              // product of canvas group alphas
		bool blocks;              // every group above lets raycasts hit
		std::optional<Rect> clip; // screen pixels
	};
	struct Pointer {
		Vec2 position, pressPosition;
		bool seen = false, down = false, dragging = false, overUi = false, world = false, ended = false;
		uint64_t testedAt = 0; // `changes` at its last hit test
		Handle<SceneObject> press, drag, hover;
	};

	std::vector<Canvas*> SortedCanvases() const; // draw order
	void Collect(Canvas& canvas, std::vector<Entry>& out) const;
	Graphic* RaycastLaidOut(Vec2 screen, std::vector<Graphic*>* all);
	void ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool canceled);
	bool Resting(const Pointer& p, Vec2 position, bool anyWorldRaycaster) const;
	void DrawEntry(Renderer2D& renderer, const Entry& entry, std::optional<Rect>& clip);
	void DrawGraphic(Renderer2D& renderer, const Graphic& graphic, Rect screen, float unit, Color color,
	                 bool effect);

	std::vector<Handle<Canvas>> canvases; // enable order
	InputSystem* input = nullptr;
	std::map<int, Pointer> pointers;
	Font font;
	bool fontTried = false;
	uint64_t changes = 1; // bumped by NoteChange; a new pointer has tested at 0
};

} // namespace Engine::Ui
