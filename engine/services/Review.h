#pragma once
// The in-app review prompt, in its two steps: request a review flow, then launch it. Each step is
// an Async that completes one frame after the call with NoError, unless a test set another result.
// Nothing is shown on the desktop; launches are counted for tests.

#include "engine/core/Async.h"

namespace Engine {

enum class ReviewError { NoError = 0, Unavailable = 1, RequestFailed = 2, LaunchFailed = 3 };

struct ReviewInfo {
	int id = 0; // > 0 for a granted flow
};

struct ReviewInfoResult {
	ReviewError error = ReviewError::NoError;
	ReviewInfo info; // meaningful when error is NoError
};

class Review {
public:
	static Async<ReviewInfoResult> RequestReviewFlow();
	static Async<ReviewError> LaunchReviewFlow(const ReviewInfo& info);
	static int LaunchCount(); // launches that succeeded

	// Headless: the results of later calls.
	static void SetRequestResult(ReviewError error);
	static void SetLaunchResult(ReviewError error);

private:
	struct State;
};

} // namespace Engine
