#pragma once
// Awaitable real-time work that belongs to no object, such as a queue's "wait 500 ms, then move the
// next guest". An Async starts eagerly, resumes in the timer phase on the main thread, and may be
// dropped by the caller (the work goes on). Code re-checks its handles after each co_await, since
// anything may have been destroyed meanwhile. An exception inside is captured (IsFaulted, Exception)
// and logged as an error if nobody looked at it.
//
//   Engine::Async<> Line::MoveUp() { co_await Engine::Delay(500); if (auto* l = self.Get()) ... }

#include <coroutine>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

namespace Detail {
struct AsyncState {
	bool done = false;
	bool faulted = false;
	bool observed = false;
	std::string exception;
	std::coroutine_handle<> continuation; // an Async awaiting this one
	~AsyncState();
};

template <class T> struct AsyncValueState : AsyncState { std::optional<T> value; };
template <> struct AsyncValueState<void> : AsyncState {};

void ScheduleResume(std::coroutine_handle<> h, double realSeconds); // resume in phase 8
void CaptureException(AsyncState& state);
} // namespace Detail

template <class T = void> class Async {
public:
	using State = Detail::AsyncValueState<T>;

	struct PromiseBase {
		std::shared_ptr<State> state = std::make_shared<State>();
		std::suspend_never initial_suspend() noexcept { return {}; }
		// The frame frees itself at the end; the shared state outlives it for the awaiting side.
		auto final_suspend() noexcept {
			struct Final {
				bool await_ready() noexcept { return false; }
				std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept {
					auto next = continuation;
					self.destroy();
					return next ? next : std::noop_coroutine();
				}
				void await_resume() noexcept {}
				std::coroutine_handle<> continuation;
			};
			state->done = true;
			return Final{state->continuation};
		}
		void unhandled_exception() { Detail::CaptureException(*state); }
		Async get_return_object() { return Async(state); }
	};
	struct VoidPromise : PromiseBase {
		void return_void() {}
	};
	struct ValuePromise : PromiseBase {
		template <class U> void return_value(U&& v) { this->state->value = std::forward<U>(v); }
	};
	using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

	Async() = default;
	bool IsDone() const { return state && state->done; }
	bool IsFaulted() const {
		if (state) state->observed = true;
		return state && state->faulted;
	}
	std::string Exception() const {
		if (!state) return {};
		state->observed = true;
		return state->exception;
	}
	// The result once done (a default value before, or after a fault).
	template <class U = T>
	requires(!std::is_void_v<U>) U Result()
	const { return state && state->value ? *state->value : U{}; }

	bool await_ready() const noexcept { return !state || state->done; }
	void await_suspend(std::coroutine_handle<> h) noexcept { state->continuation = h; }
	auto await_resume() const {
		if constexpr (!std::is_void_v<T>) return Result();
	}

private:
	explicit Async(std::shared_ptr<State> s) : state(std::move(s)) {}
	std::shared_ptr<State> state;
};

// Waits `milliseconds` of real time (untouched by time scales), resuming in the timer phase.
struct Delay {
	explicit Delay(int milliseconds) : seconds(milliseconds / 1000.0) {}
	bool await_ready() const noexcept { return false; }
	void await_suspend(std::coroutine_handle<> h) const { Detail::ScheduleResume(h, seconds); }
	void await_resume() const noexcept {}
	double seconds;
};

} // namespace Engine
