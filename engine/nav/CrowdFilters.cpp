/*
 * Counts the users of each crowd filter slot by area mask, so a slot's filter is rewritten only
 * while nobody holds it.
 */
#include "engine/nav/CrowdFilters.h"

#include "engine/nav/Crowd.h"
#include "engine/util/Assert.h"

namespace Engine::Nav {

int CrowdFilters::Acquire(uint32_t areaMask, Crowd& crowd) {
	int freeIndex = -1;
	for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
		Entry& entry = entries[i];
		if (entry.users > 0 && entry.mask == areaMask) {
			++entry.users;
			return i;
		}
		// Only remembered here, since a later slot may already hold this mask and should be
		// shared.
		if (entry.users == 0 && freeIndex < 0) freeIndex = i;
	}
	if (freeIndex < 0) return -1;
	entries[freeIndex] = {areaMask, 1};
	crowd.Filter(freeIndex) = FilterFor(areaMask);
	return freeIndex;
}

void CrowdFilters::Release(int index) {
	ENGINE_ASSERT(index >= 0 && index < static_cast<int>(entries.size()) && entries[index].users > 0,
	              "releasing a crowd filter nobody holds");
	--entries[index].users;
}

} // namespace Engine::Nav
