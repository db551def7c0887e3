/*
 * Forwards each query and setting to the PhysicsSystem of whichever runtime is current at the
 * call, holding no state of its own. Layer masks are put together here from the system's name
 * lookups.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

PhysicsSystem& System() {
	return Runtime::Current().Get<PhysicsSystem>();
}

} // namespace

namespace Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                  QueryTriggers triggers) {
	return System().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                  QueryTriggers triggers) {
	return System().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> RaycastPast(const Transform& self, Vec3 origin, Vec3 direction, float maxDistance,
                                      uint32_t layerMask, QueryTriggers triggers) {
	// The same nearest-hit search as Raycast, with self handed on so that its colliders are passed
	// over.
	return System().Raycast(origin, direction, maxDistance, layerMask, triggers, &self);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                   QueryTriggers triggers) {
	return System().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) {
	return System().OverlapSphere(center, radius, layerMask, triggers);
}

Vec3 Gravity() {
	return System().gravity;
}

void SetGravity(Vec3 gravity) {
	// Bodies read this when they are next integrated, and only those that use gravity and are not
	// kinematic.
	System().gravity = gravity;
}

void SetLayerName(int layer, std::string name) {
	System().SetLayerName(layer, std::move(name));
}

} // namespace Physics

int LayerMask::NameToLayer(std::string_view name) {
	return System().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
	return System().LayerToName(layer);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
	// With the default names, "Default" (0) and "Water" (4) give 1 | 16 = 17. An unknown name
	// comes back as -1 and must be skipped, since shifting by a negative count is undefined. No
	// names give 0, which matches no layer.
	uint32_t mask = 0;
	for (std::string_view name : names)
		if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
	return mask;
}

} // namespace Engine
