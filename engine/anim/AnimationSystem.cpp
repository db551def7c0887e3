#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
// Updates the ones listed when the pass starts (a handler may add or destroy others: the added
// wait for the next frame, the destroyed are skipped), then forgets the destroyed once one was met.
// Nothing leaves the list before the end, so the first `count` entries stay where they are while it
// runs; one destroyed after its turn is met, and forgotten, at the next pass.
template <class T, class F> void UpdateAll(std::vector<Handle<T>>& list, F&& update) {
	const size_t count = list.size();
	bool metDestroyed = false;
	for (size_t i = 0; i < count; ++i) {
		T* t = list[i].Get();
		if (!t)
			metDestroyed = true;
		else if (t->IsActiveAndEnabled())
			update(*t);
	}
	if (!metDestroyed) return;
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
