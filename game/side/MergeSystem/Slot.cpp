/*
 * Holds the rules for a drop on the board and for the hand-over of pieces between slots. Place
 * chooses between merge, swap and move, and the last two go through Fill, which relies on
 * Placeable::SetSlot to empty the slot left behind. Changes of content or lock raise OnSlotUpdate,
 * which the slot's label and the board's count follow. While locked, a slot ignores Place, Remove,
 * Fill, Clear and Merge.
 */
#include "game/side/MergeSystem/Slot.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Assert.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/side/MergeSystem/Mergeable.h"
#include "game/side/MergeSystem/SlotManager.h"
#include "game/side/MergeSystem/SlotSpawnSetting.h"

namespace TamrokGame::SlotSystem {

using Engine::SceneObject;
using TamrokGame::EventSystem::EventManager;

void Slot::Place(SceneObject& dropped) {
	if (!unlocked) return;
	auto* piece = dropped.GetComponent<Mergeable>();
	if (!piece) return;
	Placeable* held = active.Get();
	if (held && IsMergeAvailable(*piece)) return Merge(*piece);
	if (held) {
		Slot* from = piece->slot.Get();
		if (!from) return;
		// The held piece moves out first, and its SetSlot clears this slot. If A holds level 1 and
		// B level 2, dropping A's piece on B fills A with the level 2 piece, then B with the level
		// 1 piece.
		from->Fill(*held);
	}
	Fill(*piece);
}

void Slot::Remove(SceneObject& dropped) {
	if (!unlocked) return;
	auto* piece = dropped.GetComponent<Placeable>();
	if (!piece) return;
	// Filling makes the piece let go of its old slot; clearing at once leaves the bin empty for
	// the next drop while the piece shrinks.
	Fill(*piece);
	Clear();
	Engine::Tw::DOScale(dropped.GetTransform(), 0.0f, RemoveSeconds)
	    .SetLink(dropped)
	    .OnComplete([h = Engine::HandleOf(dropped)] { Engine::Destroy(h); });
}

void Slot::Fill(Placeable& piece) {
	if (!unlocked) return;
	active = Engine::HandleOf(piece);
	// For a piece already in this slot, SetSlot clears active and then sets it again.
	piece.SetSlot(this);
	OnSlotUpdate.Invoke();
}

void Slot::Fill(SceneObject& piece) {
	if (auto* p = piece.GetComponent<Placeable>()) Fill(*p);
}

void Slot::Clear() {
	if (!unlocked) return;
	active = Engine::Handle<Placeable>();
	OnSlotUpdate.Invoke();
}

// Looks only at the content, not the lock, so a caller that needs an open slot must check
// Unlocked() too.
bool Slot::IsAvailable() const {
	return !active.Get();
}

bool Slot::IsMergeAvailable(const Mergeable& dropped) const {
	if (!unlocked) return false;
	const Placeable* held = active.Get();
	const auto* mergeable = held ? held->GetObject().GetComponent<Mergeable>() : nullptr;
	return mergeable && mergeable->level == dropped.level;
}

// Replaces two pieces of one level with a new one from the next tier: two at level 2 become
// spawnableObjects[3]. Place has already compared the levels; they are not compared again here.
void Slot::Merge(Mergeable& dropped) {
	if (!unlocked || !setting) return;
	Placeable* held = active.Get();
	auto* target = held ? held->GetObject().GetComponent<Mergeable>() : nullptr;
	// A piece let go over its own slot matches its own level and ends up here, where nothing must
	// happen.
	if (!target || target == &dropped) return;
	const int level = target->level;
	// Two top-tier pieces neither merge nor swap; the drag sends the dropped one back.
	if (level >= setting->TopLevel()) return;
	const Engine::Prefab& next = setting->spawnableObjects[level + 1].piece;
	Engine::Transform* ref = refTransform.Get();
	// Checked before anything is destroyed, so a failed setup costs the player no piece.
	CHECK_OR_RETURN(ref && next.IsValid(), "Slot: a merge needs a reference pose and a next-tier piece");
	if (dropped.slot.Get()) dropped.SetSlot(nullptr);
	Engine::Destroy(dropped.GetObject());
	Engine::Destroy(target->GetObject());
	// Emptied by hand, so the slot reads as free if the next piece cannot be made.
	active = Engine::Handle<Placeable>();
	if (confetti.IsValid()) Engine::Instantiate(confetti, ref->Position(), Engine::Quat::Identity());
	auto* manager = SlotManager::TryInstance();
	Engine::Transform* parent = manager ? manager->parent.Get() : nullptr;
	SceneObject* made = Engine::Instantiate(next, ref->Position(), ref->Rotation(), parent).Get();
	if (auto* piece = made ? made->GetComponent<Placeable>() : nullptr) {
		active = Engine::HandleOf(*piece);
		piece->SetSlot(this);
	}
	OnSlotUpdate.Invoke();
	if (made) EventManager::TriggerEvent(OnMergeEvent, *made);
	Engine::Haptics::Play(Engine::HapticPreset::Success);
}

void Slot::Unlock() {
	unlocked = true;
	OnSlotUpdate.Invoke();
}

void Slot::Lock() {
	unlocked = false;
	OnSlotUpdate.Invoke();
}

void Slot::ToggleActive(bool shown) {
	// A hidden piece still occupies the slot.
	if (Placeable* piece = active.Get()) piece->GetObject().SetActive(shown);
}

} // namespace TamrokGame::SlotSystem
