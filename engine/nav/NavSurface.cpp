/*
 * The constructor only touches the NavSystem; box and area are read later, by CollectInput.
 */
#include "engine/nav/NavSurface.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavSystem.h"

namespace Engine::Nav {

NavSurface::NavSurface() {
	if (Runtime* runtime = Runtime::TryCurrent()) runtime->Get<NavSystem>();
}

} // namespace Engine::Nav
