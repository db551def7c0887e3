#pragma once
// Lays notes on a money pile: the reception desk adds ten per guest taken in, a toilet two per use.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"

class CashSpawner : public Engine::Component {
public:
	Engine::Handle<TamrokGame::LayoutSystem::LayoutGroup3D> layoutGroup3D; // inspector: the pile
	Engine::Prefab cashTemplate;                                           // a Cash note

	// Makes `count` notes at the spawner, as children of the pile, then rebuilds the pile once.
	void CreateCash(int count);
};
