#pragma once
// Hands a bathroom's baths, and the dirt of each, to the janitor who serves them, at the first frame.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Bathroom;
class Janitor;

class BathroomCleaner : public Engine::Component {
public:
	// Inspector, in the scene's order.
	Engine::Handle<Janitor> janitor;
	Engine::Handle<Bathroom> bathroom;

protected:
	void Start() override;
};
