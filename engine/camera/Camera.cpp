/*
 * Maps points between the world and the screen, using the object's transform and the lens
 * settings. Cameras enter a registry on the runtime while enabled, and Main() searches it in
 * enabling order. WorldToScreenPoint goes through the two cached matrices, while the way back
 * builds a ray straight from field of view and aspect, so a change to the projection has to be
 * made in both paths.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace Engine {

namespace {
// The enabled cameras, so the many per-frame Main() calls never walk the scene.
struct CameraRegistry : RuntimeSystem {
	std::vector<Handle<Camera>> cameras;
};
} // namespace

Camera* Camera::Main() {
	CameraRegistry* registry = Runtime::Current().Find<CameraRegistry>();
	if (!registry) return nullptr;
	Camera* first = nullptr;
	for (const auto& h : registry->cameras) {
		Camera* c = h.Get();
		if (!c || !c->IsActiveAndEnabled()) continue;
		if (c->CompareTag(MainCameraTag)) return c;
		if (!first) first = c;
	}
	return first;
}

void Camera::OnEnable() {
	Runtime::Current().Get<CameraRegistry>().cameras.emplace_back(this);
}

void Camera::OnDisable() {
	Handle<Camera> self(this);
	std::erase_if(Runtime::Current().Get<CameraRegistry>().cameras,
	              [&](const auto& h) { return h == self || !h.IsAlive(); });
}

float Camera::Aspect() const {
	Runtime& rt = Runtime::Current();
	return rt.ScreenHeight() > 0
	           ? static_cast<float>(rt.ScreenWidth()) / static_cast<float>(rt.ScreenHeight())
	           : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
	const Transform& t = GetTransform();
	const uint64_t version = t.WorldVersion();
	// Unit scale keeps the object's own scale from stretching the view, so view-space z stays a
	// distance in world units.
	if (!view.known || view.worldVersion != version)
		view = {true, version, glm::inverse(TRS(t.Position(), t.Rotation(), Vec3::One()))};
	return view.matrix;
}

glm::mat4 Camera::ProjectionMatrix() const {
	const float aspect = Aspect();
	const Projection& p = projection;
	// Each input of the matrix must be compared here, or a change to it would leave a stale
	// projection; aspect covers screen resizes.
	if (!p.known || p.fieldOfView != fieldOfView || p.aspect != aspect || p.nearClip != nearClip ||
	    p.farClip != farClip)
		// Left-handed: camera space looks down +z, as the world's forward does.
		projection = {true,    fieldOfView,
		              aspect,  nearClip,
		              farClip, glm::perspectiveLH_NO(fieldOfView * Deg2Rad, aspect, nearClip, farClip)};
	return projection.matrix;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
	Runtime& rt = Runtime::Current();
	glm::vec4 view = ViewMatrix() * glm::vec4(world.x, world.y, world.z, 1.0f);
	glm::vec4 clip = ProjectionMatrix() * view;
	// A point level with the camera has w = 0, and the tiny substitute avoids the division by
	// zero. Behind the camera w is negative and x and y come out mirrored, so callers need the
	// sign of z.
	float w = clip.w != 0.0f ? clip.w : 1e-6f;
	float x = (clip.x / w * 0.5f + 0.5f) * static_cast<float>(rt.ScreenWidth());
	float y = (clip.y / w * 0.5f + 0.5f) * static_cast<float>(rt.ScreenHeight());
	return {x, y, view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
	Ray ray = ScreenPointToRay({screen.x, screen.y});
	// screen.z is depth along forward, not along the ray.
	float along = Dot(ray.direction, GetTransform().Forward());
	// The ray has unit length, so depth is divided by its share along forward: depth 8 with a
	// share of 0.8 lies 10 units along the ray.
	return ray.origin + ray.direction * (along != 0.0f ? screen.z / along : screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
	Runtime& rt = Runtime::Current();
	// Pixels become -1 to 1 across the screen: x = 600 of 800 gives 0.5. A screen without size
	// gives the centre.
	float nx = rt.ScreenWidth() > 0 ? screen.x / static_cast<float>(rt.ScreenWidth()) * 2.0f - 1.0f : 0.0f;
	float ny = rt.ScreenHeight() > 0 ? screen.y / static_cast<float>(rt.ScreenHeight()) * 2.0f - 1.0f : 0.0f;
	float tanHalf = std::tan(fieldOfView * Deg2Rad * 0.5f);
	Vec3 local{nx * tanHalf * Aspect(), ny * tanHalf, 1.0f};
	const Transform& t = GetTransform();
	return {t.Position(), (t.Rotation() * local).Normalized()};
}

} // namespace Engine
