#pragma once
// The guest spawner, the only place guests are made: once started it tries every 2 s (first after
// 1 s) to add a random guest at the spawn point to the reception queue, while the queue has a free
// spot. Each guest is told the site exit it leaves by. It needs the room manager; without one it logs
// "CellManager not found" and removes itself.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

class Line;
class RoomManager;

class PrisonerCaller : public Engine::Component {
public:
	static constexpr float FirstCallSeconds = 1.0f;
	static constexpr float CallPeriodSeconds = 2.0f;
	static constexpr std::string_view NoRoomManagerLine = "CellManager not found";

	// Inspector, in the scene's order.
	std::vector<Engine::Prefab> prisonerTemplates;
	Engine::Handle<Engine::Transform> spawnPoint;
	Engine::Handle<Line> processLine;
	Engine::Handle<Engine::Transform> exitPoint; // where guests leave; apart from the spawn point

	void StartCustomerCalling(); // bound to the event that opens the reception
	void CallPrisoner();         // one try

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG("CallPrisoner", &PrisonerCaller::CallPrisoner))

protected:
	void Start() override;

private:
	Engine::Handle<RoomManager> cellManager; // taken at the first frame
};
