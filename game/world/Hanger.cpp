/*
 * Registers the rail when it starts; the manager ignores a repeat.
 */
#include "game/world/Hanger.h"

#include "game/world/HangerManager.h"

void Hanger::Start() {
	HangerManager::Instance().AddHanger(*this);
}
