/*
 * Keeps one room's guests, cleanliness and furniture level. Awake collects the cleanables and
 * listens for their completion; a departing guest makes the active ones dirty again, and the
 * manager's OnRoomAvailable is raised when CheckCleanables finds them all done. IsAvailable joins
 * free places with cleanliness, and the level methods swap the object sets listed in roomLevels.
 */
#include "game/guests/Room.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Customer.h"
#include "game/guests/RoomManager.h"

using namespace Engine;

void Room::Awake() {
	Handle<Room> self = HandleOf(*this);
	// Inactive children are taken too, so furniture of levels not yet shown is already tracked
	// when it appears.
	for (CleanableObject* cleanable : GetObject().GetComponentsInChildren<CleanableObject>(true)) {
		cleanables.push_back(HandleOf(*cleanable));
		cleanable->CleaningCompleted.AddListener(self, &Room::CheckCleanables);
	}
}

// Only living guests hold places: one destroyed while staying would otherwise keep its bed.
bool Room::IsAvailable() const {
	const auto living = std::count_if(customers.begin(), customers.end(),
	                                  [](const Handle<Customer>& h) { return h.IsAlive(); });
	return static_cast<size_t>(living) < roomParts.size() && IsCleaned();
}

// Cleanables that are gone, inactive or disabled count as clean, so hidden furniture cannot block
// the room; a room without cleanables is clean as well.
bool Room::IsCleaned() const {
	return std::all_of(cleanables.begin(), cleanables.end(), [](const Handle<CleanableObject>& h) {
		const CleanableObject* c = h.Get();
		return !c || !c->IsActiveAndEnabled() || c->IsCleaned();
	});
}

// Returns the lowest place that no living guest claims through PlaceIndex: with 0 and 2 taken out
// of three it gives 1. Cleanliness plays no part, and nullopt means that no place is free.
std::optional<int> Room::FreePlaceIndex() const {
	for (int place = 0; place < static_cast<int>(roomParts.size()); ++place) {
		bool held = std::any_of(customers.begin(), customers.end(), [place](const Handle<Customer>& h) {
			const Customer* c = h.Get();
			return c && c->PlaceIndex() == place;
		});
		if (!held) return place;
	}
	return std::nullopt;
}

void Room::AddPrisoner(Customer& customer) {
	// Drops guests destroyed without a RemovePrisoner call, so their dead handles do not pile up
	// in the list.
	std::erase_if(customers, [](const Handle<Customer>& h) { return !h.IsAlive(); });
	customers.push_back(HandleOf(customer));
}

void Room::RemovePrisoner(Customer& customer) {
	std::erase(customers, HandleOf(customer));
	UnCleanAllObjects();
	// Raised last, so a listener that asks IsAvailable finds the place freed and the objects
	// already made dirty. A room with nothing to clean can take a guest at once.
	RaiseRoomAvailable();
}

Transform* Room::NextCleanableObject() const {
	for (const auto& h : cleanables)
		if (auto* c = h.Get(); c && !c->IsCleaned()) return &c->GetTransform();
	return nullptr;
}

Transform* Room::RandomWanderPoint() const {
	if (wanderPoints.empty()) return nullptr;
	// The drawn point may itself be gone, so callers must expect null even when the list has
	// entries.
	return wanderPoints[static_cast<size_t>(Random::Range(0, static_cast<int>(wanderPoints.size())))].Get();
}

void Room::OpenCensotPivot() {
	if (auto* pivot = censorPivot.Get()) pivot->SetActive(true);
}

void Room::CloseCensorPivot() {
	if (auto* pivot = censorPivot.Get()) pivot->SetActive(false);
}

void Room::AddRoomList() {
	RoomManager::Instance().AddRoom(*this);
	if (auto* door = lockedDoor.Get()) door->SetActive(false);
}

// Hides the current set without a tween, steps level, then shows the next set: from level 0, set 0
// goes off and set 1 comes on.
void Room::OpenNewRoomLevel() {
	DeactivateRoomLevel(level);
	level += 1;
	ActivateRoomLevel(level);
}

void Room::ActivateRoomLevel(int index) {
	if (!LevelInRange(index)) return;
	for (const RoomLevelObject& entry : roomLevels[static_cast<size_t>(index)].roomLevelObjects) {
		SceneObject* object = entry.activeObject.Get();
		if (!object) continue;
		if (entry.instant) {
			object->SetActive(true);
			continue;
		}
		// Shrunk before it is activated, otherwise it would stand at full size during its random
		// delay.
		object->GetTransform().SetLocalScale(Vec3::Zero());
		object->SetActive(true);
		Tw::DOScale(object->GetTransform(), Vec3::One(), LevelScaleSeconds)
		    .SetDelay(Random::Range(0.0f, LevelMaxDelay));
	}
}

void Room::DeactivateRoomLevel(int index) {
	if (!LevelInRange(index)) return;
	for (const RoomLevelObject& entry : roomLevels[static_cast<size_t>(index)].roomLevelObjects)
		if (SceneObject* object = entry.activeObject.Get()) {
			// Stops a grow tween that may still be running or waiting on its delay, so it does not
			// go on scaling a hidden object.
			Tw::Kill(object->GetTransform());
			object->SetActive(false);
		}
}

void Room::DeactivateOldRoomLevel() {
	// At level 0 there is no old level: index −1 is out of range like any other.
	const int old = level - 1;
	if (!LevelInRange(old)) return;
	for (const RoomLevelObject& entry : roomLevels[static_cast<size_t>(old)].roomLevelObjects) {
		SceneObject* object = entry.activeObject.Get();
		if (!object) continue;
		if (entry.instant) {
			object->SetActive(false);
		} else {
			// The shrink ends only after its delay and duration, and the object may be destroyed
			// by then, so the callback looks it up through a handle.
			Handle<SceneObject> h = object->GetHandle();
			Tw::DOScale(object->GetTransform(), Vec3::Zero(), LevelScaleSeconds)
			    .SetDelay(Random::Range(0.0f, LevelMaxDelay))
			    .OnComplete([h] {
				    if (auto* o = h.Get()) o->SetActive(false);
			    });
		}
		// Cleaned right away, because an object still shrinking is active and IsCleaned would
		// count it against the room.
		if (auto* cleanable = object->GetComponent<CleanableObject>()) cleanable->Clean();
	}
}

void Room::DeactivateAllRoomLevels() {
	for (const RoomLevel& roomLevel : roomLevels)
		for (const RoomLevelObject& entry : roomLevel.roomLevelObjects)
			if (SceneObject* object = entry.activeObject.Get()) object->SetActive(false);
}

void Room::CleanAllObjects() {
	for (CleanableObject* cleanable : GetObject().GetComponentsInChildren<CleanableObject>(false))
		cleanable->Clean();
}

void Room::UnCleanAllObjects() {
	for (CleanableObject* cleanable : GetObject().GetComponentsInChildren<CleanableObject>(false))
		if (cleanable->IsActiveAndEnabled()) cleanable->UnClean();
}

void Room::ActivateCleanObjectTriggers() {
	SetCleanTriggers(true);
}
void Room::DeActivateCleanObjectTriggers() {
	SetCleanTriggers(false);
}

void Room::SetCleanTriggers(bool active) {
	for (CleanObjectTrigger* zone : GetObject().GetComponentsInChildren<CleanObjectTrigger>(true))
		zone->ActivateTrigger(active);
}

void Room::CheckCleanables() {
	// Runs on each cleanable's completion, but the event goes out only once no active one is left
	// dirty: with three dirty objects, the first two completions raise nothing.
	if (IsCleaned()) RaiseRoomAvailable();
}

void Room::RaiseRoomAvailable() {
	RoomManager::Instance().OnRoomAvailable.Invoke();
}
