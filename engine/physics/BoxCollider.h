#pragma once
// A box collider: walls, floors, barriers and most trigger zones.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
	BoxCollider() { ComparesInPlace(center, size, sizeof center + sizeof size); }

	Vec3 center;             // local metres
	Vec3 size = Vec3::One(); // local metres; negative axes count as positive

protected:
	ShapeInputs Inputs() const override;
	bool BuildShape(WorldShape& out) const override;
};

} // namespace Engine
