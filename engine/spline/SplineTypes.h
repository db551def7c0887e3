#pragma once
// The small value records of the spline layer: curve kinds, travel directions, control points and
// evaluated samples.

#include <glm/vec3.hpp>

namespace Engine::Spl {

enum class SplineType { CatmullRom = 0, Bezier = 1 };

// Which way a follower runs: Forward towards percent 1, Backward towards 0.
enum class Direction { Forward = 1, Backward = -1 };

// Which crossings fire a spline trigger.
enum class TriggerDirection { Forward = 0, Backward = 1, Both = 2 };

constexpr Direction Reversed(Direction dir) {
	return dir == Direction::Forward ? Direction::Backward : Direction::Forward;
}

// One control point. Catmull-Rom curves pass through every position and ignore the handles; Bezier
// segments run from a point along its tangentOut handle into the next point along that one's tangentIn.
// Handles are offsets from the position (a smooth Bezier point has tangentIn == -tangentOut).
struct SplinePoint {
	glm::vec3 position{0.0f};
	glm::vec3 tangentIn{0.0f};          // Bezier only
	glm::vec3 tangentOut{0.0f};         // Bezier only
	glm::vec3 normal{0.0f, 1.0f, 0.0f}; // the road's up here, blended between points; need not be unit
};

// The spline at one percent.
struct SplineSample {
	glm::vec3 position{0.0f};
	glm::vec3 forward{0.0f, 0.0f, 1.0f}; // unit tangent towards percent 1
	glm::vec3 up{0.0f, 1.0f, 0.0f};      // unit, perpendicular to forward
	double percent = 0.0;
};

} // namespace Engine::Spl
