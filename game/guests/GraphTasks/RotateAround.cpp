/*
 * Turns the owner a little on each update, scaled by frame time so the pace does not depend on the
 * frame rate.
 */
#include "game/guests/GraphTasks/RotateAround.h"

#include "engine/core/Time.h"

namespace Engine::Graph::Tasks {

std::vector<ParameterRef> RotateAround::Parameters() {
	return {{"vector", &vector}, {"speed", &speed}, {"repeat", &repeat}};
}

void RotateAround::OnUpdate() {
	OwnerObject().GetTransform().RotateAround(vector.Value(), Vec3::Up(), speed.Value() * Time::DeltaTime());
}

} // namespace Engine::Graph::Tasks
