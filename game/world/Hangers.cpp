/*
 * Shifts the object along its own up axis each frame: speed 2 over 0.5 s gives 1 unit.
 */
#include "game/world/Hangers.h"

#include "engine/core/Transform.h"

void Hangers::Update(float deltaTime) {
	Engine::Transform& t = GetTransform();
	if (dir == Dir::up)
		t.SetPosition(t.Position() + t.Up() * (speed * deltaTime));
	else if (dir == Dir::down)
		t.SetPosition(t.Position() - t.Up() * (speed * deltaTime));
}
