/*
 * Extends a given tween sequence with the wagon's two trips. AnimationStart drives to wagonTarget,
 * clears the counter, waits and lays out notes there; AnimationEnd drives to wagonSource and sends
 * those notes to the cash pile. cashCount and notes carry the payment between the callbacks, so
 * BringNotes has to run before DropNotes.
 */
#include "game/world/WagonTrigger.h"

#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/world/Cash.h"

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;

Tw::Sequence WagonTrigger::AnimationStart(Tw::Sequence seq) {
	LayoutGroup3D* layout = SellLayout();
	// Counted now, before TakeItems clears the layout: five children here mean five notes later.
	cashCount = layout ? layout->GetTransform().ChildCount() : 0;
	Handle<WagonTrigger> self = HandleOf(*this);
	AppendDrive(seq, wagonTarget);
	seq.AppendCallback([self] {
		if (WagonTrigger* w = self.Get()) w->TakeItems();
	});
	seq.AppendInterval(cooldown);
	seq.AppendCallback([self] {
		if (WagonTrigger* w = self.Get()) w->BringNotes();
	});
	return seq;
}

Tw::Sequence WagonTrigger::AnimationEnd(Tw::Sequence seq) {
	Handle<WagonTrigger> self = HandleOf(*this);
	AppendDrive(seq, wagonSource);
	seq.AppendCallback([self] {
		if (WagonTrigger* w = self.Get()) w->DropNotes();
	});
	return seq;
}

void WagonTrigger::AppendDrive(Tw::Sequence& seq, const Handle<Transform>& to) {
	SceneObject* w = wagon.Get();
	Transform* goal = to.Get();
	// A missing wagon or goal still costs DriveSeconds, so the callbacks that follow keep their
	// timing.
	if (w && goal)
		seq.Append(
		    Tw::DOMove(w->GetTransform(), goal->Position(), DriveSeconds).SetEase(Tw::Ease::InOutCubic));
	else
		seq.AppendInterval(DriveSeconds);
}

void WagonTrigger::TakeItems() {
	if (LayoutGroup3D* layout = SellLayout()) layout->Clear();
}

void WagonTrigger::BringNotes() {
	LayoutGroup3D* layout = SellLayout();
	if (!layout || !cashTemplate.IsValid()) return;
	const Vec3 at = wagonSource.Get() ? wagonSource->Position() : GetTransform().Position();
	for (int i = 0; i < cashCount; ++i)
		if (SceneObject* note =
		        Instantiate(cashTemplate, at, Quat::Identity(), &layout->GetTransform()).Get())
			notes.push_back(note->GetHandle());
	layout->RebuildLayout();
}

void WagonTrigger::DropNotes() {
	LayoutGroup3D* pile = cashLayout.Get();
	// The jumps finish after this method has returned, so their callbacks look the pile up again
	// through the handle.
	Handle<LayoutGroup3D> pileHandle = cashLayout;
	// Counts live notes only, so a destroyed one leaves no gap: the third live note takes offset 2
	// and starts after 0.2 s.
	int i = 0;
	for (const Handle<SceneObject>& h : notes) {
		SceneObject* note = h.Get();
		if (!note) continue;
		if (auto* cash = note->GetComponent<Cash>()) cash->ToggleCollision(true);
		// Without a pile the notes stay where they are rather than go with the counter's clearing.
		note->GetTransform().SetParent(pile ? &pile->GetTransform() : nullptr, true);
		if (pile)
			ExtensionMethods::JumpTo(note->GetTransform(), pile->GetTransform(), NoteJumpStrength,
			                         NoteJumpSeconds, pile->GetNextOffset(i))
			    .SetDelay(static_cast<float>(i) * NoteStagger)
			    .OnComplete([pileHandle] {
				    if (LayoutGroup3D* p = pileHandle.Get()) p->RebuildLayout();
			    });
		++i;
	}
	notes.clear();
	if (LayoutGroup3D* layout = SellLayout()) layout->Clear();
	cashCount = 0;
}
