/*
 * Forwards a component's calls to its owner object or to the current Runtime, which keeps the
 * timers and routines; nothing is stored here. Tag and transform access need the owner pointer to
 * be set already.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

Transform& Component::GetTransform() const {
	return owner->GetTransform();
}

void Component::SetEnabled(bool value) {
	Runtime::Current().SetComponentEnabled(*this, value);
}

bool Component::CompareTag(std::string_view tag) const {
	return owner->CompareTag(tag);
}

void Component::Invoke(std::string_view method, float delay) {
	// The negative period marks a single call; InvokeRepeating passes a real one through the same
	// function.
	Runtime::Current().ScheduleInvoke(*this, std::string(method), delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float first, float period) {
	Runtime::Current().ScheduleInvoke(*this, std::string(method), first, period);
}

void Component::CancelInvoke() {
	Runtime::Current().CancelInvokes(*this, "");
}
void Component::CancelInvoke(std::string_view method) {
	// An empty name means every method to CancelInvokes, so it is dropped here instead of
	// cancelling everything.
	if (!method.empty()) Runtime::Current().CancelInvokes(*this, method);
}
bool Component::IsInvoking(std::string_view method) const {
	return Runtime::Current().HasInvoke(*this, method);
}
bool Component::IsInvoking() const {
	return Runtime::Current().HasInvoke(*this, "");
}

RoutineHandle Component::StartRoutine(Routine routine) {
	return Runtime::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle routine) {
	Runtime::Current().StopRoutine(routine);
}
void Component::StopAllRoutines() {
	Runtime::Current().StopRoutines(*this);
}

bool Component::DispatchMessage(std::string_view, const MessageArg&) {
	return false;
}

bool RoutineHandle::IsRunning() const {
	// Handles may be asked when no Runtime exists; the answer is then false.
	Runtime* rt = Runtime::TryCurrent();
	return rt && rt->IsRoutineRunning(*this);
}

} // namespace Engine
