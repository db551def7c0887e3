#pragma once
// A built graph: named states, each with an action list run on entry, action lists that restart on
// named events, and transitions; or a nested graph as a state. Plain immutable data, cheap to copy
// and shared by every owner that runs it: each owner makes its own task instances from it. An asset
// whose build found errors is invalid and refuses to run.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Graph {

class ActionTask;
class ConditionTask;
using ActionFactory = std::function<std::unique_ptr<ActionTask>()>;
using ConditionFactory = std::function<std::unique_ptr<ConditionTask>()>;

// Sequence: each action starts when the one before succeeds; a failure ends the list.
// Parallel: all start together; the list ends when all have, succeeding when all did.
enum class ListMode { Sequence, Parallel };

namespace Detail {
struct GraphData;
class GraphRunner;
struct ActionListData {
	std::vector<ActionFactory> actions;
	ListMode mode = ListMode::Sequence;
};
struct ReactionData {
	std::string eventName;
	std::string saveTo; // variable that receives the event's value; "" keeps none
	ActionListData list;
};
struct TransitionData {
	int target = -1;
	bool onFinished = false; // else `condition` is polled
	ConditionFactory condition;
};
struct StateData {
	std::string name;
	ActionListData entry;
	std::vector<ReactionData> reactions;
	std::vector<TransitionData> transitions;
	std::shared_ptr<const GraphData> nested; // null for a plain state
};
struct GraphData {
	std::string name;
	std::vector<StateData> states;
	int start = -1;
	bool valid = false;
};
} // namespace Detail

class GraphAsset {
public:
	GraphAsset() = default; // empty and invalid

	const std::string& Name() const;
	bool IsValid() const { return data && data->valid; }
	int StateCount() const { return data ? static_cast<int>(data->states.size()) : 0; }
	int FindState(std::string_view name) const; // -1 when absent

private:
	friend class GraphBuilder;
	friend class Detail::GraphRunner;
	std::shared_ptr<const Detail::GraphData> data;
};

} // namespace Engine::Graph
