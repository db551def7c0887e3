#pragma once
// Sits, every frame after all movement, at the average position of a few objects (a label between
// two guests); at the origin with none. Objects that are gone are left out, and when all are gone
// it stays where it is.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class PositionFollower : public Engine::Component {
public:
	std::vector<Engine::Handle<Engine::Transform>> transforms;

protected:
	void LateUpdate(float deltaTime) override;
};
