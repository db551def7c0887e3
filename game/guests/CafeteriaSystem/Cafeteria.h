#pragma once
// The food truck: its queue, its chairs (each registers itself at its first frame) and the pile its
// visits pay onto. A chair is given out at random among the free clean ones; the "Food" pointer
// shows while any chair holds a guest.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

class Chair;
class Line;
namespace TamrokGame::LayoutSystem {
class LayoutGroup3D;
}

class Cafeteria : public Engine::Component {
public:
	// Inspector, in the scene's order.
	Engine::Handle<TamrokGame::LayoutSystem::LayoutGroup3D> moneyLayout;
	Engine::Handle<Line> line;
	Engine::Prefab cashTemplate;               // a Cash note; its money is one note's worth
	std::vector<Engine::Handle<Chair>> chairs; // filled by the chairs

	Line* Getline() const;
	Chair* ReserveChair(Engine::SceneObject& customer); // null when none is free and clean
	void ReleaseChair(Chair& chair);
	Chair* GetAvailableChair() const; // drawn from a fresh shuffle each time
	bool HasAvailableChair() const { return GetAvailableChair() != nullptr; }
	bool AllIsAvailable() const; // no chair holds a guest
	void AddChair(Chair& chair);
	void RemoveChair(Chair& chair);
	void SpawnMoney(float amount);
};
