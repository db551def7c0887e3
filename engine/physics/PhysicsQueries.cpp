// The query half of PhysicsSystem: ray casts, sphere overlaps and layer names. Queries place each
// candidate collider from its transform as it stands now (re-placing only those whose transform or
// parameters changed since they were last placed), so a callback that just moved something sees
// the move.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeRay.h"
#include "engine/util/Assert.h"

namespace Engine {

namespace {

bool Counts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) {
	if (c.isTrigger && triggers == QueryTriggers::Ignore) return false;
	const int layer = c.Object().Layer();
	return layer >= 0 && layer < 32 && (layerMask >> layer & 1u) != 0;
}

} // namespace

std::vector<RaycastHit> PhysicsSystem::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                  uint32_t layerMask, QueryTriggers triggers) {
	std::vector<RaycastHit> out;
	const float length = direction.Magnitude();
	// Written as a negation so that a NaN distance is refused along with negative ones, while
	// infinity passes. The length test keeps the division below from blowing up on a zero
	// direction.
	if (length < 1e-12f || !(maxDistance >= 0)) return out;
	direction /= length;
	const RayReach reach(origin, direction, maxDistance);
	for (size_t i = 0; i < colliders.size(); ++i) {
		Collider* c = colliders[i];
		if (!Counts(*c, layerMask, triggers)) continue;
		const WorldShape& shape = CurrentShape(i);
		if (shape.degenerate || !reach.MayTouch(shape.bounds) ||
		    !RayBounds(shape.bounds, origin, direction, maxDistance))
			continue;
		if (auto hit = RayShape(shape, origin, direction, maxDistance))
			out.push_back({origin + direction * hit->distance, hit->normal, hit->distance, c});
	}
	// Colliders were visited in creation order, and the stable sort keeps that order among hits at
	// equal distance.
	std::stable_sort(out.begin(), out.end(),
	                 [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
	return out;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers,
                                                 const Transform* past) {
	const float length = direction.Magnitude();
	if (length < 1e-12f || !(maxDistance >= 0)) return std::nullopt;
	direction /= length;
	const RayReach segment(origin, direction, maxDistance);
	std::optional<RaycastHit> best;
	const auto passed = [past](const Collider& c) { return past && c.GetTransform().IsChildOf(*past); };
	for (size_t i = 0; i < colliders.size(); ++i) {
		Collider* c = colliders[i];
		if (!Counts(*c, layerMask, triggers)) continue;
		// A caster's own shapes moved with it since they were last placed: they are passed over
		// without placing them again.
		const bool holds = ShapeHolds(i);
		if (!holds && passed(*c)) continue;
		const WorldShape& shape = holds ? shapes[i] : CurrentShape(i);
		// The ray shortens to the best hit so far, so colliders whose boxes lie beyond it are
		// dropped before the exact shape test.
		const float reach = best ? best->distance : maxDistance;
		// The ancestry test comes last here: a shape that still holds costs nothing to place, so
		// only colliders whose boxes the ray reaches need it.
		if (shape.degenerate || !segment.MayTouch(shape.bounds) ||
		    !RayBounds(shape.bounds, origin, direction, reach) || passed(*c))
			continue;
		auto hit = RayShape(shape, origin, direction, reach);
		// Strictly nearer, so at equal distance the collider created first stays the answer.
		if (hit && (!best || hit->distance < best->distance))
			best = RaycastHit{origin + direction * hit->distance, hit->normal, hit->distance, c};
	}
	return best;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                    QueryTriggers triggers) {
	std::vector<Collider*> out;
	WorldShape probe;
	probe.kind = ShapeKind::Sphere;
	probe.p0 = probe.p1 = center;
	// A negative radius is taken by its size.
	probe.radius = std::fabs(radius);
	// The loop compares these bounds with each collider's before the exact overlap test, so they
	// must be ready first.
	probe.FinishBounds();
	for (size_t i = 0; i < colliders.size(); ++i) {
		Collider* c = colliders[i];
		if (!Counts(*c, layerMask, triggers)) continue;
		const WorldShape& shape = CurrentShape(i);
		if (!shape.degenerate && shape.bounds.Intersects(probe.bounds) && solver.Overlap(probe, shape))
			out.push_back(c);
	}
	return out;
}

void PhysicsSystem::SetLayerName(int layer, std::string name) {
	CHECK_OR_RETURN(layer >= 0 && layer < LayerCount,
	                "Physics: layer " + std::to_string(layer) + " is out of range");
	layerNames[static_cast<size_t>(layer)] = std::move(name);
}

int PhysicsSystem::NameToLayer(std::string_view name) const {
	// Unnamed layers hold empty names, so without this an empty name would match the first of
	// them, layer 3 under the default names.
	if (name.empty()) return -1;
	// When two layers share a name, the lower number wins.
	for (int i = 0; i < LayerCount; ++i)
		if (layerNames[static_cast<size_t>(i)] == name) return i;
	return -1;
}

std::string PhysicsSystem::LayerToName(int layer) const {
	if (layer < 0 || layer >= LayerCount) return {};
	return layerNames[static_cast<size_t>(layer)];
}

} // namespace Engine
