#pragma once
// A layer of procedural adjustments over a character's animated pose (reaching for a carried
// stack, for instance). Data only: the pose code blends the rig in by `weight`.

#include "engine/core/Component.h"

namespace Engine {

class Rig : public Component {
public:
	float weight = 1.0f; // 0 (off) .. 1 (fully applied)
};

} // namespace Engine
