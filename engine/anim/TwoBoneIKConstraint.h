#pragma once
// An arm or leg reaching for a target under a Rig. Data only: the pose code reads `weight` (the
// game fades it to lower the arms when the hands are empty).

#include "engine/core/Component.h"

namespace Engine {

class TwoBoneIKConstraint : public Component {
public:
	float weight = 1.0f; // 0 (animated pose) .. 1 (at the target)
};

} // namespace Engine
