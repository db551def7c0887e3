/*
 * Entering remembers the player's stack, each stay step tries to lay one roll from it, and leaving
 * forgets it. Colliders without a player stack are ignored throughout. LayPaper does the handover
 * at once; the flight after it is only for show.
 */
#include "game/guests/ToiletTrigger.h"

#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/guests/Toilet.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"
#include "game/world/StorageSystem/Stackpack.h"

using namespace Engine;

void ToiletTrigger::OnTriggerEnter(Collider& other) {
	if (Stackpack* stack = PlayerStackOf(other)) stackpack = HandleOf(*stack);
}

void ToiletTrigger::OnTriggerStay(Collider& other, float /*stepTime*/) {
	if (!PlayerStackOf(other)) return;
	Toilet* target = toilet.Get();
	Stackpack* stack = stackpack.Get();
	if (!target || target->HasToiletPaper() || !stack || !stack->HasItem()) return;
	LayPaper(*stack, *target);
}

void ToiletTrigger::OnTriggerExit(Collider& other) {
	if (!PlayerStackOf(other)) return;
	if (Stackpack* stack = stackpack.Get()) stack->RebuildLayout();
	stackpack = {};
}

void ToiletTrigger::LayPaper(Stackpack& stack, Toilet& target) {
	Resource* roll = stack.Pop(toiletSO);
	if (!roll) return;
	// The toilet is stocked before the flight rather than on landing, so the next stay step does
	// not take a second roll.
	target.AddToiletPaper();
	Transform& flown = roll->GetTransform();
	flown.SetParent(nullptr, true);
	stack.RebuildLayout();
	roll->ToggleCollision(false);
	Transform* seat = target.toiletPosition.Get();
	Transform& to = seat ? *seat : target.GetTransform();
	Tw::DOScale(flown, Vec3::Zero(), JumpSeconds);
	// The callback holds handles because the roll or the stack may be gone by the time the flight
	// ends.
	ExtensionMethods::JumpTo(flown, to, JumpStrength, JumpSeconds)
	    .OnComplete([item = roll->GetObject().GetHandle(), s = HandleOf(stack)] {
		    Destroy(item);
		    if (Stackpack* st = s.Get()) st->RebuildLayout();
		    ItemFlights::Tap();
		    ItemFlights::Play(ItemFlights::Sound::Drop);
	    });
}
