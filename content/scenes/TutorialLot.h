#pragma once
// The practice lot's stations, built for the tutorial's steps: the reception with its guest, the
// practice trailer, the washer, the towel shelf, the pump corner with its tanker, the dirt spots
// and the upgrade pad. What each step needs to watch is handed back in one place.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

class CleanableObject;
class PurchaseArea;
class Tray;
namespace Engine::Ui {
class EventTrigger;
}

namespace Content {

struct TutorialLot {
	PurchaseArea* desk = nullptr;          // Area_TutorialDesk
	Engine::SceneObject* keeper = nullptr; // Area_TutorialKeeper
	Engine::Transform* deskMarker = nullptr;
	Engine::Transform* deskPile = nullptr;
	Engine::SceneObject* linenCrate = nullptr;
	Tray* washerInput = nullptr;
	Tray* washerOutput = nullptr;
	Tray* towelShelf = nullptr;
	Engine::SceneObject *washerCam = nullptr, *shelfCam = nullptr;
	Engine::SceneObject* pumpCorner = nullptr; // hidden until the shelf is stocked
	Engine::SceneObject *pumpCircle = nullptr, *nozzle = nullptr, *tankCam = nullptr;
	Engine::SceneObject* pumpCam = nullptr;
	std::vector<Engine::SceneObject*> cones;
	Engine::SceneObject* exitCircle = nullptr;
	std::vector<CleanableObject*> dirtSpots;
	Engine::SceneObject* marketCam = nullptr;
	Engine::SceneObject* upgradePad = nullptr; // hidden until the spots are clean
	Engine::SceneObject* bedSheets = nullptr;
	Engine::Ui::EventTrigger* bedTap = nullptr;
};

TutorialLot BuildTutorialLot(Engine::SceneBuildContext& ctx);

} // namespace Content
