#pragma once
// Swallows any loose item that falls in: it hops to the zone, is counted into `backpack` and
// destroyed. A full bag logs its line and the item is gone all the same.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/world/StorageSystem/Backpack.h"

class BackpackTrigger : public Engine::Component {
public:
	Engine::Handle<Backpack> backpack; // inspector

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
};

// The hop shared with StorageTrigger: the item flies to `zone`, then is Put into `into` (when it is
// still there), the pick-up sound plays and the item is destroyed.
void SwallowItem(Engine::Collider& other, Engine::Transform& zone, Engine::Handle<Storage> into);
