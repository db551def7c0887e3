#pragma once
// Junctions: a node joins points of several splines, so a follower reaching one may change roads. The
// node only records the joints; what a follower does there is its listener's choice.

#include <string>
#include <vector>

#include "engine/spline/NetworkId.h"

namespace Engine::Spl {

struct Connection {
	SplineId spline;
	int pointIndex = 0; // control point of `spline` at the joint
};

struct Node {
	std::string name;
	std::vector<Connection> connections; // in the order the scene lists them
};

// A node joint on a follower's spline, as reported when the follower passes it.
struct NodeHit {
	NodeId node;
	int connection = 0; // index into the node's connections: the one on the follower's spline
	int pointIndex = 0; // that connection's point
};

} // namespace Engine::Spl
