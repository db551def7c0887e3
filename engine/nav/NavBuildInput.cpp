#include "engine/nav/NavBuildInput.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace Engine::Nav {

std::array<glm::vec3, 8> NavBox::Corners() const {
	// Counter-clockwise rotation seen from +Y, the same sense as a yaw in the engine's transforms.
	const float radians = glm::radians(yawDegrees);
	const float c = std::cos(radians);
	const float s = std::sin(radians);
	const float local[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
	std::array<glm::vec3, 8> corners;
	for (int i = 0; i < 4; ++i) {
		const float x = local[i][0] * halfExtents.x;
		const float z = local[i][1] * halfExtents.z;
		const glm::vec3 offset{x * c + z * s, 0.0f, -x * s + z * c};
		corners[i] = center + offset - glm::vec3{0.0f, halfExtents.y, 0.0f};
		corners[i + 4] = center + offset + glm::vec3{0.0f, halfExtents.y, 0.0f};
	}
	return corners;
}

} // namespace Engine::Nav
