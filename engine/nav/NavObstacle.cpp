/*
 * Constructing a marker fetches the runtime's NavSystem, or does nothing without a current
 * runtime.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavSystem.h"

namespace Engine::Nav {

NavObstacle::NavObstacle() {
	if (Runtime* runtime = Runtime::TryCurrent()) runtime->Get<NavSystem>();
}

} // namespace Engine::Nav
