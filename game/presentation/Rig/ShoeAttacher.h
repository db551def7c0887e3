#pragma once
// Fixes an accessory (a shoe, a cap) to a bone: at its first frame it moves under `parent`, and a
// tenth of a second later takes its set place and turn there.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class ShoeAttacher : public Engine::Component {
public:
	static constexpr float SettleSeconds = 0.1f; // unscaled

	Engine::Vec3 offset;   // local position under the parent
	Engine::Vec3 rotation; // local Euler angles, degrees
	Engine::Handle<Engine::Transform> parent;

protected:
	void Start() override;
};
