/*
 * Resolves the bin's world position afresh on each call, without caching it.
 */
#include "game/world/TrashArea.h"

#include "engine/core/Transform.h"

Engine::Vec3 TrashArea::DropPosition() const {
	if (const Engine::Transform* point = dropPoint.Get()) return point->Position();
	return GetTransform().Position();
}
