/*
 * Looks the manager up once; if none is found, the handle stays as it was.
 */
#include "game/devtools/Prototypes/PlayerTrigger.h"

#include "engine/core/Runtime.h"

void PlayerTrigger::Start() {
	if (StackManager* found = Engine::FindFirstObjectOfType<StackManager>())
		stackManager = Engine::HandleOf(*found);
}
