#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
// Updates a snapshot (a handler may add or destroy others), then forgets the destroyed.
template <class T, class F> void UpdateAll(std::vector<Handle<T>>& list, F&& update) {
	const std::vector<Handle<T>> snapshot = list;
	for (const Handle<T>& h : snapshot)
		if (T* t = h.Get(); t && t->IsActiveAndEnabled()) update(*t);
	list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<T>& h) { return !h.IsAlive(); }),
	           list.end());
}
} // namespace

AnimationSystem::AnimationSystem() : rng(Runtime::Current().Options().seed, ParticleStream) {}

AnimationSystem& AnimationSystem::Current() {
	return Runtime::Current().Get<AnimationSystem>();
}

void AnimationSystem::Register(Animator& animator) {
	animators.push_back(Handle<Animator>(animator));
}

void AnimationSystem::Register(ParticleSystem& particles) {
	particleSystems.push_back(Handle<ParticleSystem>(particles));
}

void AnimationSystem::LateUpdate(float dt) {
	UpdateAll(animators, [dt](Animator& a) { a.Advance(dt); });
	UpdateAll(particleSystems, [dt](ParticleSystem& p) { p.Simulate(dt); });
}

} // namespace Engine
