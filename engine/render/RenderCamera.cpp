/*
 * Converts a camera pose into view and projection matrices, and builds poses from a direction or a
 * target.
 */
#include "engine/render/RenderCamera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

glm::mat4 RenderCamera::ViewMatrix() const {
	const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
	const glm::mat3 toCamera = glm::transpose(axes);
	glm::mat4 view(toCamera);
	// Inverts the pose: transposing undoes the rotation, then the rotated position is subtracted.
	// An unrotated camera at z = -5 puts the world origin at z = 5, ahead of it.
	view[3] = glm::vec4(-(toCamera * position), 1.0f);
	return view;
}

glm::mat4 RenderCamera::ProjectionMatrix(float aspect) const {
	return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect > 0.0f ? aspect : 1.0f, nearClip, farClip);
}

glm::quat RenderCamera::LookRotation(glm::vec3 forward, glm::vec3 up) {
	// No direction to face, as when LookingAt gets equal points: identity avoids normalizing a
	// zero vector.
	if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
	const glm::vec3 f = glm::normalize(forward);
	glm::vec3 right = glm::cross(up, f);
	// Looking straight along `up` leaves right undefined; any perpendicular will do.
	if (glm::dot(right, right) < 1e-12f)
		right = glm::cross(std::abs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), f);
	right = glm::normalize(right);
	const glm::vec3 trueUp = glm::cross(f, right);
	return glm::quat_cast(glm::mat3(right, trueUp, f));
}

RenderCamera RenderCamera::LookingAt(glm::vec3 from, glm::vec3 target, float fieldOfView) {
	RenderCamera camera;
	camera.position = from;
	camera.rotation = LookRotation(target - from);
	camera.fieldOfView = fieldOfView;
	return camera;
}

} // namespace Engine
