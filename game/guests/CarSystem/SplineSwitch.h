#pragma once
// Moves a vehicle across a junction from one of its joints to another, keeping the distance it has
// already run past the junction, and turning it round when the new road leaves the junction the
// other way. Shared by the car park's cars and the roadside traffic.

#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineNode.h"

namespace CarSystem {

void SwitchSpline(Engine::Spl::SplineFollower& follower, const Engine::Spl::SplineNode::Connection& from,
                  const Engine::Spl::SplineNode::Connection& to);

// The joint of `node` on the follower's road at `pointIndex`; 0 when none matches.
int CurrentConnection(const Engine::Spl::SplineNode& node, const Engine::Spl::SplineFollower& follower,
                      int pointIndex);

} // namespace CarSystem
