/*
 * Answers point queries from the current runtime's navigation world, converting between engine and
 * glm vectors.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWorld.h"

namespace Engine::Nav {

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance, uint32_t areaMask) {
	// World() first waits for any running bake and then replaces the world, so the reference is
	// fetched anew each call.
	const NavWorld& world = Runtime::Current().Get<NavSystem>().World();
	const std::optional<glm::vec3> found = world.SamplePosition(ToGlm(position), maxDistance, areaMask);
	if (!found) return std::nullopt;
	return FromGlm(*found);
}

int NavMesh::GetAreaFromName(std::string_view name) {
	return NavWorld::GetAreaFromName(name);
}

} // namespace Engine::Nav
