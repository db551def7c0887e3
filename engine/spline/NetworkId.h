#pragma once
// Ids of splines and nodes in a SplineNetwork: a slot and the slot's generation, passed by value. An id
// whose spline or node was removed reads as nothing, even after its slot is reused.

#include <cstdint>

namespace Engine::Spl {

template <class Tag> struct NetworkId {
	uint32_t index = 0;      // slot + 1; 0 is null
	uint32_t generation = 0; // of the slot when the id was made

	bool IsNull() const { return index == 0; }
	bool operator==(const NetworkId&) const = default;
};

using SplineId = NetworkId<struct SplineTag>;
using NodeId = NetworkId<struct NodeTag>;

} // namespace Engine::Spl
