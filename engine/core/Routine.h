#pragma once
// Timed routines as C++20 coroutines. A routine runs synchronously to its first co_await, then the
// runtime resumes it in the timer phase of a later frame once its wait is over:
//
//   Engine::Routine LoadBar::Fill() {
//       while (progress < 1.0f) { progress += 0.1f; co_await Engine::NextFrame(); }
//       co_await Engine::WaitForSeconds(0.5f);
//   }
//   ... StartRoutine(Fill());
//
// Every wait yields at least one frame. A routine may co_await another Routine, which then runs
// inside it. The owning component (see Component::StartRoutine) decides its lifetime.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame, Inner };

struct RoutineWait {
	WaitKind kind = WaitKind::None;
	double start = 0;   // clock reading when the wait began
	float seconds = 0;  // for Seconds and SecondsRealtime
	uint64_t frame = 0; // frame in which the wait began
	std::function<bool()> predicate;
};

class Routine {
public:
	struct promise_type {
		RoutineWait wait;
		std::coroutine_handle<promise_type> inner; // a routine this one is awaiting

		Routine get_return_object() {
			return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
		}
		std::suspend_never initial_suspend() noexcept { return {}; }
		std::suspend_always final_suspend() noexcept { return {}; }
		void return_void() {}
		void unhandled_exception();
	};
	using Handle = std::coroutine_handle<promise_type>;

	Routine() = default;
	explicit Routine(Handle h) : handle(h) {}
	Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
	Routine& operator=(Routine&& o) noexcept {
		if (this != &o) {
			Reset();
			handle = std::exchange(o.handle, {});
		}
		return *this;
	}
	~Routine() { Reset(); }

	bool Done() const { return !handle || handle.done(); }
	Handle Release() { return std::exchange(handle, {}); }

	// Awaiting a routine runs it to its end inside the awaiting one.
	bool await_ready() const noexcept { return Done(); }
	void await_suspend(Handle outer) noexcept;
	void await_resume() noexcept {}

	// Resumes the routine (and first any routine it awaits) when its wait is over. Returns true
	// when the routine is finished. Used by the runtime's scheduler.
	static bool Advance(Handle h, bool endOfFrame);
	static void DestroyChain(Handle h); // frees the routine and every routine it awaits

private:
	void Reset() {
		if (handle) DestroyChain(std::exchange(handle, {}));
	}
	Handle handle;
};

// A routine started on a component: reads inactive once it has ended or been stopped.
struct RoutineHandle {
	uint64_t id = 0;
	bool IsRunning() const;
	bool operator==(const RoutineHandle&) const = default;
};

namespace Detail {
struct RoutineAwaiter {
	RoutineWait wait;
	bool await_ready() const noexcept { return false; }
	void await_suspend(Routine::Handle h) noexcept;
	void await_resume() const noexcept {}
};
} // namespace Detail

Detail::RoutineAwaiter NextFrame();
Detail::RoutineAwaiter WaitForSeconds(float seconds);         // scaled time
Detail::RoutineAwaiter WaitForSecondsRealtime(float seconds); // unscaled time
Detail::RoutineAwaiter WaitUntil(std::function<bool()> predicate);
Detail::RoutineAwaiter WaitWhile(std::function<bool()> predicate);
Detail::RoutineAwaiter EndOfFrame();

} // namespace Engine
