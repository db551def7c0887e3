#include "content/graphs/Graphs.h"
#include "content/graphs/QueueSteps.h"
#include "engine/core/Runtime.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/Walk.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr const char* BathVar = "myBath";
constexpr const char* BathPointVar = "BathPoint";
constexpr float BathSeconds = 6.0f;
constexpr float RetrySeconds = 1.0f;
constexpr float BathMoney = 20.0f;

Bathroom* TheBathroom() {
	return FindFirstObjectOfType<Bathroom>();
}

Bath* HeldBath(const Blackboard& bb) {
	const auto bath = bb.GetValue<Handle<Bath>>(BathVar);
	return bath ? bath->Get() : nullptr;
}

// The bath and where the guest stands in it; false (and nothing written) when none is free.
bool Reserve(SceneObject& guest, Blackboard& bb) {
	Bathroom* bathroom = TheBathroom();
	Bath* bath = bathroom ? bathroom->ReserveBath(guest) : nullptr;
	if (!bath) return true;
	bb.SetValue(BathVar, HandleOf(*bath));
	const Transform* spot = bath->bathPosition.Get();
	bb.SetValue(BathPointVar, spot ? spot->GetObject().GetHandle() : bath->GetObject().GetHandle());
	return true;
}

void OnBath(Blackboard& bb, void (Bath::*call)()) {
	if (Bath* bath = HeldBath(bb)) (bath->*call)();
}
} // namespace

// Queue at the bathhouse until the queue serves the guest ("BathReady": a bath is free with a
// towel), take that bath (or try again each second should another guest have been quicker), walk
// in, bathe 6 s, pay 20 in notes and give the bath back. The bath is given back on every way out,
// so a walk that fails never holds it.
GraphAsset BuildBathGraph() {
	GraphBuilder b(BathGraphName);
	StateRef queue = b.State("BathQueue"), reserve = b.State("ReserveBath"), bathe = b.State("Bathe"),
	         done = b.State("BathDone");
	QueueSteps(b, queue, "OnBathLineChanged", CallsOnLine([](SceneObject&) {
		           Bathroom* bathroom = TheBathroom();
		           return bathroom ? bathroom->GetLine() : nullptr;
	           }));
	b.Transition(queue, reserve, Condition::Event("BathReady"));

	b.Action<Call>(reserve, &Reserve, "ReserveBath");
	b.Action<Wait>(reserve, RetrySeconds);
	b.Transition(reserve, bathe,
	             Condition::When([](SceneObject&, Blackboard& bb) { return HeldBath(bb) != nullptr; }));
	b.Transition(reserve, reserve, Condition::Finished());

	b.Action<Walk>(bathe, Var{BathPointVar}, Var{"Speed"});
	b.Action<Call>(
	    bathe, [](SceneObject&, Blackboard& bb) { OnBath(bb, &Bath::StartBathing); }, "StartBathing");
	b.Action<Wait>(bathe, BathSeconds);
	b.Action<Call>(
	    bathe,
	    [](SceneObject&, Blackboard& bb) {
		    OnBath(bb, &Bath::StopBathing);
		    if (Bathroom* bathroom = TheBathroom()) bathroom->SpawnMoney(BathMoney);
		    OnBath(bb, &Bath::RemovePrisoner);
	    },
	    "StopBathing, SpawnMoney, RemovePrisoner");
	b.Transition(bathe, done, Condition::Finished());

	b.Action<Call>(
	    done,
	    [](SceneObject& guest, Blackboard& bb) {
		    if (Bathroom* bathroom = TheBathroom()) bathroom->ReleaseBath(guest);
		    bb.Remove(BathVar);
	    },
	    "ReleaseBath");
	b.Action<CallOf<Customer>>(done, &Customer::FSMCompleted, "FSMCompleted");
	b.Start(queue);
	return b.Build();
}

} // namespace Content
