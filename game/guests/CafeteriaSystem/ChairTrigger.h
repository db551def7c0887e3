#pragma once
// Marks a chair's zone with the chair it belongs to; the chair itself handles the delivery.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Chair;

class ChairTrigger : public Engine::Component {
public:
	Engine::Handle<Chair> chair; // inspector
};
