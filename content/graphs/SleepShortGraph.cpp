#include "content/graphs/Graphs.h"
#include "content/graphs/SleepGraph.h"

namespace Content {

// The tutorial's guest sleeps 6 s, so the practice lot turns over quickly.
Engine::Graph::GraphAsset BuildSleepShortGraph() {
	return BuildSleepGraphWith(SleepShortGraphName, 6.0f, 6.0f);
}

} // namespace Content
