#pragma once
// The pose and lens the 3D renderer draws with, in the game's space (Y up, +z forward, +x right,
// left-handed). The view keeps that handedness and the projection is a left-handed perspective into
// GL clip space, so screen right is the camera's +x and no axis is mirrored. GL-free: projection
// queries work headless.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct RenderCamera {
	glm::vec3 position{0.0f};
	glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // identity looks along +z
	float fieldOfView = 60.0f;                  // vertical, degrees, (0, 180)
	float nearClip = 0.3f;                      // metres, > 0
	float farClip = 1000.0f;                    // metres, > nearClip

	glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
	glm::mat4 ViewMatrix() const;                   // world to camera space (x right, y up, z forward)
	glm::mat4 ProjectionMatrix(float aspect) const; // camera space to GL clip space; aspect = w / h
	glm::mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }

	// Turns +z to `forward` and +y as near `up` as possible (left-handed: right = up x forward).
	static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});
	// A camera at `from` looking at `target`.
	static RenderCamera LookingAt(glm::vec3 from, glm::vec3 target, float fieldOfView = 60.0f);
};

} // namespace Engine
