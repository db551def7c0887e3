/*
 * Collects states, action lists and transitions as plain data, then checks them and hands them
 * over in Build. Mistakes are queued by Error instead of stopping the build, and a single one
 * makes the asset invalid. Refs are plain indices, so they are range-checked before use.
 * Transitions wait in a list of their own until Build, when the states are all there and target
 * names can be resolved.
 */
#include "engine/graph/GraphBuilder.h"

#include <set>

#include "engine/util/Log.h"

namespace Engine::Graph {

Condition Condition::Event(std::string name) {
	return Check<CheckEvent<>>(std::move(name));
}

Condition Condition::Finished() {
	Condition c;
	c.onFinished = true;
	return c;
}

GraphBuilder::GraphBuilder(std::string graphName) : data(std::make_shared<Detail::GraphData>()) {
	data->name = std::move(graphName);
}

StateRef GraphBuilder::State(std::string name) {
	data->states.push_back({});
	data->states.back().name = std::move(name);
	return {static_cast<int>(data->states.size()) - 1};
}

// An invalid graph still yields a usable ref, so later calls on this state add no errors of their
// own; the one recorded here is enough to make the whole build invalid.
StateRef GraphBuilder::Nested(std::string name, const GraphAsset& graph) {
	StateRef ref = State(std::move(name));
	data->states[ref.index].nested = graph.data;
	if (!graph.IsValid()) Error(Where(ref.index) + ": nested graph '" + graph.Name() + "' is invalid");
	return ref;
}

void GraphBuilder::Start(StateRef state) {
	if (ValidState(state, "start state")) data->start = state.index;
}

void GraphBuilder::AddAction(ListRef list, ActionFactory factory) {
	if (auto* l = FindList(list, "action")) l->actions.push_back(std::move(factory));
}

void GraphBuilder::Parallel(ListRef list) {
	if (auto* l = FindList(list, "parallel list")) l->mode = ListMode::Parallel;
}

// A bad state gives back a default ref, so each action then added to it is reported as well. An
// empty event name is recorded as an error but still gets its list.
ListRef GraphBuilder::OnEvent(StateRef state, std::string eventName, std::string saveTo) {
	if (!ValidState(state, "event reaction")) return {};
	auto& reactions = data->states[state.index].reactions;
	if (eventName.empty()) Error(Where(state.index) + ": event reaction without an event name");
	reactions.push_back({std::move(eventName), std::move(saveTo), {}});
	ListRef ref(state);
	ref.reaction = static_cast<int>(reactions.size()) - 1;
	return ref;
}

// Only `from` is checked here; Build checks the range of `to`.
void GraphBuilder::Transition(StateRef from, StateRef to, Condition when) {
	if (!ValidState(from, "transition")) return;
	transitions.push_back({from.index, to.index, {}, std::move(when)});
}

void GraphBuilder::Transition(StateRef from, std::string toName, Condition when) {
	if (!ValidState(from, "transition")) return;
	transitions.push_back({from.index, -1, std::move(toName), std::move(when)});
}

GraphAsset GraphBuilder::Build() {
	std::set<std::string, std::less<>> names;
	for (const auto& s : data->states)
		if (!names.insert(s.name).second)
			Error("Graph '" + data->name + "': duplicate state name '" + s.name + "'");
	if (data->start < 0) Error("Graph '" + data->name + "': no start state");

	for (auto& t : transitions) {
		int target = t.to;
		if (!t.toName.empty()) {
			target = -1;
			for (size_t i = 0; i < data->states.size(); ++i)
				if (data->states[i].name == t.toName) target = static_cast<int>(i);
		}
		if (target < 0 || target >= static_cast<int>(data->states.size())) {
			Error(Where(t.from) + ": transition to " +
			      (t.toName.empty() ? "an unknown state" : "'" + t.toName + "'") + " has no target state");
			continue;
		}
		if (!t.when.onFinished && !t.when.factory) {
			Error(Where(t.from) + ": transition without a condition");
			continue;
		}
		// A throwaway task is made just to read its parameters, since the factory itself cannot
		// show whether one was left unset. Finished() has no factory and skips this.
		if (t.when.factory) {
			auto probe = t.when.factory();
			for (const ParameterRef& p : probe->Parameters())
				if (!p.parameter->IsSet())
					Error(Where(t.from) + ", transition to '" + data->states[target].name + "' (" +
					      probe->Info() + "): parameter '" + std::string(p.name) + "' is not set");
		}
		data->states[t.from].transitions.push_back({target, t.when.onFinished, std::move(t.when.factory)});
	}
	transitions.clear();

	for (size_t i = 0; i < data->states.size(); ++i) {
		const auto& s = data->states[i];
		CheckList(s.entry, Where(static_cast<int>(i)));
		for (const auto& r : s.reactions)
			CheckList(r.list, Where(static_cast<int>(i)) + ", on '" + r.eventName + "'");
	}

	for (const auto& e : errors)
		Log::Error(e);
	// Must be read before the clear: errors recorded by earlier builder calls count as well as
	// those found in Build.
	data->valid = errors.empty();
	errors.clear();
	GraphAsset asset;
	asset.data = std::move(data);
	data = std::make_shared<Detail::GraphData>(); // the builder is spent; a second Build gives an empty graph
	return asset;
}

// Makes each action once as a probe and drops it. Positions are reported from one, so index 0
// reads as "action 1".
void GraphBuilder::CheckList(const Detail::ActionListData& list, const std::string& where) {
	for (size_t a = 0; a < list.actions.size(); ++a) {
		auto probe = list.actions[a]();
		for (const ParameterRef& p : probe->Parameters())
			if (!p.parameter->IsSet())
				Error(where + ", action " + std::to_string(a + 1) + " (" + probe->Info() + "): parameter '" +
				      std::string(p.name) + "' is not set");
	}
}

// Turns a ref into its list: state 2 with reaction -1 is that state's entry list, state 2 with
// reaction 0 its first event reaction. The pointer holds only until a state or reaction is added,
// as either vector may reallocate, so callers use it at once.
Detail::ActionListData* GraphBuilder::FindList(ListRef list, const char* what) {
	if (!ValidState({list.state}, what)) return nullptr;
	auto& state = data->states[list.state];
	if (list.reaction < 0) return &state.entry;
	if (list.reaction >= static_cast<int>(state.reactions.size())) {
		Error(Where(list.state) + ": " + what + " for an unknown event reaction");
		return nullptr;
	}
	return &state.reactions[list.reaction].list;
}

bool GraphBuilder::ValidState(StateRef state, const char* what) {
	if (state.index >= 0 && state.index < static_cast<int>(data->states.size())) return true;
	Error("Graph '" + data->name + "': " + what + " on a state not made by this builder");
	return false;
}

void GraphBuilder::Error(std::string text) {
	errors.push_back(std::move(text));
}

// The index must already be known to be in range; it is not checked here.
std::string GraphBuilder::Where(int state) const {
	return "Graph '" + data->name + "', state '" + data->states[state].name + "'";
}

} // namespace Engine::Graph
