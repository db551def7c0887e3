#include "content/graphs/Graphs.h"
#include "content/graphs/StaffGraphs.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/GraphTasks/DOLookAtXZ.h"
#include "game/guests/GraphTasks/Walk.h"

namespace Content {

using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

// To the desk, face the queue and stay: standing in the desk's zone is the work, since the desk
// serves whoever tagged "Receptionist" stands there.
GraphAsset BuildReceptionistGraph() {
	GraphBuilder b(ReceptionistGraphName);
	StateRef work = b.State("Work");
	b.Action<Walk>(work, Var{StaffVars::DeskPoint}, Var{StaffVars::Speed});
	b.Action<DOLookAtXZ>(work, Var{StaffVars::QueuePoint});
	b.Start(work);
	return b.Build();
}

} // namespace Content
