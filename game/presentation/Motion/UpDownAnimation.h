#pragma once
// A curve-driven bob between where the object stands when created and a point `valuePositionY`
// along `axes`: each leg waits its delay, then moves along `curve` (clamped to 0..1) over
// `timeAnimation`. The first two legs wait a random 0..0.3 s, so a row of markers does not bob in
// step; later legs wait none, but every leg still takes at least a frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/util/Curve.h"
#include "game/presentation/Motion/Axes.h"

class UpDownAnimation : public Engine::Component {
public:
	static constexpr float MaxStartDelay = 0.3f; // seconds
	static constexpr float AtStartTolerance = 1e-5f;

	Engine::Vec3 _toThis;
	float timeAnimation = 0.5f;   // seconds per leg, > 0
	Engine::AnimationCurve curve; // leg progress 0..1 over 0..1
	float valuePositionY = 0.0f;  // metres along `axes`; its sign flips every leg
	Axes axes = Axes::y;
	float delay = 0.0f;    // seconds before the next leg
	Engine::Vec3 startPos; // the local position when created

	void AnimationAgain();

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Routine Leg(Engine::Vec3 goal, float wait, float seconds);
};
