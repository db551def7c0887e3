#pragma once
// The runtime's graphs by name: the game registers each graph's builder function under the name it
// passes to SwitchGraph or finds state graphs by; Get builds a graph on first use and keeps it for
// the runtime, so every owner shares one asset and pointers to it stay valid until teardown.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/graph/GraphAsset.h"

namespace Engine::Graph {

class GraphLibrary : public RuntimeSystem {
public:
	using BuildFunction = GraphAsset (*)();

	// A second registration under a taken name is refused with a warning (owners may hold the first).
	static void Register(std::string name, BuildFunction build);
	// Null, with an error line, for a name never registered.
	static const GraphAsset* Get(std::string_view name);
	static bool Has(std::string_view name);

private:
	std::map<std::string, BuildFunction, std::less<>> builders;
	std::map<std::string, std::unique_ptr<GraphAsset>, std::less<>> built;
};

} // namespace Engine::Graph
