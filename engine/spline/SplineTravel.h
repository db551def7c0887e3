#pragma once
// A follower's movement along the roads of a SplineNetwork, with no scene object: the SplineFollower
// component owns one, calls Advance each update and writes Position/Forward/Up into its transform.
//
// Each Advance moves |follow speed| × dt metres along `direction`, then, in this order:
//   triggers   each spline trigger passed in a matching direction fires, in travel order;
//   onNode     once, with every node joint passed, in travel order. A joint on an open end counts when
//              the follower reaches it; the point it started the update on never counts (it was either
//              reported in the update that reached it or the follower was just placed there). If the
//              listener places the follower (SetSpline, SetPercent or Rebuild), the distance the move
//              could not spend at an open end is travelled from the new place in the same update; the
//              joints passed on that remainder are reported next update. A listener that wants to keep
//              what the follower ran past the node measures it itself (CalculateLength) before placing;
//   onEndReached  when the follower is stopped at an open end, once per arrival, and not when a node
//              listener placed it. Reaching the end by a carried remainder is raised next update, after
//              that update's onNode.
// Placing (SetPercent, SetSpline, Rebuild) fires no node and no end; only SetPercent(p, true) fires the
// triggers between the old and the new percent. A follower stopped at an end leaves it as soon as its
// direction or spline changes.
//
// The network must outlive the travel. Callbacks run inside Advance and may change speed, direction,
// spline and percent; a trigger callback that places the follower ends the update there.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/spline/Node.h"
#include "engine/spline/SplineSpan.h"
#include "engine/spline/SplineTypes.h"

namespace Engine::Spl {

class Spline;
class SplineNetwork;

class SplineTravel {
public:
	explicit SplineTravel(SplineNetwork& network) : network(&network) {}

	Direction direction = Direction::Forward; // assign to turn round without changing the speed
	bool follow = true;                       // false: Advance does nothing
	uint64_t owner = 0; // opaque tag for the driver (a component handle's bits), for trigger listeners
	std::function<void(const std::vector<NodeHit>&)> onNode;
	std::function<void(SplineId)> onEndReached;

	// The spline followed. Setting one keeps the percent (clamped or wrapped to the new spline) and
	// places the follower there.
	SplineId CurrentSpline() const { return spline; }
	void SetSpline(SplineId id);

	// Metres per second. The sign sets `direction` (negative Backward, positive Forward, 0 keeps it);
	// the follower moves at the absolute value.
	float FollowSpeed() const { return speed; }
	void SetFollowSpeed(float metresPerSecond);

	double Percent() const { return percent; }
	// Places the follower at `percent`. With fireEvents, the triggers between the old and the new
	// percent on the current spline fire, in the direction of the jump; nodes never do.
	void SetPercent(double percent, bool fireEvents = false);
	// Re-reads the spline at the current percent, after a spline switch or a change to the spline's
	// points (call Spline::Rebuild first). Fires nothing.
	void Rebuild();

	void Advance(float deltaTime); // seconds, >= 0

	const SplineSample& Sample() const { return sample; }
	glm::vec3 Position() const { return sample.position; }
	glm::vec3 Forward() const { return sample.forward; } // the spline's way, whatever the direction
	glm::vec3 Up() const { return sample.up; }

private:
	const Spline* CurrentSplineData() const;
	void Placed();                             // after any placement: forget pending reports
	void MoveTo(const SplineSpan& span);       // takes the span's end as the new percent
	bool FireTriggers(const SplineSpan& span); // false when a callback placed the follower
	void AppendNodeHits(const SplineSpan& span, std::vector<NodeHit>& hits) const;
	void CarryRemainder(float metres);
	void CheckEnd(bool arrived);

	SplineNetwork* network;
	SplineId spline;
	double percent = 0.0;
	float speed = 1.0f;
	SplineSample sample;
	uint32_t placements = 0;               // counts placements, so Advance sees a listener's SetPercent
	std::optional<SplineSpan> pendingSpan; // carried remainder whose joints are reported next update
	bool endPending = false;               // the carried remainder stopped at an open end
	bool endRaised = false;                // onEndReached already raised for the end the follower stands on
};

} // namespace Engine::Spl
