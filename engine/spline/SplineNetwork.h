#pragma once
// The roads of a scene: owns its splines and junction nodes and hands out ids for them. Followers look
// their spline up here at every move, so removing a spline simply leaves them standing.

#include <string>
#include <vector>

#include "engine/spline/Node.h"
#include "engine/spline/SlotPool.h"
#include "engine/spline/Spline.h"

namespace Engine::Spl {

class SplineNetwork {
public:
	// Splines. A removed spline's id reads null; nodes keep their connections to it, which then match
	// no follower.
	SplineId AddSpline(Spline spline = {});
	bool RemoveSpline(SplineId id); // false for a stale id
	Spline* GetSpline(SplineId id) { return splines.Get(id); }
	const Spline* GetSpline(SplineId id) const { return splines.Get(id); }

	// Nodes. Connections may also be edited on the Node directly; Connect checks them first.
	NodeId AddNode(std::string name = {});
	bool RemoveNode(NodeId id); // false for a stale id
	Node* GetNode(NodeId id) { return nodes.Get(id); }
	const Node* GetNode(NodeId id) const { return nodes.Get(id); }

	// Joins point `pointIndex` of `spline` to `node`. Refused with an error line and false for a stale id
	// or a point the spline does not have.
	bool Connect(NodeId node, SplineId spline, int pointIndex);

	// Calls visit(hit) for every node joint on `spline`, nodes in slot order and each node's
	// connections in its order. Followers ask at every move, so nothing is gathered on the way.
	template <class F> void ForEachNodePointOn(SplineId spline, F&& visit) const {
		nodes.ForEach([&](NodeId id, const Node& node) {
			for (size_t i = 0; i < node.connections.size(); ++i)
				if (node.connections[i].spline == spline)
					visit(NodeHit{id, static_cast<int>(i), node.connections[i].pointIndex});
		});
	}

private:
	SlotPool<Spline, SplineId> splines;
	SlotPool<Node, NodeId> nodes;
};

} // namespace Engine::Spl
