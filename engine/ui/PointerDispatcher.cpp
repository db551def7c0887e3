/*
 * Runs each pointer's frame against state kept in `pointers`, keyed by finger id or the mouse id.
 * Dispatch picks the pointers to process and skips resting ones; ProcessPointer makes one UI hit
 * test, puts it in a Sample and passes that through hover, press or move, release and end. Between
 * frames a Pointer remembers its receivers as handles, because callbacks may destroy objects.
 * DropEnded has to run before the next Dispatch, since an ended entry otherwise stays and keeps
 * answering IsPointerOverUi.
 */
#include "engine/ui/PointerDispatcher.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiHitTester.h"

namespace Engine::Ui {

namespace {

using Type = EventTriggerType;

bool IsPressKind(Type t) {
	return t == Type::PointerDown || t == Type::PointerUp || t == Type::PointerClick;
}
bool IsDragKind(Type t) {
	return t == Type::BeginDrag || t == Type::Drag || t == Type::EndDrag;
}
bool IsHoverKind(Type t) {
	return t == Type::PointerEnter || t == Type::PointerExit;
}

// One matching kind is enough. An object that handles only Drag still becomes the receiver of the
// whole drag group, and Deliver then finds nobody there for BeginDrag and EndDrag.
template <class Pred> bool HasHandler(const SceneObject& o, Pred kinds) {
	static constexpr Type All[] = {Type::PointerEnter, Type::PointerExit, Type::PointerDown, Type::PointerUp,
	                               Type::PointerClick, Type::Drag,        Type::BeginDrag,   Type::EndDrag};
	for (const auto& c : o.Components()) {
		if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
		if (const auto* h = Component::As<PointerHandler>(*c))
			for (Type t : All)
				if (kinds(t) && h->HandlesPointer(t)) return true;
	}
	return false;
}

template <class Pred> SceneObject* FindReceiver(SceneObject* from, Pred kinds) {
	for (SceneObject* o = from; o;) {
		if (HasHandler(*o, kinds)) return o;
		Transform* parent = o->GetTransform().Parent();
		o = parent ? &parent->GetObject() : nullptr;
	}
	return nullptr;
}

// Calls every handler of `type` on the object; handlers are re-checked by handle because a
// callback may destroy the object or its neighbours.
void Deliver(SceneObject* target, Type type, PointerEventData data) {
	// Callers pass handle lookups straight in, so a receiver that is gone or was never set simply
	// gets nothing.
	if (!target) return;
	std::vector<Handle<Component>> handlers;
	// Handlers are gathered before the first call, so a callback that adds or removes components
	// cannot upset this loop.
	for (const auto& c : target->Components())
		if (c->IsAlive() && c->IsActiveAndEnabled())
			if (const auto* h = Component::As<PointerHandler>(*c); h && h->HandlesPointer(type))
				handlers.push_back(Handle<Component>(c.get()));
	for (const auto& handle : handlers)
		if (Component* c = handle.Get())
			if (c->IsActiveAndEnabled()) Component::As<PointerHandler>(*c)->OnPointerEvent(type, data);
}

} // namespace

PointerDispatcher::PointerDispatcher(const UiHitTester& hits, const float& dragThreshold,
                                     const WorldRaycast& worldRaycast)
    : hits(hits), dragThreshold(dragThreshold), worldRaycast(worldRaycast) {}

// Processing a pointer does not clear `ended`, so a finger id reused before this runs would
// inherit the old entry and be dropped with it.
void PointerDispatcher::DropEnded() {
	std::erase_if(pointers, [](const auto& kv) { return kv.second.ended; });
}

void PointerDispatcher::Dispatch(const InputSystem& in) {
	const bool anyWorldRaycaster = hits.AnyWorldRaycaster();
	bool touching = false;
	for (int i = 0; i < in.TouchCount(); ++i) {
		const Touch t = in.GetTouch(i);
		touching = true;
		const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
		const bool began = t.phase == TouchPhase::Began;
		// A touch that began or ended is processed even when it did not move, or its press or
		// release would be lost.
		if (!began && !ended)
			if (auto it = pointers.find(t.fingerId);
			    it != pointers.end() && Resting(it->second, t.position, anyWorldRaycaster))
				continue;
		ProcessPointer(t.fingerId, t.position, began, ended, t.phase == TouchPhase::Canceled);
	}
	auto mouse = pointers.find(MousePointerId);
	if (touching) {
		// A touch screen reports the touch as a mouse too; let the touch speak alone.
		if (mouse != pointers.end()) {
			// Asking for the mouse id combines the pointers' answers, so a stale mouse value would
			// outvote the touches.
			mouse->second.overUi = false;
			mouse->second.testedAt = 0; // answer again once the touches are gone
		}
		return;
	}
	const bool pressed = in.GetMouseButtonDown(0), released = in.GetMouseButtonUp(0);
	if (!pressed && !released && mouse != pointers.end() &&
	    Resting(mouse->second, in.MousePosition(), anyWorldRaycaster))
		return;
	ProcessPointer(MousePointerId, in.MousePosition(), pressed, released, false);
}

bool PointerDispatcher::IsPointerOverUi(int pointerId) const {
	if (pointerId != MousePointerId) {
		auto it = pointers.find(pointerId);
		return it != pointers.end() && it->second.overUi;
	}
	for (const auto& [id, p] : pointers)
		if (p.overUi) return true;
	return false;
}

// Whether a pointer can skip this frame's hit test: see "resting" in the header.
bool PointerDispatcher::Resting(const Pointer& p, Vec2 position, bool anyWorldRaycaster) const {
	// A pointer tested when `changes` was 7 stays skippable until NoteChange makes it 8.
	if (!p.seen || p.down || p.dragging || anyWorldRaycaster || p.testedAt != changes) return false;
	if (position != p.position) return false;
	// An empty handle means nothing was hovered, which can rest; a set handle whose object is gone
	// cannot.
	if (p.hover.IsAlive()) {
		if (!HasHandler(*p.hover.Get(), IsHoverKind)) return false;
	} else if (p.hover != Handle<SceneObject>()) {
		return false; // the receiver was destroyed
	}
	return true;
}

void PointerDispatcher::ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool canceled) {
	Pointer& p = pointers[id];
	Sample s;
	s.id = id;
	s.position = position;
	// The first sample has no earlier position, so its delta is zero rather than a jump from the
	// origin.
	s.delta = p.seen ? position - p.position : Vec2{};
	p.seen = true;
	p.position = position;
	// Noted before any callback runs, so a change made by a handler leaves this behind and the
	// pointer is tested again next frame.
	p.testedAt = changes;

	Graphic* hit = hits.Raycast(position, nullptr);
	p.overUi = hit != nullptr;
	s.hitObject = hit ? &hit->Object() : nullptr;

	// Hover goes first, so a new touch's receiver gets its enter before its down.
	Hover(p, s);
	if (pressed)
		Press(p, s);
	else if (p.down && s.delta.SqrMagnitude() > 0)
		Move(p, s);
	// Press has already set `down`, so a press and release within one frame still give down, up
	// and possibly a click.
	if (released && p.down) Release(p, s, canceled);
	if (released && id != MousePointerId) End(p, s);
}

// Hover: the mouse always, a touch while it is on the screen.
void PointerDispatcher::Hover(Pointer& p, const Sample& s) {
	SceneObject* hover = s.hitObject ? FindReceiver(s.hitObject, IsHoverKind) : nullptr;
	// Receivers are compared, not graphics: moving from a button's icon to its label finds the
	// same button and sends no exit or enter.
	if (hover != p.hover.Get()) {
		Deliver(p.hover.Get(), Type::PointerExit, Data(p, s));
		p.hover = Handle<SceneObject>(hover);
		Deliver(hover, Type::PointerEnter, Data(p, s));
	}
}

void PointerDispatcher::Press(Pointer& p, Sample& s) {
	p.pressPosition = s.position;
	p.down = true;
	p.dragging = false;
	p.world = false;
	p.press = p.drag = {};
	// Press and drag are searched separately, so a button inside a scroll view can take the press
	// while the view takes the drag. Any UI hit, even one without a receiver, keeps the press out
	// of the world.
	if (s.hitObject) {
		p.press = Handle<SceneObject>(FindReceiver(s.hitObject, IsPressKind));
		p.drag = Handle<SceneObject>(FindReceiver(s.hitObject, IsDragKind));
	} else if ((s.worldObject = CastWorld(s))) {
		p.world = true;
		// In the world there is no climb to parents; the returned trigger's own object must have
		// the handler.
		if (HasHandler(*s.worldObject, IsPressKind)) p.press = Handle<SceneObject>(s.worldObject);
		if (HasHandler(*s.worldObject, IsDragKind)) p.drag = Handle<SceneObject>(s.worldObject);
	}
	Deliver(p.press.Get(), Type::PointerDown, Data(p, s));
}

void PointerDispatcher::Move(Pointer& p, const Sample& s) {
	// Measured from the press, not per frame: with a threshold of 10, two moves of 6 in one
	// direction start the drag on the second, at 12. That frame sends both BeginDrag and Drag.
	if (!p.dragging && p.drag.Get() && Distance(s.position, p.pressPosition) >= dragThreshold) {
		p.dragging = true;
		// When one object takes both, the press is kept, so a release over it still clicks after a
		// drag.
		if (p.press != p.drag) {
			// The drag belongs to someone else (a scroll view behind a button): no click.
			Deliver(p.press.Get(), Type::PointerUp, Data(p, s));
			p.press = {};
		}
		Deliver(p.drag.Get(), Type::BeginDrag, Data(p, s));
	}
	if (p.dragging) Deliver(p.drag.Get(), Type::Drag, Data(p, s));
}

void PointerDispatcher::Release(Pointer& p, Sample& s, bool canceled) {
	// The drag ends before the press is released. A press handed over to a drag is null here and
	// gets neither up nor click.
	if (p.dragging) Deliver(p.drag.Get(), Type::EndDrag, Data(p, s));
	if (SceneObject* press = p.press.Get()) {
		Deliver(press, Type::PointerUp, Data(p, s));
		SceneObject* under = nullptr;
		// The release searches the same way the press did, UI or world, so that the two receivers
		// can be compared.
		if (p.world)
			under = (s.worldObject = CastWorld(s));
		else if (s.hitObject)
			under = FindReceiver(s.hitObject, IsPressKind);
		// The press handle is read again because the PointerUp callback may have destroyed the
		// receiver. A canceled touch gets its up but no click.
		if (!canceled && under == press && p.press.Get()) Deliver(press, Type::PointerClick, Data(p, s));
	}
	p.down = p.dragging = p.world = false;
	p.press = p.drag = {};
}

void PointerDispatcher::End(Pointer& p, const Sample& s) {
	Deliver(p.hover.Get(), Type::PointerExit, Data(p, s));
	p.hover = {};
	p.ended = true; // still answers IsPointerOverUi for the rest of this frame
}

SceneObject* PointerDispatcher::CastWorld(Sample& s) const {
	const Camera* camera = Camera::Main();
	// Without a raycast function or a main camera, the press finds nothing in the world.
	if (!worldRaycast || !camera) return nullptr;
	s.ray = camera->ScreenPointToRay(s.position);
	EventTrigger* trigger = worldRaycast(s.ray);
	return trigger ? &trigger->Object() : nullptr;
}

PointerEventData PointerDispatcher::Data(const Pointer& p, const Sample& s) {
	PointerEventData d;
	d.pointerId = s.id;
	d.position = s.position;
	d.delta = s.delta;
	d.pressPosition = p.pressPosition;
	// The UI hit wins; the world object is set only in a frame that cast a ray.
	d.hitObject = Handle<SceneObject>(s.hitObject ? s.hitObject : s.worldObject);
	d.pointerPress = p.press;
	d.pointerDrag = p.drag;
	d.dragging = p.dragging;
	d.overWorld = p.world;
	d.worldRay = s.ray;
	return d;
}

} // namespace Engine::Ui
