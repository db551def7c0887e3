/*
 * Ends the step on a pointer event from one of several triggers, with the hand as a hint.
 * Listeners go on at once, so a tap before the hand starts tapping also counts.
 */
#include "game/progression/TutorialSystem/TapSheets.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/progression/TutorialSystem/TutorialHand.h"

using namespace Engine;

void TapSheets::OnEnable() {
	if (TutorialHand* hand = tutorialHand.Get()) hand->GetObject().SetActive(true);
	// The step may end within this delay; the enabled check keeps a late call from restarting the
	// hand's loop.
	Tw::DelayedCall(HandDelaySeconds, [self = HandleOf(*this)] {
		if (TapSheets* step = self.Get(); step && step->IsActiveAndEnabled()) step->PointHand();
	});
	ForEachEntry([this](Event<Ui::PointerEventData&>& entry) {
		entry.AddListener(HandleOf(*this), &TapSheets::Complete);
	});
}

void TapSheets::PointHand() {
	TutorialHand* hand = tutorialHand.Get();
	SceneObject* sheets = bedSheets.Get();
	if (hand && sheets) hand->ClickAnimation3D(sheets->GetTransform().Position());
}

// Shared by adding and removing so both pick entries by the same rule; dead handles and triggers
// without entries are skipped.
void TapSheets::ForEachEntry(const std::function<void(Event<Ui::PointerEventData&>&)>& fn) {
	for (const Handle<Ui::EventTrigger>& h : eventTriggers)
		if (Ui::EventTrigger* trigger = h.Get(); trigger && !trigger->triggers.empty())
			fn(trigger->triggers.front().callback);
}

void TapSheets::Complete(Ui::PointerEventData&) {
	// Taken off every trigger, not just the one that fired, so a later tap elsewhere cannot
	// advance the tutorial again.
	ForEachEntry([this](Event<Ui::PointerEventData&>& entry) {
		entry.RemoveListener(HandleOf(*this), &TapSheets::Complete);
	});
	if (TutorialHand* hand = tutorialHand.Get()) hand->GetObject().SetActive(false);
	Next();
}
