#pragma once
// A virtual camera: a wished-for pose that the camera brain gives the main camera while this one has
// the highest priority among active ones (ties go to the most recently activated). Follow keeps a
// damped offset from its target (optionally held inside a box); look-at aims at its target; noise
// adds a shake scaled by amplitudeGain.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {

// Perlin-style shake; an amplitude of 0 is still.
struct CameraNoise {
	float amplitudeGain = 0.0f; // metres and degrees of shake at full gain
	float frequencyGain = 1.0f;
};

class VirtualCamera : public Component {
public:
	int priority = 10;
	Handle<Transform> follow;
	Handle<Transform> lookAt;
	Vec3 followOffset{0, 10, -8}; // world offset from the follow target
	// When set, the point followed is held inside this box (world metres, min ≤ max per axis), so a
	// site's edge stops the camera while the player walks on toward it.
	bool confineFollow = false;
	Vec3 followMin, followMax;
	float damping = 1.0f; // seconds to close most of the gap; 0 snaps
	float fieldOfView = 60.0f;
	bool hasNoise = false;
	CameraNoise noise;

	// The pose this camera wants this frame (after follow, look-at and noise).
	Vec3 DesiredPosition() const { return position; }
	Quat DesiredRotation() const { return rotation; }
	uint64_t ActivationStamp() const { return activation; }

	// Moves the wished pose; called by the brain once per frame with scaled time.
	void UpdatePose(float dt, bool snap);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	Vec3 position;
	Quat rotation;
	uint64_t activation = 0;
	float noiseTime = 0.0f;
	bool placed = false;
};

} // namespace Engine
