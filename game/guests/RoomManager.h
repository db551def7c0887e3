#pragma once
// The list of rooms opened so far, in opening order. The desk asks it whether a room is free and
// the guest it checks in takes the first free one; OnRoomAvailable tells listeners to re-check
// whenever a room opens, is vacated or is cleaned.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class CleanableObject;
class Room;

class RoomManager : public TamrokGame::Singleton::SingletonBehaviour<RoomManager> {
public:
	std::vector<Engine::Handle<Room>> rooms; // opening order
	Engine::Event<> OnRoomAvailable;

	void AddRoom(Room& room); // once per room; raises OnRoomAvailable
	Room* GetAvailableRoom() const;
	bool HasAvailableRoom() const { return GetAvailableRoom() != nullptr; }
	Room* GetDirtyRoom() const;
	// For cleaning staff: every room's cleanables; a room's dirty ones on active objects.
	std::vector<CleanableObject*> GetAllCleanables() const;
	std::vector<CleanableObject*> GetRoomCleanables(const Room& room) const;
};
