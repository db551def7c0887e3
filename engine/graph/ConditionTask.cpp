/*
 * Looks an event up by name in the owner's runner; a condition without an owner sees none.
 */
#include "engine/graph/ConditionTask.h"

#include "engine/graph/GraphOwner.h"
#include "engine/graph/GraphRunner.h"

namespace Engine::Graph {

const GraphEvent* ConditionTask::FindEvent(std::string_view name) const {
	GraphOwner* o = OwnerOrNull();
	return o ? Detail::GraphRunner::Of(*o).FindEvent(name) : nullptr;
}

} // namespace Engine::Graph
