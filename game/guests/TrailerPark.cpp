/*
 * Finds the nearest active toilet room with one pass over the list, keeping the best candidate so
 * far.
 */
#include "game/guests/TrailerPark.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/guests/Room.h"

using namespace Engine;

Component* TrailerPark::GetClosestToiletRoom(const Room& room) const {
	Component* closest = nullptr;
	float best = 0.0f;
	const Vec3 from = room.GetTransform().Position();
	for (const auto& h : toiletRooms) {
		Component* toilet = h.Get();
		if (!toilet || !toilet->GetObject().ActiveInHierarchy()) continue;
		const float distance = (toilet->GetTransform().Position() - from).Magnitude();
		// `best` means nothing until a first candidate is taken; distances 8, 5 and 5 select the
		// second.
		if (!closest || distance < best) {
			closest = toilet;
			best = distance;
		}
	}
	return closest;
}
