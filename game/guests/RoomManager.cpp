/*
 * Keeps the opened rooms as handles and answers queries by walking them in opening order, skipping
 * rooms that no longer exist. Adding a room raises the same event that tells listeners to ask
 * again for a free one; the queries change nothing.
 */
#include "game/guests/RoomManager.h"

#include <algorithm>

#include "game/guests/CleanableObject.h"
#include "game/guests/Room.h"

using namespace Engine;

void RoomManager::AddRoom(Room& room) {
	if (std::find(rooms.begin(), rooms.end(), HandleOf(room)) != rooms.end()) return;
	rooms.push_back(HandleOf(room));
	// Raised after the room is stored, so a listener that asks for a free room already finds this
	// one in the list.
	OnRoomAvailable.Invoke();
}

Room* RoomManager::GetAvailableRoom() const {
	for (const auto& h : rooms)
		if (Room* room = h.Get(); room && room->IsAvailable()) return room;
	return nullptr;
}

Room* RoomManager::GetDirtyRoom() const {
	for (const auto& h : rooms)
		if (Room* room = h.Get(); room && !room->IsCleaned()) return room;
	return nullptr;
}

std::vector<CleanableObject*> RoomManager::GetAllCleanables() const {
	std::vector<CleanableObject*> out;
	for (const auto& h : rooms)
		if (Room* room = h.Get())
			for (const auto& c : room->Cleanables())
				if (auto* cleanable = c.Get()) out.push_back(cleanable);
	return out;
}

std::vector<CleanableObject*> RoomManager::GetRoomCleanables(const Room& room) const {
	std::vector<CleanableObject*> out;
	for (const auto& c : room.Cleanables())
		if (auto* cleanable = c.Get();
		    cleanable && cleanable->GetObject().ActiveSelf() && !cleanable->IsCleaned())
			out.push_back(cleanable);
	return out;
}
