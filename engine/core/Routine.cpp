/*
 * Decides when a suspended routine may go on and resumes it. The wait functions build an awaiter,
 * whose await_suspend stores the wait in the routine's promise; Advance later tests that wait and
 * resumes the coroutine. Awaited routines form a chain through promise.inner, which Advance
 * follows inwards and DestroyChain frees.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Engine {

// Rethrows the exception in flight to learn its type, and swallows it after logging. The coroutine
// then reaches its final suspend and counts as done, so a routine awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
	try {
		throw;
	} catch (const std::exception& e) {
		Log::Error(std::string("Routine threw: ") + e.what());
	} catch (...) {
		Log::Error("Routine threw an unknown exception");
	}
}

void Routine::await_suspend(Handle outer) noexcept {
	auto& wait = outer.promise().wait;
	wait = {};
	wait.kind = WaitKind::Inner;
	// Ownership moves to the outer promise, so the emptied Routine temporary frees nothing when it
	// is destroyed.
	outer.promise().inner = Release();
}

static bool WaitOver(const RoutineWait& wait, bool endOfFrame) {
	Runtime& rt = Runtime::Current();
	// Tested before the frame check, so a wait begun in Update can end in that same frame.
	if (wait.kind == WaitKind::EndOfFrame) return endOfFrame;
	if (endOfFrame) return false;
	if (rt.FrameCount() <= wait.frame) return false; // every wait yields at least one frame
	switch (wait.kind) {
	case WaitKind::None:
	case WaitKind::NextFrame:
		return true;
	case WaitKind::Seconds:
		// The tolerance absorbs float steps: fifty of 0.02f add up to about 0.99999998, which must
		// still end a one second wait on the fiftieth frame.
		return rt.ScaledTime() - wait.start >= wait.seconds - 1e-7;
	case WaitKind::SecondsRealtime:
		return rt.UnscaledTime() - wait.start >= wait.seconds - 1e-7;
	case WaitKind::Until:
		return wait.predicate();
	case WaitKind::While:
		return !wait.predicate();
	default:
		return false;
	}
}

bool Routine::Advance(Handle h, bool endOfFrame) {
	if (!h || h.done()) return true;
	auto& p = h.promise();
	if (p.wait.kind == WaitKind::Inner) {
		if (!Advance(p.inner, endOfFrame)) return false;
		DestroyChain(p.inner);
		p.inner = {};
		// The awaited routine has ended: the outer one carries on at once.
	} else if (!WaitOver(p.wait, endOfFrame)) {
		return false;
	}
	// Cleared before resuming, because the next co_await writes its new wait into this same field.
	p.wait = {};
	h.resume();
	return h.done();
}

void Routine::DestroyChain(Handle h) {
	while (h) {
		// Read first, since the promise dies with the frame that destroy frees.
		Handle inner = h.promise().inner;
		h.destroy();
		h = inner;
	}
}

namespace Detail {
void RoutineAwaiter::await_suspend(Routine::Handle h) noexcept {
	Runtime& rt = Runtime::Current();
	RoutineWait w = wait;
	// Stamped at suspension, not when the awaiter was made, so the wait counts from the co_await
	// itself.
	w.frame = rt.FrameCount();
	w.start = w.kind == WaitKind::SecondsRealtime ? rt.UnscaledTime() : rt.ScaledTime();
	h.promise().wait = std::move(w);
}
} // namespace Detail

static Detail::RoutineAwaiter Make(WaitKind kind, float seconds = 0, std::function<bool()> pred = {}) {
	RoutineWait w;
	w.kind = kind;
	w.seconds = seconds;
	w.predicate = std::move(pred);
	return {std::move(w)};
}

Detail::RoutineAwaiter NextFrame() {
	return Make(WaitKind::NextFrame);
}
Detail::RoutineAwaiter WaitForSeconds(float seconds) {
	return Make(WaitKind::Seconds, seconds);
}
Detail::RoutineAwaiter WaitForSecondsRealtime(float seconds) {
	return Make(WaitKind::SecondsRealtime, seconds);
}
Detail::RoutineAwaiter WaitUntil(std::function<bool()> p) {
	return Make(WaitKind::Until, 0, std::move(p));
}
Detail::RoutineAwaiter WaitWhile(std::function<bool()> p) {
	return Make(WaitKind::While, 0, std::move(p));
}
Detail::RoutineAwaiter EndOfFrame() {
	return Make(WaitKind::EndOfFrame);
}

} // namespace Engine
