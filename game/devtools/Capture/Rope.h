#pragma once
// A rope as a chain of small bodies (its particles), each with a radius entry (x, y, z; w unused)
// that sets the particle's size.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Rope : public Engine::Component {
public:
	std::vector<Engine::Handle<Engine::Transform>> particles;

	int ParticleCount() const { return static_cast<int>(particles.size()); }
	Engine::Vec4 Radius(int index) const;
	void SetRadius(int index, Engine::Vec4 radius); // ignored out of range

private:
	std::vector<Engine::Vec4> radii;
};
