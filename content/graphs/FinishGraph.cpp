#include "content/graphs/Graphs.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/GraphTasks/WalkVector3.h"

namespace Content {

using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

// Out of the room, to the site exit beside the road, gone. Each leg moves on when it ends either
// way, so a guest with no finish point (no room was free) or a refused path still leaves the site.
// The exit counts as reached anywhere within ExitRadius: leavers arriving together push each other
// around one point and would otherwise circle it for minutes, none of them close enough to go.
GraphAsset BuildFinishGraph() {
	constexpr float ExitRadius = 2.0f; // metres
	GraphBuilder b(FinishGraphName);
	StateRef toFinish = b.State("ToFinishPoint"), toExit = b.State("ToExit"), gone = b.State("Gone");
	b.Action<Walk>(toFinish, Var{Customer::FinishPointVar}, Var{"Speed"});
	b.Transition(toFinish, toExit, Condition::Finished());
	b.Action<WalkVector3>(toExit, Var{Customer::ExitPointVar}, Var{"Speed"}, ExitRadius);
	b.Transition(toExit, gone, Condition::Finished());
	b.Action<CallOf<Customer>>(gone, &Customer::DestroyCustomer, "DestroyCustomer");
	b.Start(toFinish);
	return b.Build();
}

} // namespace Content
