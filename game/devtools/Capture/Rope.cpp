/*
 * Keeps one radius entry per particle, created on the first write, so an index not yet stored
 * reads as a default Vec4.
 */
#include "game/devtools/Capture/Rope.h"

Engine::Vec4 Rope::Radius(int index) const {
	return index >= 0 && index < static_cast<int>(radii.size()) ? radii[static_cast<size_t>(index)]
	                                                            : Engine::Vec4{};
}

void Rope::SetRadius(int index, Engine::Vec4 radius) {
	if (index < 0 || index >= ParticleCount()) return;
	if (radii.size() < particles.size()) radii.resize(particles.size());
	radii[static_cast<size_t>(index)] = radius;
	// Scale is the diameter: a radius of 0.25 gives 0.5.
	if (Engine::Transform* t = particles[static_cast<size_t>(index)].Get())
		t->SetLocalScale(Engine::Vec3{radius.x, radius.y, radius.z} * 2.0f);
}
