#pragma once
// A junction: joins points of several roads, so a follower passing one may change roads. The node only
// records the joints; what a follower does there is its onNode listener's choice.
//
// The node joins the network while it is active and enabled, named after its object; connections are
// read at OnEnable (roads have woken by then in a scene build), so after editing them call Refresh.
// The network keeps the connections in this list's order, a bad one (a dead road or a point it does
// not have) included as a joint that matches no follower, so a NodeHit's `connection` indexes
// `connections` here too.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/spline/NetworkId.h"

namespace Engine::Spl {

class SplineComputer;

class SplineNode : public Component {
public:
	struct Connection {
		Handle<SplineComputer> spline;
		int pointIndex = 0; // control point of `spline` at the joint
	};

	std::vector<Connection> connections; // in the order the scene lists them

	~SplineNode() override;

	NodeId Id() const { return id; } // null while not in the network
	void Refresh();                  // re-reads the connections (when registered)

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Register();
	void Unregister();

	NodeId id;
};

} // namespace Engine::Spl
