/*
 * Bobs through a chain of routines: a finished leg flips the offset's sign and calls
 * AnimationAgain, which picks the next goal and starts another leg. Disabling stops the chain, and
 * enabling resumes it from wherever the object then stands.
 */
#include "game/presentation/Motion/UpDownAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace Engine;

void UpDownAnimation::Awake() {
	startPos = GetTransform().LocalPosition();
	delay = Random::Range(0.0f, MaxStartDelay);
}

void UpDownAnimation::OnEnable() {
	AnimationAgain();
}

void UpDownAnimation::OnDisable() {
	StopAllRoutines();
}

void UpDownAnimation::AnimationAgain() {
	const Vec3 here = GetTransform().LocalPosition();
	_toThis = here + AxisVector(axes) * valuePositionY;
	// With an offset of 2, the leg from 0 goes to 2 and flips the sign; away from the start the
	// goal is startPos, and that leg flips it back to 2.
	const bool atStart = (here - startPos).SqrMagnitude() <= AtStartTolerance * AtStartTolerance;
	StartRoutine(Leg(atStart ? _toThis : startPos, delay, timeAnimation));
}

Routine UpDownAnimation::Leg(Vec3 goal, float wait, float seconds) {
	// Awaited even at zero, so back-to-back legs never run within one frame.
	co_await WaitForSeconds(wait);
	Transform& t = GetTransform();
	const Vec3 from = t.LocalPosition();
	float elapsed = 0;
	while (elapsed < seconds) {
		elapsed += Time::DeltaTime();
		t.SetLocalPosition(from + (goal - from) * Clamp01(curve.Evaluate(elapsed / seconds)));
		co_await NextFrame();
	}
	valuePositionY = -valuePositionY;
	AnimationAgain();
	// Cleared only after the next leg has taken its copy of the delay, which is why the second leg
	// still waits.
	delay = 0;
}
