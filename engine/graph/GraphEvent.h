#pragma once
// A named event sent to a graph owner, with an optional value and the object that sent it. Kept on
// the owner until its graph's next tick, where the current states see it once.

#include <any>
#include <string>

#include "engine/core/Handle.h"

namespace Engine::Graph {

struct GraphEvent {
	std::string name;
	std::any value; // empty for a plain event
	AnyHandle sender;
};

} // namespace Engine::Graph
