#pragma once
// The plain records a Room is made of: one RoomPart per sleeping place, and the furnishing levels
// with the objects each shows.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// One guest's place in a room: its way-points. The guest's graph gets sleepStartPoint, sleepPoint,
// finishPoint and lookAtPoint; laundryPoint is read from the first place only.
struct RoomPart {
	Engine::Handle<Engine::Transform> idlePoint;
	Engine::Handle<Engine::Transform> sitPoint;
	Engine::Handle<Engine::Transform> sleepStartPoint;
	Engine::Handle<Engine::Transform> sleepPoint;
	Engine::Handle<Engine::Transform> searchIdlePoint;
	Engine::Handle<Engine::Transform> finishPoint;
	Engine::Handle<Engine::Transform> laundryPoint;
	Engine::Handle<Engine::Transform> lookAtPoint;
};

struct RoomLevelObject {
	Engine::Handle<Engine::SceneObject> activeObject;
	bool instant = false; // shown and hidden at once instead of by a scale tween
};

struct RoomLevel {
	std::vector<RoomLevelObject> roomLevelObjects;
};
