#pragma once
// The map from a character's animated bones to the physical dummy bones of its ragdoll, which
// carry the rigid bodies. Data only: rig helpers ask it which body bone stands for a bone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

class RagdollBones : public Component {
public:
	struct Pair {
		Handle<Transform> animated;
		Handle<Transform> body;
	};
	std::vector<Pair> bones; // inspector

	// The live body bone paired with `animated`, or null.
	Transform* BodyBoneOf(const Transform& animated) const {
		for (const Pair& p : bones)
			if (p.animated.Get() == &animated) return p.body.Get();
		return nullptr;
	}
};

} // namespace Engine
