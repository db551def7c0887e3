#pragma once
// The player's zone beside a grass patch: its badge grows while the player (or a cleaner) is near.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

class GrassPresetTrigger : public Engine::Component {
public:
	Engine::Handle<Engine::Transform> interactionCanvas;
	Engine::Vec3 interactionCanvasScale{1.25f, 1.25f, 1.25f};

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	static bool IsWalker(const Engine::Collider& other);
};
