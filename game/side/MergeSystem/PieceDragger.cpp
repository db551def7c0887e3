/*
 * Runs the drag of one piece as a small state machine over the held handle: Update reads the
 * pointer, then picks while nothing is held, and carries or drops otherwise. Picking casts a ray
 * at the piece layer only and dropping casts at everything else, so a piece never hides the slot
 * beneath it. What a drop means is left to the slot's OnDrop listeners; afterwards the piece, if
 * it still exists, is deselected and snaps to its rest pose.
 */
#include "game/side/MergeSystem/PieceDragger.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/side/MergeSystem/Placeable.h"
#include "game/side/MergeSystem/Slot.h"

namespace TamrokGame::SlotSystem {

using namespace Engine;

namespace {

// The first finger's or else the mouse's state this frame.
struct Pointer {
	Vec2 position;
	bool pressed = false, down = false, released = false;
};

// A touch wins over the mouse, whose state is read only when no finger is down.
Pointer ReadPointer() {
	InputSystem& in = Input::System();
	Pointer p;
	if (in.TouchCount() > 0) {
		const Touch t = in.GetTouch(0);
		p.position = t.position;
		p.pressed = t.phase == TouchPhase::Began;
		p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
		// Every phase but Ended and Canceled counts as down, including the Began frame.
		p.down = !p.released;
		return p;
	}
	p.position = in.MousePosition();
	p.pressed = in.GetMouseButtonDown(0);
	p.down = in.GetMouseButton(0);
	p.released = in.GetMouseButtonUp(0);
	return p;
}

uint32_t PieceMask() {
	return LayerMask::GetMask({PieceDragger::PlaceableLayer});
}

} // namespace

void PieceDragger::Update(float) {
	const Pointer p = ReadPointer();
	if (!Dragging()) {
		if (p.pressed) Pick(p.position);
		return;
	}
	// Testing down as well as released ends the drag even if the release frame was missed.
	if (p.released || !p.down)
		Drop(p.position);
	else
		Carry(p.position);
}

void PieceDragger::OnEnable() {
	// The claim holds a handle rather than a bare pointer, so it answers false once the dragger is
	// gone.
	pressClaim = Input::System().AddPressClaim([h = HandleOf(*this)](Vec2 screen) {
		const PieceDragger* self = h.Get();
		return self && self->OnBoard(screen);
	});
}

void PieceDragger::OnDisable() {
	Input::System().RemovePressClaim(pressClaim);
	pressClaim = 0;
	// Disabling in mid-drag puts the piece back at its rest pose instead of leaving it in the air.
	if (Placeable* piece = held.Get()) piece->Deselect();
	held = Handle<Placeable>();
}

bool PieceDragger::OnBoard(Vec2 screen) const {
	Camera* camera = Camera::Main();
	if (!camera) return false;
	// All layers are tested here because a slot counts as well as a piece; only the nearest hit
	// decides.
	auto hit = Physics::Raycast(camera->ScreenPointToRay(screen), Physics::Infinity, Physics::AllLayers,
	                            QueryTriggers::Ignore);
	if (!hit || !hit->collider) return false;
	SceneObject& o = hit->collider->GetObject();
	return o.GetComponentInParent<Placeable>() || o.GetComponentInParent<Slot>();
}

void PieceDragger::Pick(Vec2 screen) {
	Camera* camera = Camera::Main();
	InputSystem& in = Input::System();
	if (!camera || (in.pointerOverUi && in.pointerOverUi(screen))) return;
	auto hit = Physics::Raycast(camera->ScreenPointToRay(screen), Physics::Infinity, PieceMask(),
	                            QueryTriggers::Ignore);
	Placeable* piece = hit ? hit->collider->GetObject().GetComponentInParent<Placeable>() : nullptr;
	// A piece behind a lid not yet reopened after a load stays put: its slot still counts it.
	if (!piece || (piece->slot.Get() && !piece->slot.Get()->Unlocked())) return;
	held = HandleOf(*piece);
	// Measured from the rest pose, so the lift is the same wherever the piece currently is.
	carryHeight = piece->RestPosition().y + LiftHeight;
	piece->Select();
}

// Finds where the pointer's ray crosses the horizontal plane at carryHeight. From a camera at y =
// 10 with direction.y = -0.5 and carryHeight 1, t = (1 - 10) / -0.5 = 18.
void PieceDragger::Carry(Vec2 screen) {
	Camera* camera = Camera::Main();
	Placeable* piece = held.Get();
	if (!camera || !piece) return;
	const Ray ray = camera->ScreenPointToRay(screen);
	// A ray almost level with the plane would divide by nearly zero and fling the piece far off.
	if (std::abs(ray.direction.y) < 1e-4f) return;
	const float t = (carryHeight - ray.origin.y) / ray.direction.y;
	// A t of zero or less puts the plane behind the ray's origin, so the piece stays where it was.
	if (t > 0) piece->GetTransform().SetPosition(ray.GetPoint(t));
}

void PieceDragger::Drop(Vec2 screen) {
	Placeable* piece = held.Get();
	// Released before the listeners run, so Dragging() is already false for them.
	held = Handle<Placeable>();
	if (!piece) return;
	Camera* camera = Camera::Main();
	auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(screen), Physics::Infinity, ~PieceMask(),
	                                     QueryTriggers::Ignore)
	                  : std::nullopt;
	Slot* slot = hit ? hit->collider->GetObject().GetComponentInParent<Slot>() : nullptr;
	// A merge destroys the dropped piece, so it is looked up again through a handle after OnDrop.
	const Handle<Placeable> dropped = HandleOf(*piece);
	if (slot) slot->OnDrop.Invoke(piece->GetObject());
	if (Placeable* still = dropped.Get()) still->Deselect();
}

} // namespace TamrokGame::SlotSystem
