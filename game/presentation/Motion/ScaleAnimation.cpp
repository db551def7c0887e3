/*
 * Runs a pulse as a routine, with onAnim keeping a second one from starting over it. Creation,
 * enabling and outside callers share the same entry point, and a looping pulse re-enters it at its
 * end. Disabling cuts the pulse short and restores the rest size.
 */
#include "game/presentation/Motion/ScaleAnimation.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace Engine;

void ScaleAnimation::Awake() {
	if (shouldSaveStartScale) startScale = GetTransform().LocalScale();
	if (startWhenCreated) StartScaleAnim();
}

void ScaleAnimation::OnEnable() {
	if (startWhenEnabled) StartScaleAnim();
}

void ScaleAnimation::OnDisable() {
	// A stopped routine never reaches its own ending, so the flag is cleared here; left set, it
	// would block later pulses.
	StopRoutine(_ref);
	onAnim = false;
	GetTransform().SetLocalScale(RestScale());
}

Vec3 ScaleAnimation::RestScale() const {
	return shouldSaveStartScale ? startScale : Vec3::One();
}

void ScaleAnimation::StartScaleAnim() {
	if (onAnim) return;
	_ref = StartRoutine(Pulse(GetTransform().LocalScale()));
}

Routine ScaleAnimation::Pulse(Vec3 initial) {
	Transform& t = GetTransform();
	onAnim = true;
	t.SetLocalScale(RestScale());
	// Always awaited, even at zero: a looping pulse with zero times then runs once a frame
	// instead of restarting within the same frame for ever.
	co_await WaitForSeconds(AnimDelay);
	// Read after the delay, so normally the rest size plus scaleValue: 1 and 0.2 give a peak of
	// 1.2.
	const Vec3 peak = t.LocalScale() + scaleValue;
	const std::pair<Vec3, Vec3> legs[] = {{initial, peak}, {peak, initial}};
	for (const auto& [from, to] : legs) {
		for (float elapsed = 0; elapsed < AnimTime;) {
			// The last step can overshoot AnimTime, so the curve may be read past 1; the rest size
			// set after both legs removes any leftover.
			elapsed += Time::DeltaTime();
			t.SetLocalScale(from + (to - from) * AnimCurve.Evaluate(elapsed / AnimTime));
			co_await NextFrame();
		}
	}
	// Must be cleared before the looping restart, which would otherwise return at once.
	onAnim = false;
	t.SetLocalScale(RestScale());
	if (looping) StartScaleAnim();
}
