#pragma once
// Drives its object along a road: each Update moves |follow speed| × scaled dt metres along
// `direction` and writes the transform's position and rotation, facing the way it moves (the road's
// forward when Forward, the reverse when Backward; up from the road's normal). A follower with no live
// road, or with `follow` false, leaves its transform alone.
//
// The movement is a SplineTravel kept by the SplineSystem, with its rules for the events: triggers of
// the road while moving, then onNode once with every junction joint passed, in travel order, then
// onEndReached once per arrival at an open end. A node listener may set `spline` and call SetPercent or
// Rebuild: the distance the move could not spend at an open end is travelled on the new road in the
// same update. To keep the distance run past a node in the middle of a road, measure it
// (CalculateLength) before placing. Destroying the road stops the follower where it stands.
//
// Inspector block: spline, direction, follow; the speed through SetFollowSpeed (default 1 m/s).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplineSystem.h"
#include "engine/spline/SplineTypes.h"

namespace Engine::Spl {

class SplineComputer;

class SplineFollower : public Component {
public:
	Handle<SplineComputer> spline; // the road followed; switching it keeps the percent, placed at once
	Direction direction = Direction::Forward; // assign to turn round without changing the speed
	bool follow = true;                       // false: stands still
	Event<const std::vector<NodeHit>&> onNode;
	Event<SplineComputer&> onEndReached;

	~SplineFollower() override;

	// Metres per second. The sign sets `direction` (negative Backward, positive Forward, 0 keeps it);
	// the follower moves at the absolute value.
	float FollowSpeed() const;
	void SetFollowSpeed(float metresPerSecond);

	double Percent() const;
	// Places the follower at `percent` of its road and writes its transform. With fireEvents the road's
	// triggers between the old and the new percent fire; nodes and ends never do.
	void SetPercent(double percent, bool fireEvents = false);
	// Takes up a changed `spline` or a rebuilt road at the current percent and writes the transform.
	// Fires nothing.
	void Rebuild();

	// The road's sample at the follower (world space); the road's own forward whatever the direction.
	SplineSample Sample() const;

	// The follower whose travel this is (from the travel's owner tag); null when it is gone.
	static SplineFollower* FromTravel(const SplineTravel& travel);

protected:
	void Update(float deltaTime) override;
	void OnDestroy() override;

private:
	friend class SplineComputer; // trigger callbacks re-sync the follower after the game's listeners

	// The system is looked up once by each caller; an update needs it several times.
	SplineTravel* Travel() { return Travel(SplineSystem::Current()); }
	SplineTravel* Travel(SplineSystem& system);
	const SplineTravel* Travel() const;
	void Sync(SplineTravel& travel); // pushes spline, direction and follow into the travel
	void AfterCallback(); // a listener may have changed the fields: push them before the travel goes on
	void WritePose(SplineSystem& system);
	void OnTravelNode(const std::vector<NodeHit>& hits);
	void OnTravelEnd(SplineId road);
	void Release();

	TravelId travel;
	SplineSystem* madeIn = nullptr; // the system holding `travel`, once made
	float pendingSpeed = 1.0f;      // the speed until the travel exists
};

} // namespace Engine::Spl
