#pragma once
// Piles any loose item that falls in onto the stack on its own object (a worker catching items).
// Without a stack there it disables itself; a refused item stays where it is.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/world/StorageSystem/Stackpack.h"

class StackpackTrigger : public Engine::Component {
public:
	Engine::Handle<Stackpack> stackpack; // taken from this object at wake

protected:
	void Awake() override;
	void OnTriggerEnter(Engine::Collider& other) override;
};
