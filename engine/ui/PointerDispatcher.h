#pragma once
// Turns the mouse and touches into pointer events over the laid-out UI, each pointer each frame in
// stages: hover, then a press or a move (drag), then a release (click), then a lifted touch's end.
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

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class InputSystem;
class SceneObject;
} // namespace Engine

namespace Engine::Ui {

class EventTrigger;
class UiHitTester;

class PointerDispatcher {
public:
	static constexpr int MousePointerId = -1;
	using WorldRaycast = std::function<EventTrigger*(Ray)>;

	// Reads the hit tester and the two settings live; all three must outlive the dispatcher.
	PointerDispatcher(const UiHitTester& hits, const float& dragThreshold, const WorldRaycast& worldRaycast);

	// Forgets the touches that ended last frame (they answered IsPointerOverUi until now).
	void DropEnded();
	// This frame's pointer events: the touches, else the mouse.
	void Dispatch(const InputSystem& in);
	// Whether the pointer was over a UI graphic at the last dispatch. -1: the mouse or any touch.
	bool IsPointerOverUi(int pointerId) const;
	// Something that can change what lies under a resting pointer happened (see "resting").
	void NoteChange() { ++changes; }

private:
	struct Pointer {
		Vec2 position, pressPosition;
		bool seen = false, down = false, dragging = false, overUi = false, world = false, ended = false;
		uint64_t testedAt = 0; // `changes` at its last hit test
		Handle<SceneObject> press, drag, hover;
	};
	// One pointer's frame: where it is, what the UI has under it and, once a press or a release
	// cast into the world, what the world has.
	struct Sample {
		int id = 0;
		Vec2 position, delta;
		SceneObject* hitObject = nullptr;
		SceneObject* worldObject = nullptr;
		Ray ray;
	};

	void ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool canceled);
	bool Resting(const Pointer& p, Vec2 position, bool anyWorldRaycaster) const;
	void Hover(Pointer& p, const Sample& s);
	void Press(Pointer& p, Sample& s);
	void Move(Pointer& p, const Sample& s);
	void Release(Pointer& p, Sample& s, bool canceled);
	void End(Pointer& p, const Sample& s);
	SceneObject* CastWorld(Sample& s) const;
	static PointerEventData Data(const Pointer& p, const Sample& s);

	const UiHitTester& hits;
	const float& dragThreshold;
	const WorldRaycast& worldRaycast;
	std::map<int, Pointer> pointers;
	uint64_t changes = 1; // bumped by NoteChange; a new pointer has tested at 0
};

} // namespace Engine::Ui
