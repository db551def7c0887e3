#pragma once
// The camera brain on the main camera: once per frame, after LateUpdate, it picks the live virtual
// camera with the highest priority (ties to the most recently activated) and gives the main camera
// its pose, blending over `defaultBlend` when the choice changes. Headless runs and tests cut.
// With no virtual camera the main camera keeps its own pose.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Runtime.h"

namespace Engine {

enum class BlendStyle { Cut, EaseInOut, Linear };

struct BlendDefinition {
	BlendStyle style = BlendStyle::EaseInOut;
	float time = 2.0f;  // seconds, scaled
};

class CameraBrain : public Component {
public:
	BlendDefinition defaultBlend;

	VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }
	bool IsBlending() const { return blendElapsed < blendTime; }
	float BlendProgress() const { return blendTime > 0 ? Clamp01(blendElapsed / blendTime) : 1.0f; }

	void Tick(float dt);  // called by the brain system in the LateUpdate phase

private:
	Handle<VirtualCamera> active;
	Vec3 fromPosition;
	Quat fromRotation;
	float fromFov = 60.0f;
	float blendElapsed = 0.0f, blendTime = 0.0f;
};

// Runs every brain after the components' LateUpdate.
class CameraBrainSystem : public RuntimeSystem {
public:
	void LateUpdate(float dt) override;
	uint64_t NextActivationStamp() { return ++stamp; }

private:
	uint64_t stamp = 0;
};

}  // namespace Engine
