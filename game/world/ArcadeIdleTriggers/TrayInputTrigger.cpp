/*
 * Moves one item per interval from the player's stack to the tray. The tray takes the item before
 * FlyOntoTray starts the hop, so the flight is only for show and the stock does not wait for the
 * landing. CountStep uses the tray unchecked and therefore relies on CanMove having found one.
 */
#include "game/world/ArcadeIdleTriggers/TrayInputTrigger.h"

#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"
#include "game/world/ResourceSystem/ClothFolding.h"

using namespace Engine;

bool TrayInputTrigger::CanMove(Stackpack& stack) const {
	Tray* t = tray.Get();
	return t && stack.HasItem() && t->HasCapacity();
}

Resource* TrayInputTrigger::TakeFromStack(Stackpack& stack, const Tray& target) const {
	// Filter order decides, not stack order: with filters A then B, an A is taken first even when
	// a B lies on top.
	for (const ResourceSO* kind : target.filters)
		if (Resource* item = stack.Pop(kind)) return item;
	return nullptr;
}

void TrayInputTrigger::CountStep(Stackpack& stack, float stepTime) {
	if (!CountDown(timer, stepTime, timeBetween)) return;
	Tray& target = *tray.Get();
	Resource* item = TakeFromStack(stack, target);
	if (!item) return;
	ClothFolding::UnfoldItem(item->Object());
	// A tray may still refuse the item; the pop and the unfolding are then both undone.
	if (!target.AddItem(*item)) {
		stack.Push(*item);
		ClothFolding::FoldItem(item->Object());
		return;
	}
	FlyOntoTray(*item, target, stack);
}

void TrayInputTrigger::FlyOntoTray(Resource& item, Tray& target, Stackpack& stack) {
	Transform& base = target.LayoutTransform();
	item.GetTransform().SetParent(&base, true);
	// Runs after the reparenting, so the stack is laid out without the item under it.
	stack.RebuildLayout();
	item.ToggleCollision(false);
	auto* group = target.Layout();
	Vec3 offset = group ? group->GetCurrentOffset() : Vec3{};
	Vec3 rotation = group ? group->ElementDefaultRotation : Vec3{};
	// Either object may be gone by the landing, so the callback holds handles and skips a missing
	// one.
	Handle<Tray> t = HandleOf(target);
	Handle<Stackpack> s = HandleOf(stack);
	ExtensionMethods::JumpTo(item.GetTransform(), base, ItemFlights::Strength, ItemFlights::Seconds, offset)
	    .Join(Tw::DORotate(item.GetTransform(), rotation, ItemFlights::Seconds))
	    .AppendCallback([t, s] {
		    if (Tray* tr = t.Get()) tr->RebuildLayout();
		    if (Stackpack* st = s.Get()) st->RebuildLayout();
		    ItemFlights::Tap();
		    ItemFlights::Play(ItemFlights::Sound::Drop);
	    });
}
