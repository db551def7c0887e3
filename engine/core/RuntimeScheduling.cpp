/*
 * Runs a runtime's delayed method calls, delayed coroutine resumes and frame-stepped routines.
 * Requests are appended to three lists; RunTimers serves due invokes, due async resumes and
 * routines in that order, and RunEndOfFrame gives the routines a second pass. Cancelling or
 * stopping just sets a flag, so called code may do it while a list is being walked. Flagged
 * entries leave their list in RunTimers, which is also where stopped routines are destroyed.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/util/Log.h"

namespace Engine {

// --- invokes, routines, async ----------------------------------------------------------------

void Runtime::ScheduleInvoke(Component& owner, std::string method, float delay, float period) {
	invokes.push_back({Handle<Component>(&owner), std::move(method), scaledTime + std::max(0.0f, delay),
	                   period, frameCount});
}

// An empty method matches every invoke of the owner. A repeating invoke may cancel itself from
// inside its own call, as the sweep comes later.
void Runtime::CancelInvokes(const Component& owner, std::string_view method) {
	Handle<Component> h(&owner);
	for (auto& i : invokes)
		if (i.owner == h && (method.empty() || i.method == method)) i.cancelled = true;
}

bool Runtime::HasInvoke(const Component& owner, std::string_view method) const {
	Handle<Component> h(&owner);
	for (const auto& i : invokes)
		if (!i.cancelled && i.owner == h && (method.empty() || i.method == method)) return true;
	return false;
}

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
	if (!owner.IsAlive() || !owner.GetObject().ActiveInHierarchy()) {
		Log::Warning("Coroutine couldn't be started because the game object '" + owner.GetObject().Name() +
		             "' is inactive!");
		return {};
	}
	if (routine.Done()) return {};
	uint64_t id = nextRoutineId++;
	routines.push_back({id, Handle<Component>(&owner), routine.Release()});
	return {id};
}

void Runtime::StopRoutine(RoutineHandle handle) {
	for (auto& r : routines)
		if (r.id == handle.id) r.stopped = true;
}

void Runtime::StopRoutines(const Component& owner) {
	Handle<Component> h(&owner);
	for (auto& r : routines)
		if (r.owner == h) r.stopped = true;
}

bool Runtime::IsRoutineRunning(RoutineHandle handle) const {
	for (const auto& r : routines)
		if (r.id == handle.id) return !r.stopped;
	return false;
}

void Runtime::ScheduleAsyncResume(std::coroutine_handle<> h, double realSeconds) {
	asyncResumes.push_back({h, realTime + realSeconds, frameCount});
}

void Runtime::RunTimers() {
	// Invokes: scaled time, at the earliest in the frame after the call, one call per frame.
	const size_t invokeCount = invokes.size();
	for (size_t i = 0; i < invokeCount && i < invokes.size(); ++i) {
		Invoke& inv = invokes[i];
		if (inv.cancelled || inv.madeFrame >= frameCount || scaledTime + 1e-9 < inv.due) continue;
		Component* owner = inv.owner.Get();
		if (!owner) {
			inv.cancelled = true;
			continue;
		}
		// Copied because the called method may schedule invokes, and that push can reallocate the
		// list and leave inv dangling. The entry is updated before the call for the same reason.
		std::string method = inv.method;
		// Counted from the previous due time, so late frames cause no drift: due 1.0 with period
		// 0.5, run at 1.2, is next due at 1.5. A period of 0 repeats every fixedStep; a negative
		// one runs once.
		if (inv.period >= 0) {
			inv.due += inv.period > 0 ? inv.period : options.fixedStep;
		} else {
			inv.cancelled = true;
		}
		if (!owner->DispatchMessage(method, {}))
			Log::Warning("Invoke: " + std::string(owner->TypeName()) + " has no method " + method);
	}
	invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const Invoke& i) { return i.cancelled; }),
	              invokes.end());

	// Async delays: real time, resumed on the main thread in the order they fall due.
	std::vector<AsyncResume> due;
	// Due entries are moved out before any resumes, because a resumed coroutine may schedule
	// another delay and grow asyncResumes.
	for (auto it = asyncResumes.begin(); it != asyncResumes.end();) {
		if (it->madeFrame < frameCount && realTime + 1e-9 >= it->due) {
			due.push_back(*it);
			it = asyncResumes.erase(it);
		} else {
			++it;
		}
	}
	std::stable_sort(due.begin(), due.end(),
	                 [](const AsyncResume& a, const AsyncResume& b) { return a.due < b.due; });
	for (auto& a : due)
		a.handle.resume();

	AdvanceRoutines(false);
	std::vector<Routine::Handle> finished;
	routines.erase(std::remove_if(routines.begin(), routines.end(),
	                              [&](const RoutineEntry& r) {
		                              if (r.stopped) finished.push_back(r.handle);
		                              return r.stopped;
	                              }),
	               routines.end());
	// Destroying a coroutine frame runs the destructors of its locals, which may call back into
	// the runtime, so this waits until the erase is complete.
	for (auto h : finished)
		Routine::DestroyChain(h);
}

void Runtime::RunEndOfFrame() {
	AdvanceRoutines(true);
}

// Routines in start order; ones started meanwhile wait for the next pass. A resumed routine may
// start others (growing the list), so entries are re-read by index after each resume.
void Runtime::AdvanceRoutines(bool endOfFrame) {
	const size_t count = routines.size();
	for (size_t i = 0; i < count && i < routines.size(); ++i) {
		if (routines[i].stopped) continue;
		Component* owner = routines[i].owner.Get();
		// An inactive owner ends the routine for good; showing the object again does not continue
		// it.
		if (!owner || !owner->GetObject().ActiveInHierarchy()) {
			routines[i].stopped = true;
			continue;
		}
		if (Routine::Advance(routines[i].handle, endOfFrame)) routines[i].stopped = true;
	}
}

} // namespace Engine
