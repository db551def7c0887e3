#pragma once
// Moves a rail object steadily along its own up or down axis; how far it travels is the scene's.

#include "engine/core/Component.h"

enum class Dir { up = 0, down = 1 };

class Hangers : public Engine::Component {
public:
	float speed = 0.0f; // units per second
	Dir dir = Dir::up;

protected:
	void Update(float deltaTime) override;
};
