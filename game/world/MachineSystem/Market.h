#pragma once
// A registry of shop trays a scene may bind; the queue and desk it names are kept for the scene's
// wiring and read by nothing here.

#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/world/MachineSystem/Tray.h"

class Market : public TamrokGame::Singleton::SingletonBehaviour<Market> {
public:
	Engine::Handle<Engine::SceneObject> line; // inspector; not read
	Engine::Handle<Engine::SceneObject> desk; // inspector; not read
	std::vector<Engine::Handle<Tray>> trays;  // inspector

	Tray* GetRandomTray() const; // among the active and enabled ones; null when none
	// The first tray accepting the kind that holds an item, else the first accepting it, else null.
	Tray* GetTrayByFilter(const ResourceSO* filter) const;
	void ClearTrays() { trays.clear(); }
};
