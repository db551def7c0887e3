/*
 * Moves a follower along one spline and reports what it passes. Each move is worked out as a span;
 * the percent and sample are taken from its end first, and the same span is then tested against
 * triggers and node joints, so callbacks already see the follower at its new place. A callback may
 * place the follower elsewhere, and the placements counter is how the running move notices. What a
 * carried remainder passed waits in pendingSpan and endPending for the next Advance.
 */
#include "engine/spline/SplineTravel.h"

#include <algorithm>
#include <cmath>

#include "engine/spline/SplineNetwork.h"

namespace Engine::Spl {

namespace {

// Crossings found on a span, sorted by how far along the move they lie; ties keep gathering order.
template <class T> struct Crossing {
	double offset;
	T item;
};

template <class T> void SortByOffset(std::vector<Crossing<T>>& crossings) {
	std::stable_sort(crossings.begin(), crossings.end(),
	                 [](const Crossing<T>& a, const Crossing<T>& b) { return a.offset < b.offset; });
}

// Past the Both case each side is reduced to "is it forward", so a Backward filter meets a
// Backward move as false == false and matches.
bool Matches(TriggerDirection filter, Direction dir) {
	if (filter == TriggerDirection::Both) return true;
	return (filter == TriggerDirection::Forward) == (dir == Direction::Forward);
}

} // namespace

const Spline* SplineTravel::CurrentSplineData() const {
	return network->GetSpline(spline);
}

void SplineTravel::SetSpline(SplineId id) {
	spline = id;
	Rebuild();
}

void SplineTravel::SetFollowSpeed(float metresPerSecond) {
	speed = metresPerSecond;
	if (metresPerSecond > 0.0f) direction = Direction::Forward;
	if (metresPerSecond < 0.0f) direction = Direction::Backward;
}

void SplineTravel::SetPercent(double value, bool fireEvents) {
	const Spline* s = CurrentSplineData();
	const double old = percent;
	percent = s ? s->NormalizePercent(value) : std::clamp(value, 0.0, 1.0);
	Placed();
	// Compared after normalising, so a value that lands on the old percent fires nothing. The
	// direction comes from the two percents alone: 0.9 to 0.1 is Backward, even on a closed
	// spline.
	if (!fireEvents || !s || percent == old) return;
	SplineSpan jump;
	jump.from = old;
	jump.to = percent;
	jump.dir = percent > old ? Direction::Forward : Direction::Backward;
	jump.closed = s->IsClosed();
	FireTriggers(jump);
}

void SplineTravel::Rebuild() {
	if (const Spline* s = CurrentSplineData()) percent = s->NormalizePercent(percent);
	Placed();
}

void SplineTravel::Placed() {
	++placements;
	pendingSpan.reset();
	endPending = false;
	endRaised = false;
	const Spline* s = CurrentSplineData();
	sample = s ? s->Evaluate(percent) : SplineSample{};
}

// Leaves placements alone, so a normal move is not taken for a placement. The caller must have
// checked that the spline exists.
void SplineTravel::MoveTo(const SplineSpan& span) {
	const Spline* s = CurrentSplineData();
	percent = s->NormalizePercent(span.to);
	sample = s->Evaluate(percent);
}

void SplineTravel::Advance(float deltaTime) {
	if (!follow) return;
	const Spline* s = CurrentSplineData();
	if (!s) return;
	const float distance = std::abs(speed) * std::max(deltaTime, 0.0f);
	const SplineSpan span = s->TravelSpan(percent, distance, direction);
	MoveTo(span);
	const uint32_t stamp = placements;
	if (!FireTriggers(span)) return;

	std::vector<NodeHit> hits;
	// The carried remainder was travelled before this span, so its joints go first.
	if (pendingSpan) AppendNodeHits(*pendingSpan, hits);
	AppendNodeHits(span, hits);
	const bool arrived = span.clamped || endPending;
	// Cleared before the listener runs, because CarryRemainder may store a new span for the next
	// update.
	pendingSpan.reset();
	endPending = false;
	if (!hits.empty() && onNode) {
		onNode(hits);
		if (placements != stamp) {
			// A 5 m move that stopped at an open end after 3 m has 2 m left to run from the new
			// place.
			CarryRemainder(distance - span.moved);
			return;
		}
	}
	CheckEnd(arrived);
}

// Triggers are gathered before any callback runs, and their callbacks copied: a callback may edit the
// spline's trigger list or remove the spline itself.
bool SplineTravel::FireTriggers(const SplineSpan& span) {
	const Spline* s = CurrentSplineData();
	if (!s || s->triggers.empty()) return true;
	std::vector<Crossing<std::function<void(SplineTravel&)>>> crossed;
	for (const SplineTrigger& trigger : s->triggers) {
		if (!trigger.onCross || !Matches(trigger.dir, span.dir)) continue;
		for (double offset : span.Crossings(trigger.position))
			crossed.push_back({offset, trigger.onCross});
	}
	SortByOffset(crossed);
	const uint32_t stamp = placements;
	for (auto& crossing : crossed) {
		crossing.item(*this);
		if (placements != stamp) return false;
	}
	return true;
}

void SplineTravel::AppendNodeHits(const SplineSpan& span, std::vector<NodeHit>& hits) const {
	const Spline* s = CurrentSplineData();
	if (!s || !s->MayPassAPoint(span)) return;
	std::vector<Crossing<NodeHit>> crossed;
	network->ForEachNodePointOn(spline, [&](const NodeHit& joint) {
		if (joint.pointIndex < 0 || joint.pointIndex >= static_cast<int>(s->points.size())) return;
		for (double offset : span.Crossings(s->GetPointPercent(joint.pointIndex)))
			crossed.push_back({offset, joint});
	});
	// Sorts this span's joints only; hits already in the list stay ahead of them.
	SortByOffset(crossed);
	for (const auto& crossing : crossed)
		hits.push_back(crossing.item);
}

// The remainder's joints wait for the next update: the listener has already been called for this one,
// and calling it again from inside itself would let one update switch roads without bound.
void SplineTravel::CarryRemainder(float metres) {
	const Spline* s = CurrentSplineData();
	if (metres <= 0.0f || !follow || !s) return;
	const SplineSpan span = s->TravelSpan(percent, metres, direction);
	MoveTo(span);
	// If a trigger placed the follower, this span no longer leads to where it stands, so its
	// joints are dropped.
	if (!FireTriggers(span)) return;
	pendingSpan = span;
	endPending = span.clamped;
}

void SplineTravel::CheckEnd(bool arrived) {
	const Spline* s = CurrentSplineData();
	if (!s || s->IsClosed()) return;
	const bool atEnd = percent == (direction == Direction::Forward ? 1.0 : 0.0);
	if (!atEnd) {
		endRaised = false;
		return;
	}
	if (!arrived || endRaised) return;
	// Set before the call: a listener that places the follower clears the flag through Placed, and
	// setting it afterwards would undo that.
	endRaised = true;
	if (onEndReached) onEndReached(spline);
}

} // namespace Engine::Spl
