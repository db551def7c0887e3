#pragma once
// The bin of a trashing zone: where thrown items land and the puff played there.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

class TrashArea : public Engine::Component {
public:
	Engine::Handle<Engine::Transform> dropPoint; // the bin opening; the area itself when absent
	Engine::Prefab trashParticle;                // may be empty

	Engine::Vec3 DropPosition() const;
};
