/*
 * Places a collider in the world and keeps it listed with the PhysicsSystem while enabled.
 * BuildWorldShape sets the transform first, because BuildShape reads it, and derives the bounds
 * last.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

Bounds Collider::WorldBounds() const {
	WorldShape shape;
	if (!BuildWorldShape(shape)) return {GetTransform().Position(), {}};
	return shape.bounds;
}

Rigidbody* Collider::AttachedRigidbody() const {
	// The walk starts at this object, so its own body wins over an ancestor's; a disabled body is
	// passed over and the search goes on upwards.
	for (const Transform* t = &GetTransform(); t; t = t->Parent())
		for (const auto& c : t->GetObject().Components())
			if (auto* body = Component::As<Rigidbody>(*c); body && body->IsAlive() && body->Enabled())
				return body;
	return nullptr;
}

bool Collider::BuildWorldShape(WorldShape& out) const {
	out = WorldShape{};
	if (!out.SetTransform(GetTransform().LocalToWorldMatrix()) || !BuildShape(out)) {
		out.degenerate = true;
		out.bounds = {out.origin, {}};
		return false;
	}
	out.FinishBounds();
	return true;
}

void Collider::OnEnable() {
	Runtime::Current().Get<PhysicsSystem>().AddCollider(*this);
}

void Collider::OnDisable() {
	// Find may give null, in which case there is no registry to leave.
	if (auto* system = Runtime::Current().Find<PhysicsSystem>()) system->RemoveCollider(*this);
}

void Collider::OnDestroy() {
	OnDisable();
}

} // namespace Engine
