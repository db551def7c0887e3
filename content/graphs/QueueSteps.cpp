/*
 * Fills a state with three action lists: one on entry, one for the guest's move event and one for
 * the queue's change event. Each ends in a walk to the shared "QueuePoint" blackboard value, so
 * that value has to be written before the walk reads it. The steps reach the queue only through
 * QueueCalls.
 */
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
bool AskPoint(const QueueCalls& calls, SceneObject& guest, Blackboard& bb) {
	const Transform* point = calls.point(guest);
	bb.SetValue(QueuePointVar, point ? point->Position() : guest.GetTransform().Position());
	return true;
}
} // namespace

QueueCalls CallsOnLine(std::function<Line*(SceneObject& guest)> queue) {
	// Both lambdas keep their own copy of the lookup and run it at each call, so a queue that is
	// not there is skipped.
	return {[queue](SceneObject& guest) {
		        if (Line* line = queue(guest)) line->AddCustomer(guest);
	        },
	        [queue](SceneObject& guest) -> Transform* {
		        const Line* line = queue(guest);
		        return line ? line->GetNextLinePosition(guest) : nullptr;
	        }};
}

void QueueSteps(GraphBuilder& b, StateRef state, std::string lineChanged, QueueCalls calls) {
	b.Action<Call>(
	    state,
	    [calls](SceneObject& guest, Blackboard& bb) {
		    // Join before asking, because the point depends on the guest's place in the queue.
		    calls.join(guest);
		    return AskPoint(calls, guest, bb);
	    },
	    "Join the queue");
	b.Action<WalkVector3>(state, Var{QueuePointVar}, Var{"Speed"});
	ListRef moveTo = b.OnEvent(state, std::string(Customer::MoveToEvent), QueuePointVar);
	b.Action<WalkVector3>(moveTo, Var{QueuePointVar}, Var{"Speed"});
	ListRef changed = b.OnEvent(state, std::move(lineChanged));
	b.Action<Call>(
	    changed, [calls](SceneObject& guest, Blackboard& bb) { return AskPoint(calls, guest, bb); },
	    "Ask the queue point");
	b.Action<WalkVector3>(changed, Var{QueuePointVar}, Var{"Speed"});
}

} // namespace Content
