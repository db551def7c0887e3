#pragma once
// A trailer guests sleep in: its places (RoomPart), the guests living there, and the cleanable
// objects below it that get dirty when a guest leaves. It takes a guest only while it has a free
// place and every active cleanable object is clean. Furnishing levels swap level objects in and out.
//
// Places: a guest moving in takes the lowest place index that no guest living here holds and keeps
// it until it leaves, so two guests never share a bed when an earlier one leaves first.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "game/guests/RoomRecords.h"

class CleanableObject;
class Customer;
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class Room : public Engine::Component {
public:
	static constexpr float LevelScaleSeconds = 0.2f;
	static constexpr float LevelMaxDelay = 0.3f; // each level object waits a random 0..0.3 s

	// Inspector, in the scene's order.
	int level = 0;                                             // index into roomLevels; only grows
	TamrokGame::UpgradeSystem::Upgrade* roomUpgrade = nullptr; // not read
	std::vector<RoomLevel> roomLevels;
	std::vector<RoomPart> roomParts; // the places; their count is the capacity
	std::vector<Engine::Handle<Engine::Transform>> wanderPoints;
	Engine::Prefab cashTemplate; // not read
	float cashPerNote = 5.0f;    // not read
	Engine::Handle<Engine::SceneObject> censorPivot;
	Engine::Handle<Engine::SceneObject> lockedDoor;

	// Availability and guests.
	bool IsAvailable() const;                  // fewer guests than places, and IsCleaned()
	bool IsCleaned() const;                    // every active and enabled cleanable is clean (true for none)
	std::optional<int> FreePlaceIndex() const; // the lowest place no guest here holds
	void AddPrisoner(Customer& customer);
	void RemovePrisoner(Customer& customer); // the room turns dirty; OnRoomAvailable is raised
	bool HasPrisoner() const { return !customers.empty(); }
	const std::vector<Engine::Handle<Customer>>& Customers() const { return customers; }
	const std::vector<Engine::Handle<CleanableObject>>& Cleanables() const { return cleanables; }

	// For the graphs of guests and staff.
	Engine::Transform* NextCleanableObject() const; // the first dirty object, null when none
	Engine::Transform* RandomWanderPoint() const;
	void OpenCensotPivot();
	void CloseCensorPivot();

	// Bound in the scene: opening the room and raising its furnishing.
	void AddRoomList(); // joins the room list, hides the locked door
	void OpenNewRoomLevel();

	// Furnishing levels; an index out of range does nothing.
	void ActivateRoomLevel(int index);
	void ActivateCurrentRoomLevel() { ActivateRoomLevel(level); }
	void DeactivateRoomLevel(int index);
	void DeactivateOldRoomLevel(); // level − 1, scaled away; its cleanables are cleaned
	void DeactivateAllRoomLevels();

	void CleanAllObjects();
	void UnCleanAllObjects();
	void ActivateCleanObjectTriggers();
	void DeActivateCleanObjectTriggers();
	void CheckCleanables(); // raises OnRoomAvailable when clean

	void OnDayEnd() {}
	void OnDayPieceStart(const std::string&) {}
	void OnDayPieceEnd(const std::string&) {}

protected:
	void Awake() override;

private:
	bool LevelInRange(int index) const { return index >= 0 && index < static_cast<int>(roomLevels.size()); }
	void SetCleanTriggers(bool active);
	static void RaiseRoomAvailable();

	std::vector<Engine::Handle<Customer>> customers;         // arrival order
	std::vector<Engine::Handle<CleanableObject>> cleanables; // every one below, inactive included
};
