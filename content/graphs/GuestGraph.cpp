#include "content/graphs/Graphs.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphLibrary.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/WalkVector3.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr float GuestSpeed = 4.0f;
// The need graphs a guest may be dealt, one state each, named as the graph ("sleep_short" is the
// practice lot's sleep). A need whose graph is not registered yet has no state, and the guest skips it.
constexpr const char* NeedGraphs[] = {"sleep", "sleep_short", "laundry", "toilet", "bath", "food"};
} // namespace

// Queue: walk to each point the queue sends. CheckIn: once the desk's check-in has run, start the
// first need (or, with none, the finishing graph).
GraphAsset BuildGuestGraph() {
	GraphBuilder b(GuestGraphName);
	StateRef queue = b.State("Queue"), checkIn = b.State("CheckIn");
	b.Action<Call>(queue, [](SceneObject&, Blackboard& bb) {
		if (!bb.Has("Speed")) bb.SetValue("Speed", GuestSpeed);
	});
	ListRef moveTo = b.OnEvent(queue, std::string(Customer::MoveToEvent), "QueuePoint");
	b.Action<WalkVector3>(moveTo, Var{"QueuePoint"}, Var{"Speed"});
	b.Transition(queue, checkIn, Condition::Event(std::string(Customer::ProcessingCompleteName)));
	b.Action<Engine::Graph::WaitUntil>(checkIn, [](SceneObject& o) {
		const Customer* guest = o.GetComponent<Customer>();
		return guest && guest->isProcessed;
	});
	b.Action<CallOf<Customer>>(checkIn, &Customer::FSMCompleted, "FSMCompleted");
	for (const char* need : NeedGraphs)
		if (GraphLibrary::Has(need))
			if (const GraphAsset* graph = GraphLibrary::Get(need)) b.Nested(need, *graph);
	b.Start(queue);
	return b.Build();
}

} // namespace Content
