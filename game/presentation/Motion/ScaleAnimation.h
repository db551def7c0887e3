#pragma once
// A curve-driven pulse: after `AnimDelay` the scale swells by `scaleValue` along `AnimCurve` over
// `AnimTime`, comes back along the same curve, and settles at the rest size (the size when
// created with shouldSaveStartScale, else 1); with `looping` it pulses again at once. A pulse
// asked for during a pulse is ignored. Every pulse takes at least a frame, even with zero times.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/util/Curve.h"

class ScaleAnimation : public Engine::Component {
public:
	Engine::AnimationCurve AnimCurve; // 0..1 over the leg; not clamped
	float AnimDelay = 0.0f;           // seconds, >= 0
	float AnimTime = 0.0f;            // seconds per leg, >= 0
	Engine::Vec3 scaleValue;          // added to the scale at the peak
	bool shouldSaveStartScale = false;
	bool looping = false;
	bool onAnim = false; // a pulse runs
	bool startWhenCreated = false;
	bool startWhenEnabled = false;
	Engine::Vec3 startScale;

	void StartScaleAnim();

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Routine Pulse(Engine::Vec3 initial);
	Engine::Vec3 RestScale() const;

	Engine::RoutineHandle _ref;
};
