#pragma once
// A box collider: walls, floors, barriers and most trigger zones.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
	Vec3 center;             // local metres
	Vec3 size = Vec3::One(); // local metres; negative axes count as positive

protected:
	ShapeInputs Inputs() const override;
	bool BuildShape(WorldShape& out) const override;
};

} // namespace Engine
