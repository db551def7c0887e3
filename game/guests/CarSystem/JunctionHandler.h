#pragma once
// Roadside traffic that leaves its road once: it passes `targetJunctionIndex` junctions, branches off
// at the next one onto a random other road, and rejoins its first road at the first junction where a
// branch comes back (scenes list that road as the second joint of such junctions), staying on it
// from then on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"

class JunctionHandler : public Engine::Component {
public:
	static constexpr int Rejoin = -1;  // the branch is taken: the next rejoining junction counts
	static constexpr int Settled = -2; // back on the first road for good

	Engine::Handle<Engine::Spl::SplineFollower> tracer;     // taken when created
	Engine::Handle<Engine::Spl::SplineComputer> mainSpline; // the road at the first frame
	int targetJunctionIndex = 0;
	bool canJunctMainSpline = false; // kept for scene data

	void SetGasPomp(int index) { targetJunctionIndex = index; }

protected:
	void Awake() override;
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnNode(const std::vector<Engine::Spl::NodeHit>& hits);
};
