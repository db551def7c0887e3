#pragma once
// Writes a graph in C++ (one builder function per graph in content/graphs/), producing plain graph
// data for the runner. Build() checks the whole graph and names the graph and node of each mistake
// (duplicate state names, a missing start state, a transition to no state, a task parameter left
// unset, an invalid nested graph); a graph with mistakes logs them and builds an invalid asset.
//
//   GraphBuilder b("guest");
//   StateRef queue = b.State("Queue"), checkIn = b.State("CheckIn");
//   ListRef moveTo = b.OnEvent(queue, "MoveTo", "QueuePoint");   // store the position...
//   b.Action<WalkVector3>(moveTo, Var{"QueuePoint"}, Var{"Speed"});  // ...and walk to it
//   b.Transition(queue, checkIn, Condition::Event("ProcessingComplete"));
//   b.Action<CallOf<Customer>>(checkIn, &Customer::FSMCompleted);
//   b.Start(queue);
//   return b.Build();

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graph/ActionTask.h"
#include "engine/graph/Conditions.h"
#include "engine/graph/GraphAsset.h"

namespace Engine::Graph {

struct StateRef {
	int index = -1;
};

// An action list: a state's entry list, or one of its event reactions.
struct ListRef {
	ListRef() = default;
	ListRef(StateRef state) : state(state.index) {}
	int state = -1;
	int reaction = -1; // -1: the entry list
};

// When a transition fires. Checked at each graph tick in the order the transitions were added.
class Condition {
public:
	// An event of that name seen at this tick; with saveTo, its value is written to that variable.
	static Condition Event(std::string name);
	template <class T> static Condition Event(std::string name, std::string saveTo) {
		return Check<CheckEvent<T>>(std::move(name), Var{std::move(saveTo)});
	}
	// The state's entry list has ended (a nested state: its graph rests in a finished state with no
	// way out). Seen at the tick after the end.
	static Condition Finished();
	// A game test on the owner's object: (SceneObject&) or (SceneObject&, Blackboard&) → bool.
	template <class F> static Condition When(F test) { return Check<PolledCondition>(std::move(test)); }
	// Any condition task, made per owner from these constructor arguments.
	template <class TCondition, class... P> static Condition Check(P... params) {
		static_assert(std::derived_from<TCondition, ConditionTask>);
		Condition c;
		c.factory = [args = std::make_tuple(std::move(params)...)]() -> std::unique_ptr<ConditionTask> {
			return std::apply([](const auto&... a) { return std::make_unique<TCondition>(a...); }, args);
		};
		return c;
	}

private:
	friend class GraphBuilder;
	bool onFinished = false;
	ConditionFactory factory;
};

class GraphBuilder {
public:
	explicit GraphBuilder(std::string graphName);

	StateRef State(std::string name);
	// A state that runs another graph from its start while current; the copy shares its data.
	StateRef Nested(std::string name, const GraphAsset& graph);
	void Start(StateRef state);

	// Appends an action made per owner as T(params...) to the list.
	template <class T, class... P> void Action(ListRef list, P... params) {
		static_assert(std::derived_from<T, ActionTask>);
		AddAction(list, [args = std::make_tuple(std::move(params)...)]() -> std::unique_ptr<ActionTask> {
			return std::apply([](const auto&... a) { return std::make_unique<T>(a...); }, args);
		});
	}
	// Runs the list's actions together instead of one after another.
	void Parallel(ListRef list);

	// An action list that (re)starts from its first action at each tick that sees the event, after
	// writing the event's value to `saveTo` when given. It runs beside the entry list.
	ListRef OnEvent(StateRef state, std::string eventName, std::string saveTo = {});

	void Transition(StateRef from, StateRef to, Condition when);
	void Transition(StateRef from, std::string toName, Condition when); // resolved at Build

	GraphAsset Build();

private:
	struct PendingTransition {
		int from;
		int to;
		std::string toName;
		Condition when;
	};
	void AddAction(ListRef list, ActionFactory factory);
	Detail::ActionListData* FindList(ListRef list, const char* what);
	bool ValidState(StateRef state, const char* what);
	void Error(std::string text);
	void CheckList(const Detail::ActionListData& list, const std::string& where);
	std::string Where(int state) const;

	std::shared_ptr<Detail::GraphData> data;
	std::vector<PendingTransition> transitions;
	std::vector<std::string> errors;
};

} // namespace Engine::Graph
