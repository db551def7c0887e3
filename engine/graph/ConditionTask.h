#pragma once
// A test a transition polls at each graph tick while its state is current. Events sent to the owner
// since the previous tick are visible through FindEvent during that tick only.

#include <string_view>

#include "engine/graph/GraphEvent.h"
#include "engine/graph/Task.h"

namespace Engine::Graph {

class ConditionTask : public Task {
public:
	virtual bool OnCheck() { return false; }

protected:
	// The first event of that name seen at this tick, or null.
	const GraphEvent* FindEvent(std::string_view name) const;
};

} // namespace Engine::Graph
