#pragma once
// What action and condition tasks share: the graph owner they run on, its blackboard, the list of
// their parameters, and a once-only initialisation. A task instance belongs to one owner and lives
// as long as that owner keeps the graph, so what a task keeps between runs carries over.

#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/BBParameter.h"

namespace Engine {
class SceneObject;
}

namespace Engine::Graph {

class GraphOwner;
namespace Detail {
class GraphRunner;
}

struct ParameterRef {
	std::string_view name;
	BBParameterBase* parameter;
};

class Task {
public:
	virtual ~Task() = default;
	Task(const Task&) = delete;
	Task& operator=(const Task&) = delete;

	// The text shown for the node in logs; the class name unless a task says more.
	virtual std::string Info() const;
	// Every BBParameter the task reads, by name: the graph build refuses one left unset, and the
	// runner binds each to the owner's blackboard. A bound parameter missing here reads its default.
	virtual std::vector<ParameterRef> Parameters() { return {}; }

protected:
	Task() = default;

	// Once, before the first run on an owner; a non-empty text is the error that fails the run
	// (retried at the next run).
	virtual std::string OnInit() { return {}; }

	SceneObject& OwnerObject() const;
	GraphOwner& Owner() const { return *owner; }
	GraphOwner* OwnerOrNull() const { return owner; } // null until bound to an owner
	Blackboard& GetBlackboard() const;

private:
	friend class Detail::GraphRunner;
	// Looks up what the task works on before each run; non-empty: the error that fails the run.
	virtual std::string ResolveAgent() { return {}; }

	GraphOwner* owner = nullptr;
	bool initialised = false;
};

} // namespace Engine::Graph
