/*
 * Maps names to builder functions and runs one only when Get first asks for its graph. The result
 * is kept even when invalid, so a faulty graph is built and its errors logged once, and callers
 * must still check IsValid.
 */
#include "engine/graph/GraphLibrary.h"

#include "engine/util/Log.h"

namespace Engine::Graph {

void GraphLibrary::Register(std::string name, BuildFunction build) {
	auto& self = Runtime::Current().Get<GraphLibrary>();
	if (self.builders.contains(name)) {
		Log::Warning("Graph '" + name + "' is already registered; the second registration is ignored");
		return;
	}
	self.builders.emplace(std::move(name), build);
}

const GraphAsset* GraphLibrary::Get(std::string_view name) {
	auto& self = Runtime::Current().Get<GraphLibrary>();
	if (auto it = self.built.find(name); it != self.built.end()) return it->second.get();
	auto b = self.builders.find(name);
	if (b == self.builders.end()) {
		Log::Error("No graph named '" + std::string(name) + "' is registered");
		return nullptr;
	}
	auto asset = std::make_unique<GraphAsset>(b->second());
	// Taken before the move below empties `asset`; the graph stays at this address because the map
	// owns it through a pointer.
	const GraphAsset* out = asset.get();
	self.built.emplace(std::string(name), std::move(asset));
	return out;
}

bool GraphLibrary::Has(std::string_view name) {
	return Runtime::Current().Get<GraphLibrary>().builders.contains(name);
}

} // namespace Engine::Graph
