#pragma once
// A pile of blocks that falls when a hole (a shape tagged "Hole") reaches it. The blocks are the
// direct children of blockParent, sorted bottom row first, then by X, then by Z.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class HoleChecker : public Engine::Component {
public:
	Engine::Handle<Engine::Transform> blockParent;
	std::vector<Engine::Handle<Engine::Transform>> blocks;

	// Rebuilds and sorts `blocks` from blockParent's children.
	void OnValidate() override;

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
};
