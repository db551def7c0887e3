#pragma once
// A CPU particle effect: simple records (position, velocity, colour, size, age) emitted from the
// object's position, moved on scaled time after every LateUpdate and drawn elsewhere as billboards.
//
// Life cycle. Play starts emitting: bursts at their cycle times, plus rateOverTime a second. A
// looping system emits until Stop; a non-looping one stops emitting by itself once main.duration
// has passed. With playOnAwake a system plays each time its object becomes active (instantiation,
// a pool hand-out, showing it); hiding it clears its particles and stops it without any stop
// action. After Stop, or the self-stop, the system finishes when its last particle dies and then
// runs stopAction: Callback sends "OnParticleSystemStopped" to the object (SendMessage), Disable
// hides the object, Destroy destroys it.
//
// IsPlaying is true from Play until Stop, or through a self-stop until the last particle dies;
// particles still dying after a Stop show in ParticleCount.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
public:
	using StopAction = ParticleSystemStopAction;
	using StopBehavior = ParticleSystemStopBehavior;
	static constexpr std::string_view StoppedMessage = "OnParticleSystemStopped";

	struct MainModule {
		float duration = 1.0f; // seconds of one emission cycle, > 0
		bool loop = true;
		float startLifetime = 1.0f; // seconds, > 0
		float startSpeed = 1.0f;    // units a second, in a random direction
		float startSize = 0.1f;     // units
		Color startColor = Color::White();
		float gravityModifier = 0.0f; // × 9.81 units/s² downwards
		int maxParticles = 1000;      // emission beyond it is dropped
	};
	struct Burst {
		float time = 0.0f; // seconds into the cycle, >= 0
		int count = 1;
	};
	struct EmissionModule {
		float rateOverTime = 10.0f; // particles a second, >= 0
		std::vector<Burst> bursts;
	};
	// Overrides for Emit; unset fields take the main module's start values.
	struct EmitParams {
		std::optional<Vec3> position; // world; default the object's position
		std::optional<Vec3> velocity;
		std::optional<Color> startColor;
		std::optional<float> startLifetime;
		std::optional<float> startSize;
	};
	struct Particle {
		Vec3 position;
		Vec3 velocity;
		Color color;
		float size = 0;
		float age = 0;      // seconds
		float lifetime = 0; // seconds
	};

	MainModule main;
	EmissionModule emission;
	bool playOnAwake = true;
	StopAction stopAction = StopAction::None;

	// withChildren: also every particle system below this object (active ones).
	void Play(bool withChildren = true);
	void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
	void Clear(bool withChildren = true); // removes the particles; emission goes on
	// Emits `count` particles now, whether or not the system plays.
	void Emit(int count);
	void Emit(const EmitParams& params, int count);

	bool IsPlaying() const { return phase == Phase::Playing || phase == Phase::Finishing; }
	bool IsEmitting() const { return phase == Phase::Playing; }
	int ParticleCount() const { return static_cast<int>(particles.size()); }
	const std::vector<Particle>& Particles() const { return particles; }
	float CycleTime() const { return cycleTime; } // seconds into the current emission cycle

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	friend class AnimationSystem;

	enum class Phase {
		Stopped,   // not emitting; particles left by Emit just die
		Playing,   // emitting
		Finishing, // self-stopped: still playing until the last particle dies
		Stopping,  // Stop was called: the stop action waits for the last particle
	};

	template <class F> void ForSelfAndChildren(bool withChildren, F&& f);
	void PlaySelf();
	void StopSelf(StopBehavior behavior);
	void Simulate(float dt); // called by the animation system
	void AgeParticles(float dt);
	void EmitForCycle(float dt);
	void EmitBursts(float from, float to, bool fromStart);
	void RunStopAction();
	void EmitOne(const EmitParams& params);

	std::vector<Particle> particles;
	Phase phase = Phase::Stopped;
	float cycleTime = 0.0f;
	float rateCarry = 0.0f;  // fractional particles owed to rateOverTime
	bool freshCycle = false; // the cycle has just begun: bursts at time 0 are still due
};

} // namespace Engine
