#pragma once
// A step of a graph state. The runner calls OnExecute when the step begins, OnUpdate once per graph
// tick while it runs (from the tick after it began), OnStop exactly once whenever a run ends (its
// own success or failure, the state being left, the graph stopped, switched, disabled or its owner
// destroyed) and OnPause when the graph pauses. A task ends itself with EndAction; a call for a run
// that is over (a late tween callback) is ignored. Commands given to the owner from inside these
// callbacks (TriggerState, SwitchGraph, StopBehaviour...) take effect when the callback returns.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/Task.h"

namespace Engine::Graph {

class ActionTask;

// Ends one particular run of a task from a stored callback: safe to call after the task was
// stopped, re-run, switched away or its owner destroyed (it then does nothing).
struct TaskCompletion {
	Handle<GraphOwner> owner;
	uint64_t binding = 0;
	ActionTask* task = nullptr;
	uint64_t run = 0;
	void operator()(bool success) const;
};

class ActionTask : public Task {
public:
	bool IsRunning() const { return status == Status::Running; }

protected:
	virtual void OnExecute() {}
	virtual void OnUpdate() {}
	virtual void OnStop() {}
	virtual void OnPause() {}

	void EndAction(bool success);
	// Scaled seconds of graph ticks since this run began (pauses excluded).
	float ElapsedTime() const { return static_cast<float>(elapsed); }
	// A callable for stored callbacks (tween completions) that ends this run only.
	TaskCompletion Completion() const;

private:
	friend class Detail::GraphRunner;
	friend struct TaskCompletion;
	enum class Status { Idle, Running, Ending };
	Status status = Status::Idle;
	bool result = false;
	bool executed = false; // OnExecute ran for this run, so OnStop is owed
	double elapsed = 0;
	uint64_t startTick = 0;
	uint64_t run = 0;
};

// A task working on a component of the owner's object (its agent). A missing agent fails the run
// at init with an error line. The agent must stay on the object while the graph runs.
template <class TAgent> class ActionTaskOf : public ActionTask {
protected:
	TAgent& Agent() const { return *agent; }

private:
	std::string ResolveAgent() override {
		agent = OwnerObject().template GetComponent<TAgent>();
		return agent ? std::string() : "the owner has no " + TypeNameOf<TAgent>();
	}
	TAgent* agent = nullptr;
};

} // namespace Engine::Graph
