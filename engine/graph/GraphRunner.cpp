/*
 * Runs one owner's graph by keeping live task instances in a tree of GraphRun levels and moving
 * each level through its states. Starting, switching and triggering end up in EnterGraph and
 * ExitGraph, which start and stop the action lists. Tick takes the posted events, then walks the
 * levels from the top down, testing transitions before it updates tasks. Settle can run queued
 * commands that stop or free what a caller is holding, so code that goes on after it first
 * compares its Mark with the epochs. A new loop that calls into tasks must keep to that order.
 */
#include "engine/graph/GraphRunner.h"

#include "engine/core/SceneObject.h"
#include "engine/graph/GraphOwner.h"
#include "engine/util/Log.h"

namespace Engine::Graph::Detail {

// Frees the task instances without calling OnStop; running tasks get that call only from Stop or a
// state exit.
GraphRunner::~GraphRunner() = default;

GraphRunner& GraphRunner::Of(GraphOwner& owner) {
	return *owner.runner;
}

// --- commands ---------------------------------------------------------------------------------

void GraphRunner::Command(std::function<void()> command) {
	if (busy > 0) {
		deferred.push_back(std::move(command));
		return;
	}
	++busy;
	command();
	--busy;
	Settle();
}

void GraphRunner::Start() {
	if (running) {
		if (paused) {
			// The tasks kept their Running status through the pause, so clearing the flag is
			// enough for the next tick to update them again.
			paused = false;
			++runEpoch;
		}
		return;
	}
	const GraphAsset* asset = owner.graph;
	if (!asset || !asset->IsValid()) {
		Log::Error("Graph owner '" + owner.GetObject().Name() + "': " +
		           (asset ? "graph '" + asset->Name() + "' is invalid and will not run"
		                  : std::string("no graph to start")));
		return;
	}
	if (!owner.IsAlive() || !owner.IsActiveAndEnabled()) {
		Log::Warning("Graph owner '" + owner.GetObject().Name() + "' is not active and enabled; graph '" +
		             asset->Name() + "' not started");
		return;
	}
	// Instances are reused when the graph data is the same, so initialised tasks skip OnInit on a
	// restart. Other data means a new tree, and the new binding number marks the old instances as
	// gone.
	if (!root || root->data != asset->data) {
		root = BuildRun(asset->data);
		++binding;
	}
	running = true;
	++runEpoch;
	EnterGraph(*root, root->data->start);
}

// The flags and the run epoch change before ExitGraph calls any OnStop, so those callbacks already
// see a stopped graph.
void GraphRunner::Stop() {
	if (!running) return;
	running = false;
	paused = false;
	++runEpoch;
	pending.clear();
	ExitGraph(*root);
}

void GraphRunner::Pause() {
	if (!running || paused) return;
	paused = true;
	++runEpoch;
	pending.clear();
	ForRunningTasks(*root, [](ActionTask& t) { t.OnPause(); });
}

void GraphRunner::Switch(const GraphAsset* next) {
	Stop();
	// Stop returns early when nothing runs, so the epoch is bumped here as well, before the levels
	// that a Mark may point to are freed.
	++runEpoch;
	// Dropping the tree makes Start build fresh instances even when `next` is the graph that was
	// just stopped.
	root.reset();
	++binding;
	owner.graph = next;
	if (next && owner.IsAlive() && owner.IsActiveAndEnabled()) Start();
}

void GraphRunner::Trigger(const std::string& name) {
	if (!running || paused) {
		Log::Warning("Graph owner '" + owner.GetObject().Name() + "' is not running; state '" + name +
		             "' not entered");
		return;
	}
	// Searches the top level first, then the nested graph of each current state, and the first
	// match wins. If both levels have a state "Idle", the outer one is entered and the nested
	// graph is left along with its state. Naming the current state leaves and re-enters it.
	for (GraphRun* g = root.get(); g && g->current >= 0; g = g->states[g->current].nested.get()) {
		const auto& states = g->data->states;
		for (size_t i = 0; i < states.size(); ++i)
			if (states[i].name == name) {
				ChangeState(*g, static_cast<int>(i));
				return;
			}
	}
	Log::Error(Describe() + ": no state named '" + name + "'");
}

void GraphRunner::Post(GraphEvent event) {
	// A graph that is not running would only see the event at some later, unrelated moment.
	if (!running || paused) return;
	pending.push_back(std::move(event));
}

void GraphRunner::EndAction(ActionTask& task, bool success) {
	// Only the first call in a run counts: afterwards the status is Ending or Idle, so a later
	// call cannot change the result.
	if (task.status != ActionTask::Status::Running) return;
	task.status = ActionTask::Status::Ending;
	task.result = success;
	dirty = true;
	// Outside a callback no safe point is coming, so the list is advanced right away.
	if (busy == 0) Settle();
}

// Returns the earliest event of that name. If "hit" was sent twice before the tick with values 1
// and 2, the caller gets 1. The pointer is good only until the tick clears `seen`.
const GraphEvent* GraphRunner::FindEvent(std::string_view name) const {
	for (const GraphEvent& e : seen)
		if (e.name == name) return &e;
	return nullptr;
}

std::string GraphRunner::CurrentStateName() const {
	if (!running || !root || root->current < 0) return {};
	return root->data->states[root->current].name;
}

// --- instances --------------------------------------------------------------------------------

std::unique_ptr<GraphRun> GraphRunner::BuildRun(const std::shared_ptr<const GraphData>& data) {
	auto run = std::make_unique<GraphRun>();
	run->data = data;
	auto makeList = [this](const ActionListData& d) {
		ListRun list;
		list.mode = d.mode;
		for (const auto& make : d.actions) {
			list.tasks.push_back(make());
			BindTask(*list.tasks.back());
		}
		return list;
	};
	for (const StateData& sd : data->states) {
		StateRun s;
		// Points into the shared data, which stays alive because the run holds a reference to it.
		s.data = &sd;
		s.entry = makeList(sd.entry);
		for (const auto& r : sd.reactions)
			s.reactions.push_back(makeList(r.list));
		for (const auto& t : sd.transitions) {
			TransitionRun tr{&t, t.condition ? t.condition() : nullptr};
			if (tr.condition) BindTask(*tr.condition);
			s.transitions.push_back(std::move(tr));
		}
		if (sd.nested) s.nested = BuildRun(sd.nested);
		run->states.push_back(std::move(s));
	}
	return run;
}

void GraphRunner::BindTask(Task& task) {
	task.owner = &owner;
	for (const ParameterRef& p : task.Parameters())
		p.parameter->SetBlackboard(&owner.blackboard);
}

// --- states and lists -------------------------------------------------------------------------

void GraphRunner::EnterGraph(GraphRun& g, int state) {
	g.current = state;
	++g.epoch;
	Mark m = MarkOf(g);
	StateRun& s = g.states[state];
	// The nested graph starts before this state's own entry list. One of its tasks may cause a
	// state change, and then the entry list must not start.
	if (s.nested) {
		EnterGraph(*s.nested, s.nested->data->start);
		if (!Alive(m)) return;
	}
	StartList(s.entry, m);
}

void GraphRunner::ExitGraph(GraphRun& g) {
	if (g.current < 0) return;
	StateRun& s = g.states[g.current];
	// Clearing the current state first makes a second exit do nothing. Together with the entry, a
	// change bumps the epoch twice, so a Mark taken at 5 meets 7 and is dead.
	g.current = -1;
	++g.epoch;
	StopList(s.entry);
	for (ListRun& r : s.reactions)
		StopList(r);
	if (s.nested) ExitGraph(*s.nested);
}

void GraphRunner::ChangeState(GraphRun& g, int state) {
	ExitGraph(g);
	EnterGraph(g, state);
}

void GraphRunner::StartList(ListRun& list, const Mark& m) {
	list.active = true;
	list.finished = false;
	list.success = true;
	list.current = -1;
	// A state without entry actions counts as finished at once, so its "on finished" transition
	// can fire at the next tick.
	if (list.tasks.empty()) {
		Finish(list, true);
		return;
	}
	if (list.mode == ListMode::Sequence) {
		list.current = 0;
		StartTask(list, 0);
		return;
	}
	// Holds AdvanceList back until every task has started. Without it, a first task that ends
	// inside OnExecute would leave none running, and the list would finish before the second
	// began.
	list.starting = true;
	for (size_t i = 0; i < list.tasks.size(); ++i) {
		StartTask(list, static_cast<int>(i));
		if (!Alive(m)) return;
	}
	list.starting = false;
	// Passes made while `starting` was set have already cleared the flag, so it is set again to
	// have the early endings collected.
	dirty = true;
	Settle();
}

void GraphRunner::StartTask(ListRun& list, int index) {
	ActionTask& t = *list.tasks[static_cast<size_t>(index)];
	++t.run;
	t.elapsed = 0;
	t.startTick = tickCount;
	t.result = false;
	t.executed = false;
	std::string error = t.ResolveAgent();
	if (error.empty() && !t.initialised) {
		error = t.OnInit();
		t.initialised = error.empty();
	}
	if (!error.empty()) {
		Log::Error(Describe() + ", task " + t.Info() + ": " + error);
		t.status = ActionTask::Status::Ending; // a failed run that owes no OnStop
		dirty = true;
		Settle();
		return;
	}
	// Set before OnExecute, because EndAction ignores a task that is not Running and a task may
	// end itself right there.
	t.status = ActionTask::Status::Running;
	t.executed = true;
	t.OnExecute();
	// May run a queued switch that frees the task and its list, so neither is touched after this
	// call.
	Settle();
}

void GraphRunner::StopTask(ActionTask& task) {
	if (task.status == ActionTask::Status::Idle) return;
	bool owed = task.executed;
	// The state is cleared before OnStop, so an EndAction from inside it is ignored and OnStop is
	// called once per executed run.
	task.status = ActionTask::Status::Idle;
	task.executed = false;
	if (owed) task.OnStop();
}

void GraphRunner::StopList(ListRun& list) {
	for (auto& t : list.tasks)
		StopTask(*t);
	list.active = false;
	list.starting = false;
	list.finished = false;
	list.current = -1;
}

void GraphRunner::Finish(ListRun& list, bool success) {
	list.active = false;
	list.finished = true;
	list.success = success;
	list.current = -1;
}

// --- settling ---------------------------------------------------------------------------------

void GraphRunner::SettleQueued() {
	// A Settle reached from inside the loop returns here; the outer loop picks up whatever it
	// left.
	if (settling) return;
	settling = true;
	++busy;
	for (;;) {
		if (!deferred.empty()) {
			// Moved out and erased before it runs, since the command may add to the queue and move
			// its storage.
			auto command = std::move(deferred.front());
			deferred.erase(deferred.begin());
			command();
		} else if (dirty) {
			// Cleared before the pass, so a task that ends during it asks for another one.
			dirty = false;
			if (running && root) AdvanceGraph(*root);
		} else {
			break;
		}
	}
	--busy;
	settling = false;
}

void GraphRunner::AdvanceGraph(GraphRun& g) {
	if (g.current < 0) return;
	StateRun& s = g.states[g.current];
	AdvanceList(s.entry);
	for (ListRun& r : s.reactions)
		AdvanceList(r);
	if (s.nested) AdvanceGraph(*s.nested);
}

void GraphRunner::AdvanceList(ListRun& list) {
	// Inside Settle commands wait in the queue, so the state cannot change under this loop.
	if (!list.active) return;
	if (list.mode == ListMode::Sequence) {
		// Runs through tasks that end immediately in one pass: if three tasks each end in
		// OnExecute, all three start and stop here. The first one still running stops the loop. A
		// failed task finishes the list, and the tasks after it are not started.
		while (list.active) {
			ActionTask& t = *list.tasks[static_cast<size_t>(list.current)];
			if (t.status != ActionTask::Status::Ending) return;
			bool ok = t.result;
			StopTask(t);
			if (!ok) return Finish(list, false);
			if (++list.current >= static_cast<int>(list.tasks.size())) return Finish(list, true);
			StartTask(list, list.current);
		}
		return;
	}
	if (list.starting) return;
	bool anyRunning = false;
	// One failure does not stop the others. Results true, false, true give a failed list, but only
	// after the last task has ended; each task gets its OnStop as soon as its ending is noticed.
	for (auto& t : list.tasks) {
		if (t->status == ActionTask::Status::Ending) {
			list.success = list.success && t->result;
			StopTask(*t);
		} else if (t->status == ActionTask::Status::Running) {
			anyRunning = true;
		}
	}
	if (!anyRunning) Finish(list, list.success);
}

// --- ticking ----------------------------------------------------------------------------------

void GraphRunner::Tick(float dt) {
	if (!running || paused) return;
	++busy;
	++tickCount;
	// Events sent during the tick land in `pending` and so wait for the next one.
	seen.swap(pending);
	pending.clear();
	TickGraph(*root, dt);
	seen.clear();
	--busy;
	Settle();
}

void GraphRunner::TickGraph(GraphRun& g, float dt) {
	if (g.current < 0) return;
	Mark m = MarkOf(g);
	StateRun& s = g.states[g.current];
	// Transitions are tried in order and the first that fires ends this level's tick, so neither
	// the nested graph nor the new state's tasks are updated. A command queued by a condition goes
	// first: if it changed the state, the transition is dropped.
	for (TransitionRun& t : s.transitions) {
		bool fire = false;
		if (t.data->onFinished) {
			fire = StateFinished(s);
		} else {
			fire = Check(*t.condition);
			Settle();
			if (!Alive(m)) return;
		}
		if (fire) return ChangeState(g, t.data->target);
	}
	// Reactions only answer events, and most ticks see none.
	for (size_t i = 0; !seen.empty() && i < s.reactions.size(); ++i) {
		const ReactionData& r = s.data->reactions[i];
		const GraphEvent* e = FindEvent(r.eventName);
		if (!e) continue;
		// Stored before the list starts, so its first task can already read the value.
		if (!r.saveTo.empty() && e->value.has_value()) owner.blackboard.SetAny(r.saveTo, e->value);
		// A repeated event restarts the reaction from its first task, even if it was still
		// running.
		StopList(s.reactions[i]);
		StartList(s.reactions[i], m);
		if (!Alive(m)) return;
	}
	if (s.nested) {
		TickGraph(*s.nested, dt);
		if (!Alive(m)) return;
	}
	UpdateList(s.entry, dt, m);
	// A task may have switched the graph, freeing `s`: check before every touch of it.
	for (size_t i = 0; Alive(m) && i < s.reactions.size(); ++i)
		UpdateList(s.reactions[i], dt, m);
}

void GraphRunner::UpdateList(ListRun& list, float dt, const Mark& m) {
	if (!list.active) return;
	for (size_t i = 0; i < list.tasks.size(); ++i) {
		if (list.mode == ListMode::Sequence && static_cast<int>(i) != list.current) continue;
		ActionTask& t = *list.tasks[i];
		// Tasks begun during this tick had their OnExecute; their first OnUpdate comes next tick.
		if (t.status != ActionTask::Status::Running || t.startTick == tickCount) continue;
		t.elapsed += dt;
		t.OnUpdate();
		Settle();
		// Alive comes first because a dead mark can mean `list` is freed. A sequence stops after
		// one update, since `current` may already have moved on.
		if (!Alive(m) || list.mode == ListMode::Sequence) return;
	}
}

// A condition that cannot be set up counts as not met, and its setup is tried again at the next
// check.
bool GraphRunner::Check(ConditionTask& condition) {
	std::string error = condition.ResolveAgent();
	if (error.empty() && !condition.initialised) {
		error = condition.OnInit();
		condition.initialised = error.empty();
	}
	if (!error.empty()) {
		Log::Error(Describe() + ", condition " + condition.Info() + ": " + error);
		return false;
	}
	return condition.OnCheck();
}

// Looks at whether the entry list ended, not whether it succeeded; running reactions do not hold
// the state back.
bool GraphRunner::StateFinished(const StateRun& s) const {
	return s.entry.finished && (!s.nested || GraphFinished(*s.nested));
}

// A graph is finished only in a state with no way out. With A leading to B and B having no
// transitions, it is unfinished in A even after A's actions have ended.
bool GraphRunner::GraphFinished(const GraphRun& g) const {
	if (g.current < 0) return false;
	const StateRun& s = g.states[g.current];
	return s.transitions.empty() && StateFinished(s);
}

void GraphRunner::ForRunningTasks(GraphRun& g, const std::function<void(ActionTask&)>& f) {
	if (g.current < 0) return;
	StateRun& s = g.states[g.current];
	for (auto& t : s.entry.tasks)
		if (t->status == ActionTask::Status::Running) f(*t);
	for (ListRun& r : s.reactions)
		for (auto& t : r.tasks)
			if (t->status == ActionTask::Status::Running) f(*t);
	if (s.nested) ForRunningTasks(*s.nested, f);
}

// Names the top graph and its state only, even when the failing task sits in a nested graph.
std::string GraphRunner::Describe() const {
	std::string text =
	    "Graph '" + (root ? root->data->name : std::string()) + "' on '" + owner.GetObject().Name() + "'";
	if (root && root->current >= 0) text += ", state '" + root->data->states[root->current].name + "'";
	return text;
}

} // namespace Engine::Graph::Detail
