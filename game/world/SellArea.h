#pragma once
// The counter of a selling zone: the layout sold items are laid on, and how many one visit lays.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"

class SellArea : public Engine::Component {
public:
	Engine::Handle<TamrokGame::LayoutSystem::LayoutGroup3D> layoutGroup; // inspector
	int capacity = 0; // most items laid per visit; the scene must set it (0 lays nothing)
};
