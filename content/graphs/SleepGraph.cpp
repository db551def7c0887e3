#include "content/graphs/SleepGraph.h"

#include "content/graphs/Graphs.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/DOMoveAndRotate.h"
#include "game/guests/GraphTasks/WaitRandom.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/Room.h"

namespace Content {

using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
void OnRoom(Customer& guest, void (Room::*call)()) {
	if (Room* room = guest.room.Get()) (room->*call)();
}
} // namespace

// To the bed's foot, behind the cover, onto the bed, sleep; then up and out to the look-at point;
// then the place is given back and the next need starts. The agent is off while the guest lies
// down, since it would otherwise pull the guest back onto the path. Each stage moves on when it
// ends either way, so a walk that fails (a point off the mesh, a refused path) still ends the need
// and frees the bed instead of holding it for good.
GraphAsset BuildSleepGraphWith(std::string name, float waitMin, float waitMax) {
	GraphBuilder b(std::move(name));
	StateRef sleep = b.State("Sleep"), rise = b.State("Rise"), done = b.State("Done");
	b.Action<Walk>(sleep, Var{Customer::SleepStartPointVar}, Var{"Speed"});
	b.Action<CallOf<Customer>>(
	    sleep, [](Customer& c) { OnRoom(c, &Room::OpenCensotPivot); }, "OpenCensotPivot");
	b.Action<CallOf<Customer>>(
	    sleep, [](Customer& c) { c.SetNavigationAgent(false); }, "SetNavigationAgent false");
	b.Action<DOMoveAndRotate>(sleep, Var{Customer::SleepPointVar});
	b.Action<WaitRandom>(sleep, waitMin, waitMax);
	b.Transition(sleep, rise, Condition::Finished());
	b.Action<CallOf<Customer>>(
	    rise, [](Customer& c) { OnRoom(c, &Room::CloseCensorPivot); }, "CloseCensorPivot");
	b.Action<CallOf<Customer>>(
	    rise, [](Customer& c) { c.SetNavigationAgent(true); }, "SetNavigationAgent true");
	b.Action<Walk>(rise, Var{Customer::LookAtPointVar}, Var{"Speed"});
	b.Transition(rise, done, Condition::Finished());
	b.Action<CallOf<Customer>>(done, &Customer::SleepCompleted, "SleepCompleted");
	b.Action<CallOf<Customer>>(done, &Customer::FSMCompleted, "FSMCompleted");
	b.Start(sleep);
	return b.Build();
}

GraphAsset BuildSleepGraph() {
	return BuildSleepGraphWith(SleepGraphName, 12.0f, 18.0f);
}

} // namespace Content
