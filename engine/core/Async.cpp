/*
 * Hands timed coroutine resumes to the current Runtime and turns escaped exceptions into text kept
 * in the shared state.
 */
#include "engine/core/Async.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Engine::Detail {

AsyncState::~AsyncState() {
	if (faulted && !observed) Log::Error("Unobserved exception in an async task: " + exception);
}

void ScheduleResume(std::coroutine_handle<> h, double realSeconds) {
	Runtime::Current().ScheduleAsyncResume(h, realSeconds);
}

void CaptureException(AsyncState& state) {
	state.faulted = true;
	try {
		// Rethrows the exception in flight to learn its type; outside a handler this would
		// terminate.
		throw;
	} catch (const std::exception& e) {
		state.exception = e.what();
	} catch (...) {
		state.exception = "unknown exception";
	}
}

} // namespace Engine::Detail
