#pragma once
// Swallows any loose item that falls in into a plain storage (see BackpackTrigger).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/world/StorageSystem/Storage.h"

class StorageTrigger : public Engine::Component {
public:
	Engine::Handle<Storage> storage; // inspector

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
};
