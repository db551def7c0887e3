#include "content/graphs/Graphs.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/Walk.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr const char* LaundryPointVar = "LaundryPoint";
} // namespace

// Out to the room's laundry spot, hold out the basket and wait there until the clean laundry has
// come back. A failed walk still hands the basket over where the guest stands.
GraphAsset BuildLaundryGraph() {
	GraphBuilder b(LaundryGraphName);
	StateRef walk = b.State("ToLaundryPoint"), wait = b.State("WaitForLaundry"), done = b.State("Done");
	b.Action<CallOf<Customer>>(
	    walk,
	    [](Customer& guest, Blackboard& bb) {
		    const Transform* point = guest.GetLaundryPoint();
		    bb.SetValue(LaundryPointVar, point ? point->GetObject().GetHandle() : Handle<SceneObject>());
	    },
	    "GetLaundryPoint");
	b.Action<Walk>(walk, Var{LaundryPointVar}, Var{"Speed"});
	b.Transition(walk, wait, Condition::Finished());
	b.Action<CallOf<Customer>>(wait, &Customer::CreateLaundryBasket, "CreateLaundryBasket");
	b.Action<Engine::Graph::WaitUntil>(wait, [](SceneObject& o) {
		const Customer* guest = o.GetComponent<Customer>();
		return !guest || !guest->isLaundryProcessing;
	});
	b.Transition(wait, done, Condition::Finished());
	b.Action<CallOf<Customer>>(done, &Customer::FSMCompleted, "FSMCompleted");
	b.Start(walk);
	return b.Build();
}

} // namespace Content
