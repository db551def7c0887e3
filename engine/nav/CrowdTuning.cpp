#include "engine/nav/CrowdTuning.h"

#include <algorithm>

namespace Engine::Nav::CrowdTuning {

namespace {
constexpr float SeparationAtZero = 0.5f;
constexpr float SeparationAtMax = 3.5f; // priority 50 gets about 2, the usual weight
constexpr float ToiWeightAtZero = 1.5f;
constexpr float ToiWeightStep = 0.5f; // band 2, holding priority 50, gets the usual 2.5

int ClampedPriority(int priority) {
	return std::clamp(priority, 0, MaxPriority);
}
} // namespace

dtObstacleAvoidanceParams AvoidanceSettings(int index) {
	const int band = index % AvoidanceBands;
	dtObstacleAvoidanceParams p{};
	p.velBias = 0.4f;
	p.weightDesVel = 2.0f;
	p.weightCurVel = 0.75f;
	p.weightSide = 0.75f;
	p.weightToi = ToiWeightAtZero + ToiWeightStep * static_cast<float>(band);
	p.horizTime = 2.5f;
	p.gridSize = 33;
	p.adaptiveDivs = 7;
	p.adaptiveRings = 2;
	p.adaptiveDepth = 2;
	if (index >= AvoidanceBands) {
		// In a crowd the pattern is not refined a second time and has one ring of five spokes, not
		// two of seven: six samples instead of thirty, each already dearer by every neighbour, so a
		// guest's cost stays near what it is in the open. Neighbours close by leave few ways out
		// anyway, and the slowed desired velocity stays among the six.
		p.adaptiveDepth = 1;
		p.adaptiveDivs = 5;
		p.adaptiveRings = 1;
	}
	return p;
}

// A crowded walker samples every other update (half the crowd each update), keeping its velocity a
// frame: its neighbours close in over metres, not within one step.
int AvoidanceInterval(int index) {
	return index >= AvoidanceBands ? 2 : 1;
}

dtCrowdAgentParams ToCrowdParams(const AgentParams& params, int filterIndex, Situation situation) {
	const int priority = ClampedPriority(params.avoidancePriority);
	const float t = static_cast<float>(priority) / static_cast<float>(MaxPriority);
	dtCrowdAgentParams p{};
	p.radius = params.radius;
	p.height = params.height;
	p.maxAcceleration = params.acceleration;
	p.maxSpeed = situation.stopped ? 0.0f : params.speed;
	// In a crowd the nearest few neighbours, all the crowd steers by, are close: a nearer search
	// finds them over fewer grid cells and fewer candidates.
	p.collisionQueryRange = params.radius * (situation.crowded ? 6.0f : 8.0f);
	p.pathOptimizationRange = params.radius * 30.0f;
	p.separationWeight = SeparationAtZero + (SeparationAtMax - SeparationAtZero) * t;
	p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
	if (!situation.endInSight) p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
	// An agent with no speed (in a queue, at its seat, told to stand) would only sample a velocity
	// of zero: its avoidance is skipped, as the dearest part of a crowd's update. Walkers still
	// steer round it, and overlaps still push it aside.
	if (p.maxSpeed > 0) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
	p.obstacleAvoidanceType = static_cast<unsigned char>(priority * AvoidanceBands / (MaxPriority + 1) +
	                                                     (situation.crowded ? AvoidanceBands : 0));
	p.queryFilterType = static_cast<unsigned char>(filterIndex);
	p.userData = nullptr;
	return p;
}

} // namespace Engine::Nav::CrowdTuning
