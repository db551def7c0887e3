#pragma once
// The game's entry to physics queries and settings, forwarding to the current runtime's
// PhysicsSystem. Queries see active, enabled colliders on layers in the mask, as their transforms
// stand at the call; a ray starting inside a collider does not hit it.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
class Transform;

namespace Physics {

inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The nearest hit along direction (any length but zero), within maxDistance metres.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                  uint32_t layerMask = AllLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                  uint32_t layerMask = AllLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);
// The nearest hit on a collider that is not on `self` or below it: what a vehicle or body casting
// from inside its own shapes sees ahead.
std::optional<RaycastHit> RaycastPast(const Transform& self, Vec3 origin, Vec3 direction, float maxDistance,
                                      uint32_t layerMask = AllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                   uint32_t layerMask = AllLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide);
// Colliders touching the sphere, in creation order.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = AllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);

Vec3 Gravity(); // m/s², (0, -9.81, 0) unless set
void SetGravity(Vec3 gravity);
// Names a layer for LayerMask lookups (the scene settings' layers), 0..31.
void SetLayerName(int layer, std::string name);

} // namespace Physics

// A set of layers as a bit mask, with the name lookups scenes and game code use.
struct LayerMask {
	uint32_t value = 0;

	constexpr operator uint32_t() const { return value; }

	static int NameToLayer(std::string_view name);                          // -1 when unknown
	static std::string LayerToName(int layer);                              // "" when unnamed
	static uint32_t GetMask(std::initializer_list<std::string_view> names); // unknown names add nothing
};

} // namespace Engine
