/*
 * Starts a single turn per run from the point and duration read at that moment; Play then ends the
 * run.
 */
#include "game/guests/GraphTasks/DOLookAtXZ.h"

#include "game/framework/ExtensionMethods.h"
#include "game/guests/GraphTasks/ParameterText.h"

namespace Engine::Graph::Tasks {

std::string DOLookAtXZ::Info() const {
	return "DO Look At XZ " + ParameterText(vector);
}

void DOLookAtXZ::OnExecute() {
	Play(ExtensionMethods::DOLookAtXZ(OwnerObject().GetTransform(), vector.Value(), time.Value()));
}

} // namespace Engine::Graph::Tasks
