#include "content/graphs/Graphs.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/GraphTasks/WalkVector3.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Toilet.h"
#include "game/guests/ToiletRoom.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr const char* RoomVar = "ToiletRoom"; // the room the guest queues at
constexpr const char* ToiletVar = "Toilet";   // the toilet it holds
constexpr const char* SeatVar = "ToiletSeat"; // where it walks to use it
constexpr float UseSeconds = 5.0f;

ToiletRoom* RoomOf(const Blackboard& bb) {
	auto h = bb.GetValue<Handle<ToiletRoom>>(RoomVar);
	return h ? h->Get() : nullptr;
}
Toilet* ToiletOf(const Blackboard& bb) {
	auto h = bb.GetValue<Handle<Toilet>>(ToiletVar);
	return h ? h->Get() : nullptr;
}
Line* LineOf(const Blackboard& bb) {
	ToiletRoom* room = RoomOf(bb);
	return room ? room->GetLine() : nullptr;
}

// Joins the nearest open toilet room's queue; with none the need is simply over.
void Join(Customer& guest, Blackboard& bb) {
	ToiletRoom* room = guest.GetClosestToiletRoom();
	bb.SetValue(RoomVar, room ? HandleOf(*room) : Handle<ToiletRoom>());
	bb.SetValue(ToiletVar, Handle<Toilet>());
	if (Line* line = room ? room->GetLine() : nullptr) line->AddCustomer(guest.GetObject());
}

// The head of the queue takes the first free toilet and leaves the queue, so the rest move up.
void Take(Customer& guest, Blackboard& bb) {
	ToiletRoom* room = RoomOf(bb);
	Toilet* toilet = room ? room->ReserveToilet(guest.GetObject()) : nullptr;
	if (Line* line = LineOf(bb)) line->RemoveCustomer(guest.GetObject());
	bb.SetValue(ToiletVar, toilet ? HandleOf(*toilet) : Handle<Toilet>());
	const Transform* seat = toilet ? toilet->toiletPosition.Get() : nullptr;
	bb.SetValue(SeatVar, seat ? seat->GetObject().GetHandle() : Handle<SceneObject>());
}

void Release(Customer& guest, Blackboard& bb) {
	if (Toilet* toilet = ToiletOf(bb)) {
		toilet->StopUsing();
		toilet->RemovePrisoner();
	}
	if (ToiletRoom* room = RoomOf(bb)) room->ReleaseToilet(guest.GetObject());
}
} // namespace

// Queue at the nearest toilet room, walking to each point the queue sends (and re-asking it when
// the queue changes); at the head with a toilet free, take it, sit 5 s, flush and leave. A guest
// with no room open, or whose walk to the seat fails, still ends the need.
GraphAsset BuildToiletGraph() {
	GraphBuilder b(ToiletGraphName);
	StateRef queue = b.State("ToiletQueue"), walk = b.State("ToSeat"), use = b.State("Use"),
	         done = b.State("Done");
	b.Action<CallOf<Customer>>(queue, &Join, "Join toilet line");
	ListRef moveTo = b.OnEvent(queue, std::string(Customer::MoveToEvent), "QueuePoint");
	b.Action<WalkVector3>(moveTo, Var{"QueuePoint"}, Var{"Speed"});
	ListRef changed = b.OnEvent(queue, "OnToiletLineChanged");
	b.Action<CallOf<Customer>>(
	    changed,
	    [](Customer& guest, Blackboard& bb) {
		    const Line* line = LineOf(bb);
		    const Transform* point = line ? line->GetNextLinePosition(guest.GetObject()) : nullptr;
		    if (point) bb.SetValue("QueuePoint", point->Position());
		    return point != nullptr;
	    },
	    "GetNextLinePosition");
	b.Action<WalkVector3>(changed, Var{"QueuePoint"}, Var{"Speed"});
	b.Transition(queue, done, Condition::When([](SceneObject&, Blackboard& bb) { return !LineOf(bb); }));
	// Polled every frame by every guest in the queue: the room is read from the blackboard once.
	b.Transition(queue, walk, Condition::When([](SceneObject& o, Blackboard& bb) {
		             ToiletRoom* room = RoomOf(bb);
		             const Line* line = room ? room->GetLine() : nullptr;
		             return line && line->IsFirstElementOfLine(o) && room->HasAvailableToilet();
	             }));
	b.Action<CallOf<Customer>>(walk, &Take, "ReserveToilet");
	b.Action<Walk>(walk, Var{SeatVar}, Var{"Speed"});
	b.Transition(walk, use, Condition::Finished());
	b.Action<CallOf<Customer>>(
	    use,
	    [](Customer& guest, Blackboard& bb) {
		    Toilet* toilet = ToiletOf(bb);
		    if (!toilet) return false;
		    toilet->AddPrisoner(guest.GetObject());
		    toilet->StartUsing();
		    return true;
	    },
	    "StartUsing");
	b.Action<Engine::Graph::Wait>(use, UseSeconds);
	b.Transition(use, done, Condition::Finished());
	b.Action<CallOf<Customer>>(done, &Release, "StopUsing");
	b.Action<CallOf<Customer>>(done, &Customer::FSMCompleted, "FSMCompleted");
	b.Start(queue);
	return b.Build();
}

} // namespace Content
