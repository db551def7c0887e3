/*
 * Mirrors a scene junction's connection list into a network node while the component is enabled,
 * and takes that node out again on disable or destruction.
 */
#include "engine/spline/SplineNode.h"

#include <string>

#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineSystem.h"

namespace Engine::Spl {

SplineNode::~SplineNode() {
	Unregister();
}

void SplineNode::OnEnable() {
	Register();
}

void SplineNode::OnDisable() {
	Unregister();
}

// The junction comes back under a new id, so an id kept from before the call no longer finds it.
void SplineNode::Refresh() {
	if (id.IsNull()) return;
	Unregister();
	Register();
}

void SplineNode::Register() {
	if (!id.IsNull()) return;
	SplineSystem& system = SplineSystem::Current();
	id = system.AddJunction(*this);
	SplineNetwork& network = system.Network();
	for (size_t i = 0; i < connections.size(); ++i) {
		const Connection& c = connections[i];
		const SplineComputer* road = c.spline.Get();
		// A live road that has not joined the network has a null id; Connect refuses it and logs
		// that itself.
		if (road && network.Connect(id, road->Id(), c.pointIndex)) continue;
		if (!road)
			Log::Error("Node " + Object().Name() + " connection " + std::to_string(i) + " has no road");
		// Kept as a dead joint, so the network's connection indices stay those of this list.
		network.GetNode(id)->connections.push_back({SplineId{}, c.pointIndex});
	}
}

// Clearing the id lets the destructor follow OnDisable without removing twice.
void SplineNode::Unregister() {
	if (id.IsNull()) return;
	if (SplineSystem* system = SplineSystem::Existing()) system->RemoveJunction(id);
	id = {};
}

} // namespace Engine::Spl
