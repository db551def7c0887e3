#pragma once
// The dish on a meal tray: one of `meals` is drawn when the tray is made, so the trays coming out of
// the kitchen are not all the same plate.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class Meal : public Engine::Component {
public:
	std::vector<Engine::Handle<Engine::SceneObject>> meals; // inspector

protected:
	void Start() override;
};
