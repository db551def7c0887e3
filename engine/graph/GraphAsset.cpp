/*
 * Answers name and state lookups on the shared graph data, including when there is none.
 */
#include "engine/graph/GraphAsset.h"

namespace Engine::Graph {

const std::string& GraphAsset::Name() const {
	// Static because a reference to it is returned.
	static const std::string none;
	return data ? data->name : none;
}

int GraphAsset::FindState(std::string_view name) const {
	if (!data) return -1;
	for (size_t i = 0; i < data->states.size(); ++i)
		if (data->states[i].name == name) return static_cast<int>(i);
	return -1;
}

} // namespace Engine::Graph
