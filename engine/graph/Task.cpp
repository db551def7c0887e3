/*
 * Derives a task's log name from its runtime type and reaches the object and blackboard through
 * the owner, which must be bound before either is asked for.
 */
#include "engine/graph/Task.h"

#include "engine/core/Object.h"
#include "engine/graph/GraphOwner.h"

namespace Engine::Graph {

std::string Task::Info() const {
	// "Engine.Graph.Wait" → "Wait"; template arguments keep their own dots.
	std::string name = DottedTypeName(typeid(*this));
	// The search for the last dot starts at the '<', so "A.B.Foo<C.D>" gives "Foo<C.D>".
	size_t end = name.find('<');
	size_t dot = name.rfind('.', end == std::string::npos ? std::string::npos : end);
	return dot == std::string::npos ? name : name.substr(dot + 1);
}

SceneObject& Task::OwnerObject() const {
	return owner->GetObject();
}

Blackboard& Task::GetBlackboard() const {
	return owner->blackboard;
}

} // namespace Engine::Graph
