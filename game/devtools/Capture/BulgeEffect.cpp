/*
 * A repeating call starts Bulge routines, each walking its own centre along the rope, so several
 * can run at once. They all write the rope's particle radii, and the last write wins where they
 * overlap.
 */
#include "game/devtools/Capture/BulgeEffect.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/util/Log.h"

void BulgeEffect::Start() {
	StopBulgeEffect();
}

void BulgeEffect::OnDestroy() {
	CancelInvoke();
	StopAllRoutines();
}

void BulgeEffect::Update(float) {
	if (!isCpi || !Engine::Input::GetKeyDown(Engine::Key::A)) return;
	if (!rope.Get()) {
		Engine::Log::Info("BulgeEffect: no rope to bulge");
		return;
	}
	const bool wasDripping = isDripping;
	isDripping = !isDripping;
	if (wasDripping)
		StopBulgeEffect();
	else
		CreateBulgeEffect(0.25f);
}

void BulgeEffect::StopBulgeEffect() {
	// The repeat and the running routines end first, so none can swell a particle again after the
	// reset.
	CancelInvoke();
	StopAllRoutines();
	Rope* r = rope.Get();
	if (!r) return;
	for (int i = 0; i < r->ParticleCount(); ++i)
		r->SetRadius(i, {defaultRadius, defaultRadius, defaultRadius, 0});
}

// The string must match the name registered in ENGINE_MESSAGES. The first bulge has no delay; the
// key then asks for one every 0.25 s.
void BulgeEffect::CreateBulgeEffect(float rate) {
	InvokeRepeating("BulgeEffects", 0, rate);
}

void BulgeEffect::BulgeEffects() {
	StartRoutine(Bulge());
}

void BulgeEffect::Swell(Rope& r, int particle, int centre) {
	const float t = std::fabs(static_cast<float>(particle - centre)) / bulgeScale;
	// With the default sizes, a curve value of 0 gives radius 2.2 and a value of 1 gives the plain
	// 1.
	const float radius = defaultRadius + (1 - curve.Evaluate(t)) * bumpRadius;
	r.SetRadius(particle, {radius, radius, radius, 0});
}

Engine::Routine BulgeEffect::Bulge() {
	const float b = bulgeScale;
	// The centre starts before the rope and runs past its end: with bulgeScale 1.2 and 10
	// particles, from −1 to 11.
	for (int i = static_cast<int>(-b);; ++i) {
		Rope* r = rope.Get();
		if (!r) co_return; // the rope went while the bulge ran
		const int n = r->ParticleCount();
		if (!(static_cast<float>(i) < static_cast<float>(n) + b)) break;
		for (int j = i; static_cast<float>(j) < static_cast<float>(i) + b; ++j)
			if (j >= 0 && j < n && std::fabs(static_cast<float>(j - i)) < b) Swell(*r, j, i);
		for (int j = i; static_cast<float>(j) > static_cast<float>(i) - b; --j)
			if (j >= 0 && j < n) Swell(*r, j, i);
		co_await Engine::WaitForSeconds(delay);
	}
	co_await Engine::WaitForSeconds(0.001f);
}
