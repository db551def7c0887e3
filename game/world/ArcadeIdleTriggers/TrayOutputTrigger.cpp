/*
 * Pops the tray's item once per full interval and pushes it onto the stack before its flight
 * starts. CountStep uses the tray unchecked, so it relies on CanMove having found one.
 */
#include "game/world/ArcadeIdleTriggers/TrayOutputTrigger.h"

#include "engine/util/Log.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"
#include "game/world/Player.h"

void TrayOutputTrigger::OnTriggerExit(Engine::Collider& other) {
	if (!other.CompareTag(Player::StackpackTag)) return;
	timer = 0.0f;
	stackpack = {};
	Engine::Log::Info(ExitLine);
}

bool TrayOutputTrigger::CanMove(Stackpack& stack) const {
	Tray* t = tray.Get();
	return t && stack.HasSpace() && !t->IsEmpty();
}

void TrayOutputTrigger::CountStep(Stackpack& stack, float stepTime) {
	if (!CountDown(timer, stepTime, timeBetween)) return;
	Tray& source = *tray.Get();
	Resource* item = source.PopItem();
	if (!item) return;
	// A stack that refuses the item sends it back to the tray, with no sound or flight.
	if (!stack.Push(*item)) {
		source.AddItem(*item);
		return;
	}
	ItemFlights::Play(ItemFlights::Sound::Pickup);
	ItemFlights::OntoStack(*item, stack, true, true, ItemFlights::Sound::None);
}
