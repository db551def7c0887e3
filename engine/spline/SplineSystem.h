#pragma once
// The roads of one runtime: owns the SplineNetwork that SplineComputer and SplineNode components fill,
// and the SplineTravel of every SplineFollower. Travels are kept here rather than in the followers so
// they are torn down before the network they point into; the components hold only ids.
//
// Lookups map the pure layer's ids back to components, so a node or end listener can turn a NodeHit
// or SplineId into the road and junction objects the scene placed.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/spline/SplineNetwork.h"
#include "engine/spline/SplineTravel.h"

namespace Engine::Spl {

class SplineComputer;
class SplineNode;

using TravelId = NetworkId<struct TravelTag>;

class SplineSystem : public RuntimeSystem {
public:
	static constexpr int DebugSamplesPerSegment = 8;

	// The system of the current runtime, made on first use.
	static SplineSystem& Current() { return Runtime::Current().Get<SplineSystem>(); }
	// The system of the current runtime if it is still there (null during the runtime's teardown, once
	// systems are gone): for destructors.
	static SplineSystem* Existing();

	SplineNetwork& Network() { return network; }
	const SplineNetwork& Network() const { return network; }

	// Registration, used by the components: a road's spline, a junction's node, a follower's travel.
	SplineId AddRoad(SplineComputer& road, Spline spline);
	void RemoveRoad(SplineId id);
	NodeId AddJunction(SplineNode& junction);
	void RemoveJunction(NodeId id);
	TravelId AddTravel();
	void RemoveTravel(TravelId id);
	SplineTravel* GetTravel(TravelId id) { return travels.Get(id); }

	// The live component behind an id; null when it was removed or its component destroyed.
	SplineComputer* FindRoad(SplineId id) const;
	SplineNode* FindJunction(NodeId id) const;

	// Every registered road sampled in world space, in registration slot order, for a debug overlay:
	// DebugSamplesPerSegment points per segment plus the end (a closed road repeats its first point).
	std::vector<std::vector<Vec3>> DebugPolylines() const;

private:
	using Key = std::pair<uint32_t, uint32_t>; // id index and generation

	SplineNetwork network;
	// After the network, so every travel dies before the network it points into.
	SlotPool<SplineTravel, TravelId> travels;
	std::map<Key, Handle<SplineComputer>> roads;
	std::map<Key, Handle<SplineNode>> junctions;
};

} // namespace Engine::Spl
