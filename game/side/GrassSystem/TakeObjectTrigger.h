#pragma once
// The mower's stand: the player stepping on it takes the mower into hand, or, holding it, puts it
// back down on the stand's point.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

class TakeObjectTrigger : public Engine::Component {
public:
	Engine::Handle<Engine::SceneObject> obj; // the mower this stand hands out
	Engine::Handle<Engine::Transform> point; // where a returned mower is put down

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
};
