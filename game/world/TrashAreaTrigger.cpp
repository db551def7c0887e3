/*
 * Paces and animates the discarding of carried items. OnTriggerStay gathers step time, pops at
 * most one item per tick and hands it to Throw, whose tweens chain the hop, the shrink and the
 * destruction. The callbacks hold handles because the item or the bin may be gone by the time they
 * run.
 */
#include "game/world/TrashAreaTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/SettingsManager.h"
#include "game/world/Player.h"

using namespace Engine;

void TrashAreaTrigger::OnTriggerStay(Collider& other, float stepTime) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	Player* player = other.GetComponent<Player>();
	Stackpack* stack = player ? player->stackpack.Get() : nullptr;
	TrashArea* area = trashArea.Get();
	if (!stack || stack->IsEmpty() || !area) return;
	timer += stepTime;
	// With steps of 0.04 s the third one passes, at 0.12; the surplus is dropped, and a tick that
	// finds nothing to throw is spent too.
	if (timer <= TickSeconds) return;
	timer = 0.0f;
	Resource* item = stack->PopWithExcept(unTrashedResources);
	if (!item) return;
	item->ToggleCollision(false);
	// The popped item may have sat beneath kept ones, so the pile is laid out again.
	stack->RebuildLayout();
	Throw(*item, *area);
}

void TrashAreaTrigger::Throw(Resource& item, TrashArea& area) {
	Handle<SceneObject> thrown = item.Object().GetHandle();
	Handle<TrashArea> bin = HandleOf(area);
	Tw::DOJump(item.GetTransform(), area.DropPosition(), JumpPower, 1, JumpSeconds)
	    .SetLink(item.Object())
	    .OnComplete([thrown, bin] {
		    if (TrashArea* a = bin.Get(); a && a->trashParticle.IsValid())
			    Instantiate(a->trashParticle, a->DropPosition(), Quat::Identity());
		    if (SceneObject* o = thrown.Get())
			    Tw::DOScale(o->GetTransform(), 0.0f, ShrinkSeconds).SetLink(*o).OnComplete([thrown] {
				    Destroy(thrown);
			    });
		    Haptics::Play(HapticPreset::MediumImpact);
		    if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayAudio(audio->trashSound);
	    });
}
