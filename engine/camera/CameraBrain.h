#pragma once
// The camera brain on the main camera: once per frame, after LateUpdate, it picks the live virtual
// camera with the highest priority (ties to the most recently activated) and gives the main camera
// its pose, blending over `defaultBlend` when the choice changes. Headless runs and tests cut.
// With no virtual camera the main camera keeps its own pose.

#include "engine/camera/VirtualCamera.h"
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

enum class BlendStyle { Cut, EaseInOut, Linear };

struct BlendDefinition {
	BlendStyle style = BlendStyle::EaseInOut;
	float time = 2.0f; // seconds, scaled
};

class CameraBrain : public Component {
public:
	BlendDefinition defaultBlend;

	VirtualCamera* ActiveVirtualCamera() const { return active.Get(); }
	bool IsBlending() const { return blendElapsed < blendTime; }
	float BlendProgress() const { return blendTime > 0 ? Clamp01(blendElapsed / blendTime) : 1.0f; }

	void Tick(float dt); // called by the brain system in the LateUpdate phase

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	Handle<VirtualCamera> active;
	Vec3 fromPosition;
	Quat fromRotation;
	float fromFov = 60.0f;
	float blendElapsed = 0.0f, blendTime = 0.0f;
};

// Runs every brain after the components' LateUpdate. Brains and virtual cameras register while
// enabled, so the per-frame choice walks a short list rather than the whole scene.
class CameraBrainSystem : public RuntimeSystem {
public:
	void LateUpdate(float dt) override;
	uint64_t NextActivationStamp() { return ++stamp; }

	void Add(VirtualCamera& camera) { cameras.emplace_back(&camera); }
	void Remove(VirtualCamera& camera);
	void Add(CameraBrain& brain) { brains.emplace_back(&brain); }
	void Remove(CameraBrain& brain);
	// The enabled virtual cameras, in the order they were enabled.
	const std::vector<Handle<VirtualCamera>>& Cameras() const { return cameras; }

private:
	uint64_t stamp = 0;
	std::vector<Handle<VirtualCamera>> cameras;
	std::vector<Handle<CameraBrain>> brains;
};

} // namespace Engine
