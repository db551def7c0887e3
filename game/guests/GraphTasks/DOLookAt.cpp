/*
 * Reads point and duration once per run, then leaves the ending to Play.
 */
#include "game/guests/GraphTasks/DOLookAt.h"

#include "engine/tween/TransformTweens.h"

namespace Engine::Graph::Tasks {

void DOLookAt::OnExecute() {
	Play(Tw::DOLookAt(OwnerObject().GetTransform(), vector.Value(), time.Value()));
}

} // namespace Engine::Graph::Tasks
