/*
 * Stores splines and nodes in slot pools and joins them by id, letting a connection in only once
 * both ids and the point index have been checked.
 */
#include "engine/spline/SplineNetwork.h"

#include "engine/util/Assert.h"

namespace Engine::Spl {

SplineId SplineNetwork::AddSpline(Spline spline) {
	return splines.Add(std::move(spline));
}

bool SplineNetwork::RemoveSpline(SplineId id) {
	return splines.Remove(id);
}

NodeId SplineNetwork::AddNode(std::string name) {
	return nodes.Add(Node{std::move(name), {}});
}

bool SplineNetwork::RemoveNode(NodeId id) {
	return nodes.Remove(id);
}

bool SplineNetwork::Connect(NodeId nodeId, SplineId splineId, int pointIndex) {
	Node* node = nodes.Get(nodeId);
	const Spline* spline = splines.Get(splineId);
	CHECK_OR_RETURN_VALUE(node && spline, false, "Node connection refused: no such node or spline");
	// The bound is the editable point list, not the built curve: with 4 points, 0 to 3 pass and 4
	// is refused, even before a Rebuild.
	CHECK_OR_RETURN_VALUE(pointIndex >= 0 && pointIndex < static_cast<int>(spline->points.size()), false,
	                      "Node " + node->name + " connection refused: spline has no point " +
	                          std::to_string(pointIndex));
	node->connections.push_back({splineId, pointIndex});
	return true;
}

} // namespace Engine::Spl
