#include <vector>

#include "content/graphs/Graphs.h"
#include "content/graphs/StaffGraphs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Cleaner.h"
#include "game/guests/GraphTasks/WaitRandom.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/RoomManager.h"
#include "game/guests/Toilet.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr float GiveUpSeconds = 20.0f; // a zone it cannot reach is left for the next round

// Rooms first (a dirty trailer holds its next guest back), then the worker's own list (the
// chairs), then the toilets.
CleanableObject* FindDirty(const Cleaner& cleaner) {
	std::vector<CleanableObject*> all;
	if (const RoomManager* rooms = FindFirstObjectOfType<RoomManager>()) all = rooms->GetAllCleanables();
	for (const auto& h : cleaner.cleanableObjects)
		if (CleanableObject* o = h.Get()) all.push_back(o);
	for (const Toilet* toilet : FindObjectsOfType<Toilet>())
		if (CleanableObject* o = toilet->cleanableObject.Get()) all.push_back(o);
	for (CleanableObject* o : all) {
		const CleanObjectTrigger* zone = o->cleanObjectTrigger.Get();
		if (!o->isCleaned && zone && zone->GetObject().ActiveInHierarchy()) return o;
	}
	return nullptr;
}

// The dirty object's zone as the walk's target; the variable removed when all is clean.
bool PickTarget(Cleaner& cleaner, Blackboard& bb) {
	CleanableObject* dirty = FindDirty(cleaner);
	if (!dirty) {
		bb.Remove(StaffVars::Target);
		return true;
	}
	bb.SetValue(StaffVars::Target, dirty->cleanObjectTrigger.Get()->GetObject().GetHandle());
	bb.SetValue("TargetObject", HandleOf(*dirty));
	return true;
}

bool HasTarget(SceneObject&, Blackboard& bb) {
	return bb.Has(StaffVars::Target);
}

// Done with it: the next round starts without a stale target.
void DropTarget(SceneObject&, Blackboard& bb) {
	bb.Remove(StaffVars::Target);
}

bool TargetClean(SceneObject&, Blackboard& bb) {
	const auto target = bb.GetValue<Handle<CleanableObject>>("TargetObject");
	const CleanableObject* o = target ? target->Get() : nullptr;
	return !o || o->isCleaned;
}
} // namespace

// Round after round: find the first dirty bed, rug, chair or toilet, walk into its zone and stand
// there until it is clean (the zone cleans for whoever tagged "Cleaner" stands in it); with
// nothing dirty, wait a moment and look again.
GraphAsset BuildCleanerGraph() {
	GraphBuilder b(CleanerGraphName);
	StateRef find = b.State("Find"), clean = b.State("Clean"), idle = b.State("Idle");
	b.Action<CallOf<Cleaner>>(find, &PickTarget, "GetDirtyObject");
	b.Transition(find, clean, Condition::When(&HasTarget));
	b.Transition(find, idle, Condition::Finished());
	b.Action<Walk>(clean, Var{StaffVars::Target}, Var{StaffVars::Speed});
	b.Action<Engine::Graph::WaitUntil>(clean, &TargetClean, GiveUpSeconds);
	b.Action<Call>(clean, &DropTarget, "Done");
	b.Transition(clean, find, Condition::Finished());
	b.Action<WaitRandom>(idle, 1.0f, 2.0f);
	b.Transition(idle, find, Condition::Finished());
	b.Start(find);
	return b.Build();
}

} // namespace Content
