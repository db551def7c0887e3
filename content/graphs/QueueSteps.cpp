#include "content/graphs/QueueSteps.h"

#include "engine/graph/Actions.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/WalkVector3.h"
#include "game/guests/LineSystem/Line.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr const char* QueuePointVar = "QueuePoint";

// Writes the guest's place in the queue; where it has none (not queued, or past the last point) it
// stays where it stands.
bool AskPoint(const QueueOf& queue, SceneObject& guest, Blackboard& bb) {
	const Line* line = queue(guest);
	const Transform* point = line ? line->GetNextLinePosition(guest) : nullptr;
	bb.SetValue(QueuePointVar, point ? point->Position() : guest.GetTransform().Position());
	return true;
}
} // namespace

void QueueSteps(GraphBuilder& b, StateRef state, std::string lineChanged, QueueOf queue) {
	b.Action<Call>(
	    state,
	    [queue](SceneObject& guest, Blackboard& bb) {
		    if (Line* line = queue(guest)) line->AddCustomer(guest);
		    return AskPoint(queue, guest, bb);
	    },
	    "AddCustomer");
	b.Action<WalkVector3>(state, Var{QueuePointVar}, Var{"Speed"});
	ListRef moveTo = b.OnEvent(state, std::string(Customer::MoveToEvent), QueuePointVar);
	b.Action<WalkVector3>(moveTo, Var{QueuePointVar}, Var{"Speed"});
	ListRef changed = b.OnEvent(state, std::move(lineChanged));
	b.Action<Call>(
	    changed, [queue](SceneObject& guest, Blackboard& bb) { return AskPoint(queue, guest, bb); },
	    "GetNextLinePosition");
	b.Action<WalkVector3>(changed, Var{QueuePointVar}, Var{"Speed"});
}

} // namespace Content
