#pragma once
// The camera that draws the world: a perspective view from its object's transform, looking along
// +z. Screen points are pixels from the bottom-left of the runtime's screen; a screen point's z is
// the distance along the camera's forward (negative behind it).

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera : public Component {
public:
	static constexpr std::string_view MainCameraTag = "MainCamera";

	float fieldOfView = 60.0f; // vertical, degrees
	float nearClip = 0.3f;     // metres, > 0
	float farClip = 1000.0f;
	Color backgroundColor{0.53f, 0.74f, 0.9f, 1.0f};

	// The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
	static Camera* Main();

	Vec3 WorldToScreenPoint(Vec3 world) const;
	Vec3 ScreenToWorldPoint(Vec3 screen) const; // screen.z = distance along forward
	Ray ScreenPointToRay(Vec2 screen) const;

	glm::mat4 ViewMatrix() const;       // world to camera (camera space keeps +z forward)
	glm::mat4 ProjectionMatrix() const; // camera space to clip space
	float Aspect() const;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	// The last matrices and what they were worked out from: every pointer, world-space hit test and
	// guide arrow projects through them, while the camera moves at most once a frame.
	struct View {
		bool known = false;
		uint64_t worldVersion = 0;
		glm::mat4 matrix{1.0f};
	};
	struct Projection {
		bool known = false;
		float fieldOfView = 0, aspect = 0, nearClip = 0, farClip = 0;
		glm::mat4 matrix{1.0f};
	};
	mutable View view;
	mutable Projection projection;
};

} // namespace Engine
