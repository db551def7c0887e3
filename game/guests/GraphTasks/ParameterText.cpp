/*
 * Builds label text for task parameters, one overload per value type.
 */
#include "game/guests/GraphTasks/ParameterText.h"

namespace Engine::Graph::Tasks {

std::string ParameterText(const BBParameter<Handle<SceneObject>>& parameter) {
	// Tested before the handle is resolved, so a bound parameter needs no live object.
	if (parameter.IsBound()) return parameter.VariableName();
	const SceneObject* object = parameter.Value().Get();
	return object ? object->Name() : "None";
}

std::string ParameterText(const BBParameter<Vec3>& parameter) {
	return parameter.IsBound() ? parameter.VariableName() : ToString(parameter.Value());
}

} // namespace Engine::Graph::Tasks
