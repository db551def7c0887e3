/*
 * Steers a vehicle at the junctions its follower passes, with targetJunctionIndex as both
 * countdown and state. At 0 the next branching junction is taken, and the same decrement leaves
 * the value at -1, Rejoin. A rejoining junction met in that state switches roads again and sets
 * -2, Settled.
 */
#include "game/guests/CarSystem/JunctionHandler.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/spline/SplineNode.h"
#include "engine/spline/SplineSystem.h"
#include "engine/util/Log.h"
#include "game/guests/CarSystem/SplineSwitch.h"

using namespace Engine;
using namespace Engine::Spl;

void JunctionHandler::Awake() {
	if (auto* follower = GetComponent<SplineFollower>()) tracer = HandleOf(*follower);
}

void JunctionHandler::Start() {
	if (auto* follower = tracer.Get()) mainSpline = follower->spline;
}

void JunctionHandler::OnEnable() {
	if (auto* follower = tracer.Get())
		follower->onNode.AddListener(HandleOf(*this), &JunctionHandler::OnNode);
}

void JunctionHandler::OnDisable() {
	if (auto* follower = tracer.Get())
		follower->onNode.RemoveListener(HandleOf(*this), &JunctionHandler::OnNode);
}

void JunctionHandler::OnNode(const std::vector<NodeHit>& hits) {
	if (hits.empty()) return;
	const NodeHit& hit = hits.front();
	SplineNode* node = SplineSystem::Current().FindJunction(hit.node);
	SplineFollower* follower = tracer.Get();
	if (!node || !follower) return;
	Log::Info("Reached node " + node->Object().Name() + " connected at point " +
	          std::to_string(hit.pointIndex));
	const int count = static_cast<int>(node->connections.size());
	if (count < 2) return;
	const int from = CarSystem::CurrentConnection(*node, *follower, hit.pointIndex);
	int to = Random::Range(0, count);
	// The draw may not keep the current road: with two joints and `from` 0, a draw of 0 becomes 1
	// and a draw of 1 stands.
	if (to == from) to = from == count - 1 ? 0 : from + 1;
	const auto& joints = node->connections;
	const bool rejoins = joints[1].spline.Get() && joints[1].spline.Get() == mainSpline.Get();
	// Rejoining junctions do not use up the countdown; at the others, a start value of 2 passes
	// two junctions and takes the third.
	if (rejoins) {
		if (targetJunctionIndex != Rejoin) return;
		targetJunctionIndex = Settled;
	} else if (targetJunctionIndex-- != 0) {
		return;
	}
	CarSystem::SwitchSpline(*follower, joints[static_cast<size_t>(from)], joints[static_cast<size_t>(to)]);
}
