/*
 * Runs a production cycle: StartMachine checks the trays, Process consumes the inputs, Animate
 * supplies the wait, and FinishCycle makes the outputs and schedules the next check.
 * `isMachineReady` stays false from Process until the delay after the outputs is over, so calls to
 * StartMachine in between do not start a second cycle. A subclass changes the wait by overriding
 * Animate, because Process appends FinishCycle to whatever sequence it returns.
 */
#include "game/world/MachineSystem/Machine.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/ExtensionMethods.h"

using namespace Engine;

void Machine::Start() {
	auto self = HandleOf(*this);
	for (auto* list : {&inputs, &outputs})
		for (auto& h : *list)
			if (Tray* tray = h.Get()) {
				tray->onTrayChanged.AddListener(self, &Machine::OnTrayChanged);
				tray->onTrayEmptied.AddListener(self, &Machine::StartMachine);
			}
}

void Machine::StartMachine() {
	HandleInputsAndOutputs();
	if (isMachineReady && CheckStartCondition()) Process();
}

// A tray that is gone fails the check just like an empty input or a full output. An empty list
// sets no condition, so a machine without inputs needs only room in its outputs.
bool Machine::CheckStartCondition() const {
	for (const auto& h : inputs)
		if (Tray* t = h.Get(); !t || !t->HasItem()) return false;
	for (const auto& h : outputs)
		if (Tray* t = h.Get(); !t || !t->HasCapacity()) return false;
	return true;
}

void Machine::Process() {
	// Cleared before the inputs are consumed, so a tray event raised by that finds the machine
	// busy.
	isMachineReady = false;
	OnAnimationStarted();
	Handle<Machine> self = HandleOf(*this);
	Animate()
	    .AppendCallback([self] {
		    if (Machine* m = self.Get()) m->FinishCycle();
	    })
	    .SetLink(Object());
}

void Machine::FinishCycle() {
	OnAnimationEnded();
	Handle<Machine> self = HandleOf(*this);
	Tw::DelayedCall(delayAfterProcess, [self] {
		if (Machine* m = self.Get()) {
			m->isMachineReady = true;
			// Checks again without waiting for a tray event, so trays that are still stocked keep
			// the machine going.
			m->StartMachine();
		}
	}).SetLink(Object());
}

Tw::Sequence Machine::Animate() {
	return Tw::NewSequence();
}

void Machine::OnAnimationStarted() {
	ConsumeInputs();
}

void Machine::OnAnimationEnded() {
	for (auto& h : outputs)
		if (Tray* out = h.Get(); out && out->HasCapacity())
			MakeOutput(*out, ExtensionMethods::Random(out->filters));
}

// Takes one item from each input and returns the kinds in input order. Inputs that yield nothing
// are left out, so a position in the result need not match the input's position.
std::vector<const ResourceSO*> Machine::ConsumeInputs() {
	std::vector<const ResourceSO*> kinds;
	for (auto& h : inputs) {
		Tray* in = h.Get();
		Resource* item = in ? in->PopItem() : nullptr;
		if (!item) continue;
		kinds.push_back(item->data);
		in->RebuildLayout();
		// The popped item lives on only for its shrinking flight into the machine and is destroyed
		// at the end of it.
		Handle<SceneObject> flying = item->Object().GetHandle();
		ExtensionMethods::JumpTo(item->GetTransform(), GetTransform(), FlightStrength, FlightSeconds)
		    .Join(Tw::DOScale(item->GetTransform(), 0.0f, FlightSeconds).SetEase(Tw::Ease::InQuad))
		    .AppendCallback([flying] { Destroy(flying); });
	}
	return kinds;
}

void Machine::MakeOutput(Tray& output, const ResourceSO* kind) {
	if (!kind || !kind->model3D.IsValid()) return;
	SceneObject* item = Instantiate(kind->model3D, GetTransform().Position(), Quat::Identity()).Get();
	auto* r = item ? item->GetComponent<Resource>() : nullptr;
	if (!r) return;
	r->ToggleCollision(false);
	Transform& t = item->GetTransform();
	t.SetParent(&output.LayoutTransform(), true);
	t.SetLocalScale(Vec3::Zero());
	auto* group = output.Layout();
	Vec3 offset = group ? group->GetNextOffset() : Vec3{};
	Handle<Tray> tray = HandleOf(output);
	Handle<Resource> made = HandleOf(*r);
	ExtensionMethods::JumpTo(t, output.GetTransform(), FlightStrength, FlightSeconds, offset)
	    .Join(Tw::DOScale(t, 1.0f, FlightSeconds).SetEase(Tw::Ease::InQuad))
	    .AppendCallback([tray, made] {
		    Resource* res = made.Get();
		    Tray* out = tray.Get();
		    if (!res) return;
		    // Nowhere to land (the tray went, or filled meanwhile): an orphan would take a slot.
		    if (!out) {
			    Destroy(res->Object());
			    return;
		    }
		    out->RebuildLayout();
		    // The item joins the tray's stock only on landing, so others can take the last place
		    // during the flight; a refused item is destroyed and the tray laid out again.
		    if (!out->AddItem(*res)) {
			    Destroy(res->Object());
			    out->RebuildLayout();
		    }
	    });
}
