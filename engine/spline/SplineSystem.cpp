/*
 * Keeps the network and the maps from ids back to components in step. Adding a road or junction
 * puts it in the network first, because the id it gets there is the map key, and removal drops
 * both entries. Travels have no map: they go straight into their pool, bound to the same network.
 */
#include "engine/spline/SplineSystem.h"

#include <algorithm>

#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineNode.h"

namespace Engine::Spl {

namespace {

// The generation is part of the key, so an old id does not find the component now using its slot;
// the index comes first, which sorts the maps by slot.
template <class Tag> std::pair<uint32_t, uint32_t> KeyOf(NetworkId<Tag> id) {
	return {id.index, id.generation};
}

} // namespace

SplineSystem* SplineSystem::Existing() {
	Runtime* runtime = Runtime::TryCurrent();
	return runtime ? runtime->Find<SplineSystem>() : nullptr;
}

SplineId SplineSystem::AddRoad(SplineComputer& road, Spline spline) {
	const SplineId id = network.AddSpline(std::move(spline));
	roads[KeyOf(id)] = Handle<SplineComputer>(road);
	return id;
}

void SplineSystem::RemoveRoad(SplineId id) {
	network.RemoveSpline(id);
	roads.erase(KeyOf(id));
}

NodeId SplineSystem::AddJunction(SplineNode& junction) {
	const NodeId id = network.AddNode(junction.Object().Name());
	junctions[KeyOf(id)] = Handle<SplineNode>(junction);
	return id;
}

void SplineSystem::RemoveJunction(NodeId id) {
	network.RemoveNode(id);
	junctions.erase(KeyOf(id));
}

TravelId SplineSystem::AddTravel() {
	return travels.Add(SplineTravel(network));
}

void SplineSystem::RemoveTravel(TravelId id) {
	travels.Remove(id);
}

SplineComputer* SplineSystem::FindRoad(SplineId id) const {
	auto it = roads.find(KeyOf(id));
	// A destroyed road keeps its entry until RemoveRoad, but its handle already reads null.
	return it == roads.end() ? nullptr : it->second.Get();
}

SplineNode* SplineSystem::FindJunction(NodeId id) const {
	auto it = junctions.find(KeyOf(id));
	return it == junctions.end() ? nullptr : it->second.Get();
}

std::vector<std::vector<Vec3>> SplineSystem::DebugPolylines() const {
	std::vector<std::vector<Vec3>> lines;
	for (const auto& [key, road] : roads) {
		const Spline* spline = network.GetSpline(SplineId{key.first, key.second});
		// A road with no segments would also make the division by count below 0 / 0.
		if (!spline || spline->SegmentCount() == 0) continue;
		// Steps, not points: 3 segments give 24 steps and 25 points.
		const int count = spline->SegmentCount() * DebugSamplesPerSegment;
		std::vector<Vec3>& line = lines.emplace_back();
		line.reserve(static_cast<size_t>(count) + 1);
		for (int i = 0; i <= count; ++i) {
			// A closed road's percent 1 folds onto 0, which is the point that closes the loop.
			const double percent = std::min(1.0, static_cast<double>(i) / count);
			line.push_back(FromGlm(spline->EvaluatePosition(percent)));
		}
	}
	return lines;
}

} // namespace Engine::Spl
