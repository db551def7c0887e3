#pragma once
// A road: one spline of the runtime's SplineNetwork, placed by a scene object. Followers and game code
// hold a Handle<SplineComputer>; the curve itself lives in the network under Id().
//
// Inspector block (set, then Rebuild; a scene build's fields are read at Awake):
//   type, closed   the curve kind and whether the last point joins the first
//   points         control points; in world space by default, since scenes place roads by world
//                  positions. With pointSpace = Space::Self they are in the object's local space and
//                  converted to world at each Rebuild (moving the object later does not move the road
//                  until the next Rebuild).
//   triggers       percents that call back with the SplineFollower passing over them
//
// The road joins the network at Awake, built there when it has points (a road made empty by code waits
// for its Rebuild), and leaves it in OnDestroy, at the end of the frame of its Destroy, so a follower
// in the middle of its move never loses the curve under it. Its handle reads null at once, which is
// what stops the followers on it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/spline/NetworkId.h"
#include "engine/spline/Spline.h"

namespace Engine::Spl {

class SplineFollower;

class SplineComputer : public Component {
public:
	// A point on the road that calls back with each follower crossing it in a matching direction,
	// during that follower's move; the callbacks follow SplineTrigger's rules.
	struct Trigger {
		double position = 0.0; // percent, [0, 1]
		TriggerDirection dir = TriggerDirection::Both;
		std::string name;
		Event<SplineFollower&> onCross;
	};

	SplineType type = SplineType::CatmullRom;
	bool closed = false;
	Space pointSpace = Space::World;
	std::vector<SplinePoint> points;
	std::vector<Trigger> triggers;

	~SplineComputer() override;

	// Copies type, closed, the points (in world space) and the triggers into the network's spline and
	// rebuilds it. Followers on it keep their percent; call their Rebuild to re-read the new curve.
	void Rebuild();

	// The road's id in the network; null before Awake or the first Rebuild, and after OnDestroy.
	SplineId Id() const { return id; }
	// The built curve; null while the road is not in the network.
	const Spline* Data() const;

	// The curve in world space, as of the last Rebuild; an unbuilt road answers as an empty spline.
	float Length() const;
	double GetPointPercent(int index) const;
	SplineSample Evaluate(double percent) const;
	Vec3 EvaluatePosition(double percent) const;
	float CalculateLength(double from = 0.0, double to = 1.0) const;
	double Travel(double from, float distance, Direction dir = Direction::Forward,
	              float* moved = nullptr) const;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	std::vector<SplinePoint> WorldPoints() const;
	std::vector<SplineTrigger> NetworkTriggers() const;
	void Unregister();

	SplineId id;
};

} // namespace Engine::Spl
