/*
 * Lets a task end its current run, directly or through a stored completion that remembers which
 * run it belongs to.
 */
#include "engine/graph/ActionTask.h"

#include "engine/graph/GraphOwner.h"
#include "engine/graph/GraphRunner.h"

namespace Engine::Graph {

void ActionTask::EndAction(bool success) {
	if (GraphOwner* o = OwnerOrNull()) Detail::GraphRunner::Of(*o).EndAction(*this, success);
}

TaskCompletion ActionTask::Completion() const {
	GraphOwner* o = OwnerOrNull();
	if (!o) return {};
	return {HandleOf(*o), Detail::GraphRunner::Of(*o).Binding(), const_cast<ActionTask*>(this), run};
}

void TaskCompletion::operator()(bool success) const {
	GraphOwner* o = owner.Get();
	// The binding is compared first, so `task` is only dereferenced while the runner still has the
	// same binding.
	if (!o || Detail::GraphRunner::Of(*o).Binding() != binding || task->run != run) return;
	task->EndAction(success);
}

} // namespace Engine::Graph
