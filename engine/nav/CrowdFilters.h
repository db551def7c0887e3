#pragma once
// Shares the crowd's few query filters among agents by area mask: agents with the same mask use one
// filter, and a filter is freed when its last agent goes. At most DT_CROWD_MAX_QUERY_FILTER_TYPE (16)
// different masks can be in use at once.

#include <array>
#include <cstdint>

#include <DetourCrowd.h>

namespace Engine::Nav {

class Crowd;

class CrowdFilters {
public:
	// The filter index for `areaMask` with one more user, or -1 when every filter holds another mask.
	int Acquire(uint32_t areaMask, Crowd& crowd);
	void Release(int index); // one user fewer; index from Acquire

private:
	struct Entry {
		uint32_t mask = 0;
		int users = 0;
	};
	std::array<Entry, DT_CROWD_MAX_QUERY_FILTER_TYPE> entries{};
};

// A Detour filter admitting the areas of `areaMask` (polygon flags carry the area's bit).
inline dtQueryFilter FilterFor(uint32_t areaMask) {
	dtQueryFilter filter;
	filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffffu));
	filter.setExcludeFlags(0);
	return filter;
}

} // namespace Engine::Nav
