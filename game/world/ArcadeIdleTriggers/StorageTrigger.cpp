/*
 * Sends what falls in through the hop shared with BackpackTrigger, into `storage`.
 */
#include "game/world/ArcadeIdleTriggers/StorageTrigger.h"

#include "game/world/ArcadeIdleTriggers/BackpackTrigger.h"

void StorageTrigger::OnTriggerEnter(Engine::Collider& other) {
	SwallowItem(other, GetTransform(), storage);
}
