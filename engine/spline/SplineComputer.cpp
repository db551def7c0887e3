#include "engine/spline/SplineComputer.h"

#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineSystem.h"

namespace Engine::Spl {

namespace {

// What an unbuilt road answers with: immutable, so sharing it holds no state between runtimes.
const Spline& EmptySpline() {
	static const Spline empty;
	return empty;
}

} // namespace

SplineComputer::~SplineComputer() {
	// A road that never woke gets no OnDestroy; without this its spline would stay in the network.
	Unregister();
}

void SplineComputer::Awake() {
	if (points.empty()) {
		if (id.IsNull()) id = SplineSystem::Current().AddRoad(*this, Spline{});
		return;
	}
	Rebuild();
}

void SplineComputer::OnDestroy() {
	Unregister();
}

void SplineComputer::Unregister() {
	if (id.IsNull()) return;
	if (SplineSystem* system = SplineSystem::Existing()) system->RemoveRoad(id);
	id = {};
}

void SplineComputer::Rebuild() {
	SplineSystem& system = SplineSystem::Current();
	if (id.IsNull() || !system.Network().GetSpline(id)) id = system.AddRoad(*this, Spline{});
	Spline& spline = *system.Network().GetSpline(id);
	spline.type = type;
	spline.closed = closed;
	spline.points = WorldPoints();
	spline.triggers = NetworkTriggers();
	spline.Rebuild();
}

std::vector<SplinePoint> SplineComputer::WorldPoints() const {
	if (pointSpace == Space::World) return points;
	const Transform& transform = GetTransform();
	std::vector<SplinePoint> world = points;
	for (SplinePoint& p : world) {
		p.position = ToGlm(transform.TransformPoint(FromGlm(p.position)));
		p.tangentIn = ToGlm(transform.TransformVector(FromGlm(p.tangentIn)));
		p.tangentOut = ToGlm(transform.TransformVector(FromGlm(p.tangentOut)));
		p.normal = ToGlm(transform.TransformDirection(FromGlm(p.normal)));
	}
	return world;
}

// The network's triggers call back into this component by index, through a handle: the trigger list may
// be edited (or the road destroyed) between rebuilds, and a stale callback must then do nothing.
std::vector<SplineTrigger> SplineComputer::NetworkTriggers() const {
	std::vector<SplineTrigger> out;
	out.reserve(triggers.size());
	const Handle<SplineComputer> self(*this);
	for (size_t i = 0; i < triggers.size(); ++i) {
		const Trigger& t = triggers[i];
		out.push_back({t.position, t.dir, t.name, [self, i](SplineTravel& travel) {
			               SplineComputer* road = self.Get();
			               SplineFollower* follower = SplineFollower::FromTravel(travel);
			               if (!road || !follower || i >= road->triggers.size()) return;
			               road->triggers[i].onCross.Invoke(*follower);
			               follower->AfterCallback();
		               }});
	}
	return out;
}

const Spline* SplineComputer::Data() const {
	if (id.IsNull()) return nullptr;
	SplineSystem* system = SplineSystem::Existing();
	return system ? system->Network().GetSpline(id) : nullptr;
}

float SplineComputer::Length() const {
	const Spline* s = Data();
	return (s ? *s : EmptySpline()).Length();
}

double SplineComputer::GetPointPercent(int index) const {
	const Spline* s = Data();
	return (s ? *s : EmptySpline()).GetPointPercent(index);
}

SplineSample SplineComputer::Evaluate(double percent) const {
	const Spline* s = Data();
	return (s ? *s : EmptySpline()).Evaluate(percent);
}

Vec3 SplineComputer::EvaluatePosition(double percent) const {
	const Spline* s = Data();
	return FromGlm((s ? *s : EmptySpline()).EvaluatePosition(percent));
}

float SplineComputer::CalculateLength(double from, double to) const {
	const Spline* s = Data();
	return (s ? *s : EmptySpline()).CalculateLength(from, to);
}

double SplineComputer::Travel(double from, float distance, Direction dir, float* moved) const {
	const Spline* s = Data();
	return (s ? *s : EmptySpline()).Travel(from, distance, dir, moved);
}

} // namespace Engine::Spl
