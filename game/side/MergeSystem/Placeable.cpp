/*
 * Keeps a piece and its slot pointing at each other, and holds the pose the piece returns to.
 * SetSlot updates that pose, so a Deselect after a successful drop settles the piece in its new
 * slot.
 */
#include "game/side/MergeSystem/Placeable.h"

#include "engine/core/Transform.h"
#include "game/side/MergeSystem/Slot.h"

namespace TamrokGame::SlotSystem {

void Placeable::SetSlot(Slot* newSlot) {
	// In a swap the old slot may already hold the other piece, and clearing it then would lose
	// that one.
	if (Slot* old = slot.Get(); old && old->active.Get() == this) old->Clear();
	slot = Engine::Handle<Slot>();
	if (!newSlot) return;
	slot = Engine::HandleOf(*newSlot);
	if (Engine::Transform* ref = newSlot->refTransform.Get()) SetPosition(*ref);
	newSlot->active = Engine::HandleOf(*this);
}

void Placeable::SetPosition(const Engine::Transform& where) {
	restPosition = where.Position();
	GetTransform().SetPosition(restPosition);
}

void Placeable::Select() {
	OnSelected.Invoke();
}

void Placeable::Deselect() {
	GetTransform().SetPosition(restPosition);
	OnDeselected.Invoke();
}

} // namespace TamrokGame::SlotSystem
