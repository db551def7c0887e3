#pragma once
// Runs a graph on its object: guests, staff and police carry one. Enabled with startOnEnable, it
// starts the graph inside the enable (the start state's first tasks execute before OnEnable
// returns); disabling, hiding or destroying it stops the graph; it ticks in its own Update with
// scaled time. Events wait on the owner for the next tick, where the current states (nested graphs
// included) see them once; then they are dropped. An owner that is not running drops what it is sent.
// Commands given from inside a task's callback take effect when that callback returns.

#include <any>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/graph/Blackboard.h"
#include "engine/graph/GraphAsset.h"
#include "engine/graph/GraphEvent.h"

namespace Engine::Graph {

namespace Detail {
class GraphRunner;
}

class GraphOwner : public Component {
public:
	const GraphAsset* graph = nullptr; // inspector; shared data that must outlive the owner's use
	Blackboard blackboard;
	bool startOnEnable = true;

	GraphOwner();
	~GraphOwner() override;

	// Start: enters the start state; resumes a paused graph; does nothing when running. Refused
	// with a log line without a valid graph or on an owner that is not active and enabled.
	void StartBehaviour();
	void StopBehaviour();  // every running task gets OnStop; the next start begins afresh
	void PauseBehaviour(); // running tasks get OnPause and wait; StartBehaviour resumes them
	// Stops the current graph and starts `next` when the owner is active and enabled (null: none).
	void SwitchGraph(const GraphAsset* next);

	void SendEvent(std::string name);
	template <class T> void SendEvent(std::string name, T value, AnyHandle sender = {}) {
		if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>)
			Post({std::move(name), std::any(std::string(value)), sender});
		else
			Post({std::move(name), std::any(std::move(value)), sender});
	}

	// Leaves the current state at once (its tasks stopped) and enters the named one: a state of
	// this graph, else of the nested graph now running. An unknown name logs an error.
	void TriggerState(std::string name);

	std::string CurrentStateName() const; // of the top graph; "" when not running
	bool IsRunning() const;               // false while paused
	bool IsPaused() const;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void Update(float deltaTime) override;

private:
	friend class Detail::GraphRunner;
	friend struct TaskCompletion;
	void Post(GraphEvent event);
	std::unique_ptr<Detail::GraphRunner> runner;
};

} // namespace Engine::Graph
