#pragma once
// A joint between this object's body and another: data only, kept for the rig helpers. Physics
// does not simulate it.

#include "engine/core/Component.h"

namespace Engine {

class Rigidbody;

class Joint : public Component {
public:
	Rigidbody* connectedBody = nullptr; // inspector; null connects to the world
};

} // namespace Engine
