/*
 * Emits, moves and removes particles, and runs the stop action once a stopped effect is empty.
 * Play and Stop mostly just set the phase; Simulate, called by the animation system, acts on it by
 * ageing particles, emitting for the cycle and then checking for the end. Emit works in any phase
 * and shares the particle cap with timed emission.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
constexpr float Gravity = 9.81f; // units/s²
}

void ParticleSystem::Awake() {
	AnimationSystem::Current().Register(*this);
}

void ParticleSystem::OnEnable() {
	if (playOnAwake) PlaySelf();
}

// Hidden effects are gone, not paused: a pooled puff handed out again starts clean.
void ParticleSystem::OnDisable() {
	particles.clear();
	phase = Phase::Stopped;
}

template <class F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
	if (!withChildren) {
		f(*this);
		return;
	}
	for (ParticleSystem* p : GetObject().GetComponentsInChildren<ParticleSystem>())
		f(*p);
}

void ParticleSystem::Play(bool withChildren) {
	ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
	ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
	ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles.clear(); });
}

void ParticleSystem::PlaySelf() {
	// A system already playing keeps its cycle. One that is finishing or stopping starts a new
	// cycle with its old particles still in flight, and the stop action it was waiting for is not
	// run.
	if (phase == Phase::Playing) return;
	phase = Phase::Playing;
	cycleTime = 0.0f;
	rateCarry = 0.0f;
	freshCycle = true;
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
	if (behavior == StopBehavior::StopEmittingAndClear) particles.clear();
	// The stop action is left to the next Simulate, even when the particles were cleared just
	// above. An already stopped system stays as it is, so a second Stop does not run the action
	// again.
	if (phase == Phase::Playing || phase == Phase::Finishing) phase = Phase::Stopping;
}

void ParticleSystem::Emit(int count) {
	Emit(EmitParams{}, count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
	for (int i = 0; i < count; ++i)
		EmitOne(params);
}

void ParticleSystem::EmitOne(const EmitParams& params) {
	if (static_cast<int>(particles.size()) >= main.maxParticles) return;
	Particle p;
	p.position = params.position.value_or(GetTransform().Position());
	if (params.velocity) {
		p.velocity = *params.velocity;
	} else {
		// A draw is made only for a particle that is really added and has no given velocity, so
		// the cap and the overrides affect how far the shared generator advances.
		const glm::vec3 d = AnimationSystem::Current().Random().OnUnitSphere();
		p.velocity = Vec3(d.x, d.y, d.z) * main.startSpeed;
	}
	p.color = params.startColor.value_or(main.startColor);
	p.size = params.startSize.value_or(main.startSize);
	// A negative lifetime becomes 0, and such a particle goes at the next ageing.
	p.lifetime = std::max(params.startLifetime.value_or(main.startLifetime), 0.0f);
	particles.push_back(p);
}

// Aged before emitting, so a particle born this update is drawn at the emitter.
void ParticleSystem::Simulate(float dt) {
	AgeParticles(dt);
	if (phase == Phase::Playing) EmitForCycle(dt);
	// Checked after emission, so a system whose cycle ends with no particles left finishes in the
	// same update.
	if ((phase == Phase::Finishing || phase == Phase::Stopping) && particles.empty()) {
		// Set before the action runs, so a callback that calls Play is not overwritten.
		phase = Phase::Stopped;
		RunStopAction();
	}
}

void ParticleSystem::AgeParticles(float dt) {
	const Vec3 fall = Vec3::Down() * (Gravity * main.gravityModifier * dt);
	for (Particle& p : particles) {
		// Velocity changes before position: at gravityModifier 1 and a step of 0.1, a resting
		// particle gains 0.981 downwards and falls 0.0981 in that same step.
		p.age += dt;
		p.velocity += fall;
		p.position += p.velocity * dt;
	}
	particles.erase(std::remove_if(particles.begin(), particles.end(),
	                               [](const Particle& p) { return p.age >= p.lifetime; }),
	                particles.end());
}

void ParticleSystem::EmitBursts(float from, float to, bool fromStart) {
	// The window leaves out its start and takes in its end, so a burst on the border of two
	// updates goes once. Time 0 needs fromStart, and a burst at or past the duration is never
	// emitted.
	for (const Burst& b : emission.bursts)
		if ((b.time > from || (fromStart && b.time == from)) && b.time <= to && b.time < main.duration)
			Emit(b.count);
}

void ParticleSystem::EmitForCycle(float dt) {
	// The floor keeps the divisor of fmod below above zero.
	const float duration = std::max(main.duration, 0.001f);
	const float from = cycleTime;
	float to = from + dt;
	rateCarry += std::max(emission.rateOverTime, 0.0f) * dt;
	// The fraction is carried over: at rate 10 and steps of 0.0625 the carry goes 0.625, then
	// 1.25, which emits one and keeps 0.25.
	const int fromRate = static_cast<int>(rateCarry);
	rateCarry -= static_cast<float>(fromRate);
	Emit(fromRate);
	if (to < duration) {
		EmitBursts(from, to, freshCycle);
	} else if (main.loop) {
		EmitBursts(from, duration, freshCycle);
		// With duration 1, a cycle at 0.75 and a step of 0.5 wraps to 0.25: bursts after 0.75 are
		// sent, then those from 0 to 0.25. Whole cycles skipped by a longer step send no bursts,
		// while the rate above counts the full step.
		to = std::fmod(to - duration, duration);
		EmitBursts(0.0f, to, true);
	} else {
		EmitBursts(from, duration, freshCycle);
		to = duration;
		phase = Phase::Finishing;
	}
	freshCycle = false;
	cycleTime = to;
}

void ParticleSystem::RunStopAction() {
	switch (stopAction) {
	case StopAction::None:
		break;
	case StopAction::Callback:
		GetObject().SendMessage(StoppedMessage);
		break;
	case StopAction::Disable:
		GetObject().SetActive(false);
		break;
	case StopAction::Destroy:
		Destroy(GetObject());
		break;
	}
}

} // namespace Engine
