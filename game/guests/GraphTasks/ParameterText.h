#pragma once
// How a task parameter reads in a node's text ("Walk to SleepPoint"): a bound parameter shows its
// variable's name, a fixed one its value, so a log line names what the graph asked for even when
// the object behind it is gone.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/BBParameter.h"

namespace Engine::Graph::Tasks {

std::string ParameterText(const BBParameter<Handle<SceneObject>>& parameter); // object name or "None"
std::string ParameterText(const BBParameter<Vec3>& parameter);                // "(1.00, 0.00, 2.00)"

} // namespace Engine::Graph::Tasks
