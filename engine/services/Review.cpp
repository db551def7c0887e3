/*
 * Plays the two review steps as coroutines that read a preset result, wait, then report it. A
 * successful request hands out the next id, counting up from 1, and a launch succeeds only with a
 * positive id.
 */
#include "engine/services/Review.h"

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Engine {

struct Review::State : RuntimeSystem {
	ReviewError requestResult = ReviewError::NoError;
	ReviewError launchResult = ReviewError::NoError;
	int nextFlowId = 1;
	int launches = 0;
};

Async<ReviewInfoResult> Review::RequestReviewFlow() {
	// Read before the wait, so a result set while this request is waiting does not affect it.
	const ReviewError error = Runtime::Current().Get<State>().requestResult;
	co_await Delay(0);
	ReviewInfoResult result{error, {}};
	if (error == ReviewError::NoError) result.info.id = Runtime::Current().Get<State>().nextFlowId++;
	co_return result;
}

Async<ReviewError> Review::LaunchReviewFlow(const ReviewInfo& info) {
	// Copied because info is a reference, and the caller's object may be gone when the coroutine
	// resumes.
	const int id = info.id;
	ReviewError error = Runtime::Current().Get<State>().launchResult;
	// A preset error takes precedence; a default ReviewInfo has id 0 and ends here.
	if (id <= 0 && error == ReviewError::NoError) error = ReviewError::LaunchFailed; // no granted flow
	co_await Delay(0);
	if (error == ReviewError::NoError) {
		++Runtime::Current().Get<State>().launches;
		Log::Info("Review: review flow " + std::to_string(id) + " shown");
	}
	co_return error;
}

int Review::LaunchCount() {
	return Runtime::Current().Get<State>().launches;
}

void Review::SetRequestResult(ReviewError error) {
	Runtime::Current().Get<State>().requestResult = error;
}

void Review::SetLaunchResult(ReviewError error) {
	Runtime::Current().Get<State>().launchResult = error;
}

} // namespace Engine
