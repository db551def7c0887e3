#pragma once
// Internal: one owner's running graph. It holds the task instances made from the asset (for the
// whole graph, nested graphs included, kept until the graph is switched), the current state of each
// graph level, the events waiting for the next tick and the commands waiting for a callback to
// return.
//
// Design note. Task callbacks may call back into the owner (end themselves, trigger a state, switch
// the graph, hide the object). To keep that orderly, everything the runner does counts as busy;
// commands arriving while busy are queued, and ended tasks are only marked. At safe points (after
// each OnExecute, OnUpdate and condition check) Settle() applies queued commands first, then
// advances the action lists whose task ended. Loops over a state re-check an epoch after each safe
// point and leave as soon as the state, the graph or the run changed underneath them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/ActionTask.h"
#include "engine/graph/ConditionTask.h"
#include "engine/graph/GraphAsset.h"
#include "engine/graph/GraphEvent.h"

namespace Engine::Graph {
class GraphOwner;
}

namespace Engine::Graph::Detail {

struct ListRun {
	std::vector<std::unique_ptr<ActionTask>> tasks;
	ListMode mode = ListMode::Sequence;
	int current = -1; // sequence: the running action
	bool active = false;
	bool finished = false; // ended since the state was entered
	bool success = true;
	bool starting = false; // parallel: still starting its actions
};

struct TransitionRun {
	const TransitionData* data = nullptr;
	std::unique_ptr<ConditionTask> condition; // null for "on finished"
};

struct GraphRun;

struct StateRun {
	const StateData* data = nullptr;
	ListRun entry;
	std::vector<ListRun> reactions; // parallel to data->reactions
	std::vector<TransitionRun> transitions;
	std::unique_ptr<GraphRun> nested;
};

struct GraphRun {
	std::shared_ptr<const GraphData> data;
	std::vector<StateRun> states;
	int current = -1;
	uint64_t epoch = 0; // bumped whenever this level leaves or enters a state
};

class GraphRunner {
public:
	explicit GraphRunner(GraphOwner& owner) : owner(owner) {}
	~GraphRunner();
	static GraphRunner& Of(GraphOwner& owner);

	// Runs the command now, or queues it when a callback of this owner is under way.
	void Command(std::function<void()> command);
	void Start();
	void Stop();
	void Pause();
	void Switch(const GraphAsset* next);
	void Trigger(const std::string& name);

	void Post(GraphEvent event);
	void Tick(float dt);
	void EndAction(ActionTask& task, bool success);
	const GraphEvent* FindEvent(std::string_view name) const; // at a tick only

	std::string CurrentStateName() const;
	bool IsRunning() const { return running && !paused; }
	bool IsPaused() const { return running && paused; }
	uint64_t Binding() const { return binding; }

private:
	struct Mark {
		uint64_t run;
		GraphRun* graph;
		uint64_t graphEpoch;
	};
	Mark MarkOf(GraphRun& g) const { return {runEpoch, &g, g.epoch}; }
	// The run epoch first: a switched graph's levels are freed and must not be read.
	bool Alive(const Mark& m) const { return m.run == runEpoch && m.graph->epoch == m.graphEpoch; }

	std::unique_ptr<GraphRun> BuildRun(const std::shared_ptr<const GraphData>& data);
	void BindTask(Task& task);

	void EnterGraph(GraphRun& g, int state);
	void ExitGraph(GraphRun& g);
	void ChangeState(GraphRun& g, int state);
	void StartList(ListRun& list, const Mark& m);
	void StartTask(ListRun& list, int index);
	void StopTask(ActionTask& task);
	void StopList(ListRun& list);
	void Finish(ListRun& list, bool success);

	// Called after every callback, so the usual case (nothing queued, nothing ended) stays inline.
	void Settle() {
		if (dirty || !deferred.empty()) SettleQueued();
	}
	void SettleQueued();
	void AdvanceGraph(GraphRun& g);
	void AdvanceList(ListRun& list);

	void TickGraph(GraphRun& g, float dt);
	void UpdateList(ListRun& list, float dt, const Mark& m);
	bool Check(ConditionTask& condition);
	bool StateFinished(const StateRun& s) const;
	bool GraphFinished(const GraphRun& g) const;
	void ForRunningTasks(GraphRun& g, const std::function<void(ActionTask&)>& f);
	std::string Describe() const;

	GraphOwner& owner;
	std::unique_ptr<GraphRun> root;
	std::vector<GraphEvent> pending; // sent since the last tick
	std::vector<GraphEvent> seen;    // the events of the tick under way
	std::vector<std::function<void()>> deferred;
	uint64_t runEpoch = 0; // bumped at start, stop, pause, resume and switch
	uint64_t binding = 1;  // bumped whenever task instances are remade or freed
	uint64_t tickCount = 0;
	int busy = 0;
	bool settling = false;
	bool dirty = false; // some task ended and its list has not advanced yet
	bool running = false;
	bool paused = false;
};

} // namespace Engine::Graph::Detail
