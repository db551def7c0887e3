/*
 * Tracks which standing places are free by moving each handle between an available and an occupied
 * list.
 */
#include "game/world/MachineSystem/Stand.h"

#include <algorithm>

#include "game/framework/ExtensionMethods.h"

using Engine::Handle;
using Engine::Transform;

namespace {
// A place missing from `from` changes nothing, so occupying or freeing it twice adds no duplicate.
bool MoveBetween(std::vector<Handle<Transform>>& from, std::vector<Handle<Transform>>& to,
                 Transform& position) {
	auto it = std::find(from.begin(), from.end(), Engine::HandleOf(position));
	if (it == from.end()) return false;
	from.erase(it);
	to.push_back(Engine::HandleOf(position));
	return true;
}
} // namespace

// The place stays available until OccupyPosition is called for it.
Transform* Stand::GetRandomPosition() const {
	return ExtensionMethods::Random(availablePositions).Get();
}

void Stand::OccupyPosition(Transform& position) {
	MoveBetween(availablePositions, occupiedPositions, position);
}

void Stand::FreePosition(Transform& position) {
	MoveBetween(occupiedPositions, availablePositions, position);
}
