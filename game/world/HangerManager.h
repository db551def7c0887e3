#pragma once
// Keeps the list of clothes rails and answers which clothing kinds they accept.

#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/world/Hanger.h"

class HangerManager : public TamrokGame::Singleton::SingletonBehaviour<HangerManager> {
public:
	std::vector<Engine::Handle<Hanger>> hangers;

	void AddHanger(Hanger& hanger); // once per rail
	// Every kind of every rail's filters, rails and filters in order, each kind once.
	std::vector<const ResourceSO*> GetPossibleResources() const;
	Hanger* GetRandomHangerWithStocks() const; // null when no rail holds an item

protected:
	// Lists every rail active now; rails starting later add themselves.
	void Start() override;
};
