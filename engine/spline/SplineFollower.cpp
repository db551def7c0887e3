#include "engine/spline/SplineFollower.h"

#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"

namespace Engine::Spl {

namespace {

uint64_t OwnerTag(const Object& object) {
	return (static_cast<uint64_t>(object.SlotIndex()) << 32) | object.SlotGeneration();
}

} // namespace

SplineFollower::~SplineFollower() {
	// A follower that never woke gets no OnDestroy; its travel goes with the component.
	Release();
}

void SplineFollower::OnDestroy() {
	Release();
}

void SplineFollower::Release() {
	if (travel.IsNull()) return;
	if (SplineSystem* system = SplineSystem::Existing()) system->RemoveTravel(travel);
	travel = {};
}

SplineFollower* SplineFollower::FromTravel(const SplineTravel& travel) {
	Runtime* runtime = Runtime::TryCurrent();
	if (!runtime || travel.owner == 0) return nullptr;
	Engine::Object* object =
	    runtime->Resolve(static_cast<uint32_t>(travel.owner >> 32), static_cast<uint32_t>(travel.owner));
	return dynamic_cast<SplineFollower*>(object);
}

// Made on first use rather than at construction: the owner tag and the callbacks' handle need the
// registry slot the component only has once attached. A destroyed follower never makes a new one.
SplineTravel* SplineFollower::Travel(SplineSystem& system) {
	if (SplineTravel* existing = system.GetTravel(travel)) return existing;
	if (!IsAlive() || SlotIndex() == 0 || !travel.IsNull()) return nullptr;
	travel = system.AddTravel();
	madeIn = &system;
	SplineTravel& t = *system.GetTravel(travel);
	const Handle<SplineFollower> self(*this);
	t.owner = OwnerTag(*this);
	t.onNode = [self](const std::vector<NodeHit>& hits) {
		if (SplineFollower* f = self.Get()) f->OnTravelNode(hits);
	};
	t.onEndReached = [self](SplineId road) {
		if (SplineFollower* f = self.Get()) f->OnTravelEnd(road);
	};
	t.SetFollowSpeed(pendingSpeed);
	t.direction = direction;
	return &t;
}

const SplineTravel* SplineFollower::Travel() const {
	SplineSystem* system = SplineSystem::Existing();
	return system ? system->GetTravel(travel) : nullptr;
}

float SplineFollower::FollowSpeed() const {
	const SplineTravel* t = Travel();
	return t ? t->FollowSpeed() : pendingSpeed;
}

void SplineFollower::SetFollowSpeed(float metresPerSecond) {
	pendingSpeed = metresPerSecond;
	if (metresPerSecond > 0.0f) direction = Direction::Forward;
	if (metresPerSecond < 0.0f) direction = Direction::Backward;
	if (SplineTravel* t = Travel()) {
		t->SetFollowSpeed(metresPerSecond);
		t->direction = direction;
	}
}

double SplineFollower::Percent() const {
	const SplineTravel* t = Travel();
	return t ? t->Percent() : 0.0;
}

SplineSample SplineFollower::Sample() const {
	const SplineTravel* t = Travel();
	return t ? t->Sample() : SplineSample{};
}

void SplineFollower::SetPercent(double percent, bool fireEvents) {
	SplineSystem& system = SplineSystem::Current();
	SplineTravel* t = Travel(system);
	if (!t) return;
	Sync(*t);
	t->SetPercent(percent, fireEvents);
	WritePose(system);
}

void SplineFollower::Rebuild() {
	SplineSystem& system = SplineSystem::Current();
	SplineTravel* t = Travel(system);
	if (!t) return;
	Sync(*t);
	t->Rebuild();
	WritePose(system);
}

void SplineFollower::Update(float deltaTime) {
	// Updates run only while the runtime and its systems do: the one the travel was made in serves.
	SplineSystem& system = madeIn ? *madeIn : SplineSystem::Current();
	SplineTravel* t = Travel(system);
	if (!t) return;
	Sync(*t);
	if (!t->follow) return;
	t->Advance(deltaTime);
	WritePose(system);
}

// The fields are the truth the game edits; the travel gets them before every move or placement. A
// changed road is a placement (the travel keeps the percent on the new road), so a listener that only
// assigns `spline` still carries the remainder. A dead road stops the follower but keeps the travel on
// it: the curve stays in the network until the end of the frame, so a road destroyed by its own trigger
// still shows the car where that last move put it.
void SplineFollower::Sync(SplineTravel& t) {
	const SplineComputer* road = spline.Get();
	t.direction = direction;
	t.follow = follow && road;
	if (road && t.CurrentSpline() != road->Id()) t.SetSpline(road->Id());
}

void SplineFollower::AfterCallback() {
	if (SplineTravel* t = Travel()) Sync(*t);
}

void SplineFollower::WritePose(SplineSystem& system) {
	const SplineTravel* t = system.GetTravel(travel);
	if (!t || !system.Network().GetSpline(t->CurrentSpline())) return;
	const Vec3 forward = FromGlm(t->Forward());
	const Vec3 facing = direction == Direction::Forward ? forward : -forward;
	GetTransform().SetPositionAndRotation(FromGlm(t->Position()),
	                                      Quat::LookRotation(facing, FromGlm(t->Up())));
}

void SplineFollower::OnTravelNode(const std::vector<NodeHit>& hits) {
	onNode.Invoke(hits);
	AfterCallback();
}

void SplineFollower::OnTravelEnd(SplineId road) {
	SplineComputer* computer = SplineSystem::Current().FindRoad(road);
	if (computer) onEndReached.Invoke(*computer);
	AfterCallback();
}

} // namespace Engine::Spl
