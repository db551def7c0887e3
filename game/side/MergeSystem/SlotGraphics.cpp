/*
 * Keeps a slot's number labels in step with its content by listening to the slot's OnSlotUpdate
 * and reading the active piece anew each time.
 */
#include "game/side/MergeSystem/SlotGraphics.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/side/MergeSystem/Placeable.h"
#include "game/side/MergeSystem/Slot.h"

namespace TamrokGame::SlotSystem {

void SlotGraphics::Awake() {
	if (Slot* own = Object().GetComponent<Slot>()) {
		slot = Engine::HandleOf(*own);
		own->OnSlotUpdate.AddListener(Engine::HandleOf(*this), &SlotGraphics::OnSlotUpdate);
	}
	// Called once directly, so the labels are right before the slot raises its first event.
	OnSlotUpdate();
}

void SlotGraphics::OnSlotUpdate() {
	const Slot* own = slot.Get();
	const Placeable* piece = own ? own->active.Get() : nullptr;
	if (!piece) return RemoveGraph();
	if (piece->level == NoNumber || piece->level == NoNumberEither) return;
	for (const auto& h : texts)
		if (Engine::SceneObject* o = h.Get()) o->SetActive(true);
	// Levels count from 0 and labels from 1, so a level 0 piece reads "1".
	const std::string number = Engine::FormatInt(piece->level + 1, Engine::Culture::Invariant());
	for (const auto& h : levelTexts)
		if (Engine::Ui::Text* t = h.Get()) t->SetText(number);
}

// Only hides the objects; the old number stays in the labels until the next numbered piece
// overwrites it.
void SlotGraphics::RemoveGraph() {
	for (const auto& h : texts)
		if (Engine::SceneObject* o = h.Get()) o->SetActive(false);
}

} // namespace TamrokGame::SlotSystem
