/*
 * Builds the janitor's graph as a loop around one state, Choose, which tests the Janitor component
 * and hands over to a work state that comes back when its actions end. Inside a work state, values
 * pass between actions through the blackboard: a pick step writes the target, the walk reads it,
 * and the last steps look the object up again through its handle. LayTowel and Mop share
 * StaffVars::Target, so each must write it before walking.
 */
#include "content/graphs/Graphs.h"
#include "content/graphs/StaffGraphs.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/GraphTasks/GetTowel.h"
#include "game/guests/GraphTasks/WaitRandom.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/GraphTasks/WalkVector3.h"
#include "game/guests/Staff/Janitor.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr const char* NeededVar = "NeededTowels";
constexpr const char* BathVar = "TowelBath";
constexpr const char* DirtVar = "DirtyObject";
constexpr const char* StartVar = "StartPosition";
constexpr float GiveUpSeconds = 20.0f;

// True only with empty hands and no bath to lay into: 3 needed and 1 carried gives false, 3 needed
// and 0 carried can give true.
bool NeedsTowels(Janitor& j) {
	return !j.GetBathNeedsTowel() && j.GetNeededTowelCount() > 0 && j.TowelCount() == 0;
}
bool CanLay(Janitor& j) {
	return j.GetBathNeedsTowel() != nullptr;
}
bool HasDirt(Janitor& j) {
	return j.GetDirtyObject() != nullptr;
}
// Wraps a Janitor test as a plain function of SceneObject, the form the transitions take; an
// object without a Janitor fails each test.
template <bool (*Test)(Janitor&)> bool OnJanitor(SceneObject& o) {
	Janitor* j = o.GetComponent<Janitor>();
	return j && Test(*j);
}

void CountNeeded(Janitor& j, Blackboard& bb) {
	bb.SetValue(NeededVar, j.GetNeededTowelCount());
}

// The bath to lay into and its towel zone as the walk's target.
bool PickBath(Janitor& j, Blackboard& bb) {
	Bath* bath = j.GetBathNeedsTowel();
	// CanLay stored nothing, so the bath is looked up afresh; with none, both variables keep their
	// old values.
	if (!bath) return false;
	bb.SetValue(BathVar, HandleOf(*bath));
	const Transform* zone = bath->interactionArea.Get();
	bb.SetValue(StaffVars::Target, zone ? zone->GetObject().GetHandle() : bath->GetObject().GetHandle());
	return true;
}

void Lay(Janitor& j, Blackboard& bb) {
	const auto bath = bb.GetValue<Handle<Bath>>(BathVar);
	// The handle is resolved after the walk, so a bath gone by then is skipped.
	if (Bath* b = bath ? bath->Get() : nullptr) j.SetTowel(*b);
}

bool PickDirt(Janitor& j, Blackboard& bb) {
	CleanableObject* dirty = j.GetDirtyObject();
	const CleanObjectTrigger* zone = dirty ? dirty->cleanObjectTrigger.Get() : nullptr;
	if (!zone) return false;
	bb.SetValue(DirtVar, HandleOf(*dirty));
	bb.SetValue(StaffVars::Target, zone->GetObject().GetHandle());
	return true;
}

bool DirtClean(SceneObject&, Blackboard& bb) {
	const auto dirt = bb.GetValue<Handle<CleanableObject>>(DirtVar);
	const CleanableObject* o = dirt ? dirt->Get() : nullptr;
	// A vanished object counts as clean, which keeps the wait from running on for nothing.
	return !o || o->isCleaned;
}

void RememberStart(Janitor& j, Blackboard& bb) {
	bb.SetValue(StartVar, j.StartPosition());
}
} // namespace

// Towels first: with baths lacking one and nothing carried, fetch as many as are missing from the
// depot, then lay them bath by bath. Then the baths' dirt, mop in hand. With nothing to do, back
// to where it started and wait a little. Every step goes back to the choice when it ends.
GraphAsset BuildJanitorGraph() {
	GraphBuilder b(JanitorGraphName);
	StateRef choose = b.State("Choose"), fetch = b.State("FetchTowels"), lay = b.State("LayTowel"),
	         mop = b.State("Mop"), idle = b.State("Idle");
	b.Action<CallOf<Janitor>>(choose, &RememberStart, "StartPosition");
	// Lay and fetch exclude each other through NeedsTowels, but HasDirt can hold alongside either,
	// so mop has to come after both.
	b.Transition(choose, lay, Condition::When(&OnJanitor<&CanLay>));
	b.Transition(choose, fetch, Condition::When(&OnJanitor<&NeedsTowels>));
	b.Transition(choose, mop, Condition::When(&OnJanitor<&HasDirt>));
	b.Transition(choose, idle, Condition::Finished());

	// The count is taken before the walk and read by GetTowel at the depot.
	b.Action<CallOf<Janitor>>(fetch, &CountNeeded, "GetNeededTowelCount");
	b.Action<WalkVector3>(fetch, Var{StaffVars::TowelDepot}, Var{StaffVars::Speed});
	b.Action<GetTowel<Janitor>>(fetch, Var{NeededVar});
	b.Transition(fetch, choose, Condition::Finished());

	b.Action<CallOf<Janitor>>(lay, &PickBath, "GetBathNeedsTowel");
	b.Action<Walk>(lay, Var{StaffVars::Target}, Var{StaffVars::Speed});
	b.Action<CallOf<Janitor>>(lay, &Lay, "SetTowel");
	b.Transition(lay, choose, Condition::Finished());

	b.Action<CallOf<Janitor>>(mop, &PickDirt, "GetDirtyObject");
	// The mop is out during the walk too, and is put away after the wait.
	b.Action<CallOf<Janitor>>(
	    mop, [](Janitor& j) { j.ToggleMop(true); }, "ToggleMop true");
	b.Action<Walk>(mop, Var{StaffVars::Target}, Var{StaffVars::Speed});
	b.Action<Engine::Graph::WaitUntil>(mop, &DirtClean, GiveUpSeconds);
	b.Action<CallOf<Janitor>>(
	    mop, [](Janitor& j) { j.ToggleMop(false); }, "ToggleMop false");
	b.Transition(mop, choose, Condition::Finished());

	b.Action<WalkVector3>(idle, Var{StartVar}, Var{StaffVars::Speed});
	b.Action<WaitRandom>(idle, 2.0f, 4.0f);
	b.Transition(idle, choose, Condition::Finished());
	b.Start(choose);
	return b.Build();
}

} // namespace Content
