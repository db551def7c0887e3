/*
 * Decides when the review prompt may appear and carries it through to the platform's review flow
 * or, on an error, the store page. Control runs from the static entry point through an optional
 * pre-popup to a coroutine that requests the review and then launches it.
 */
#include "game/framework/RateUs/RateUs.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/services/Application.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/Review.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/InterstitialHistory.h"

namespace TamrokGame::RateUs {

using namespace Engine;

namespace {
const char* NameOf(ReviewError error) {
	switch (error) {
	case ReviewError::NoError:
		return "NoError";
	case ReviewError::Unavailable:
		return "Unavailable";
	case ReviewError::RequestFailed:
		return "RequestFailed";
	case ReviewError::LaunchFailed:
		return "LaunchFailed";
	}
	// Reached only by a value outside the enumerators above.
	return "Unknown";
}
} // namespace

void RateUs::StartRateFlow() {
	RateUs& self = Instance();
	if (InterstitialHistory::LastWasIn(InterstitialDistance)) {
		Log::Info("Last interstitial was in 20 seconds, postponing rate us popup");
		// The retry runs the whole check again, so an interstitial shown during the wait postpones
		// the prompt once more.
		Tw::DelayedCall(
		    InterstitialDistance, [] { StartRateFlow(); }, true)
		    .SetTarget(AnyHandle(HandleOf(self)));
		return;
	}
	if (RemoteConfig::GetBool(PrePopupSwitch, true)) {
		if (SceneObject* popup = self.prePopup.Get()) popup->SetActive(true);
		return;
	}
	self.ActivateFlow();
}

bool RateUs::IsPrePopupActive() {
	// TryInstance allows for there being no instance, which then reads as not active.
	RateUs* self = TryInstance();
	SceneObject* popup = self ? self->prePopup.Get() : nullptr;
	return popup && popup->ActiveSelf();
}

void RateUs::ActivateFlow() {
	if (SceneObject* popup = prePopup.Get()) popup->SetActive(false);
	RunFlow(HandleOf(*this));
}

// Takes a handle instead of using this, because the object can be destroyed while either await is
// pending; the handle is tested after each one before going on.
Async<> RateUs::RunFlow(Handle<RateUs> self) {
	const ReviewInfoResult request = co_await Review::RequestReviewFlow();
	if (!self.Get()) co_return;
	if (request.error != ReviewError::NoError) {
		Log::Info(std::string("Error occured during flow request: ") + NameOf(request.error));
		OpenStorePage();
		co_return;
	}
	const ReviewError launch = co_await Review::LaunchReviewFlow(request.info);
	if (!self.Get() || launch == ReviewError::NoError) co_return;
	Log::Info(std::string("Error occured during flow launch: ") + NameOf(launch));
	OpenStorePage();
}

void RateUs::OpenStorePage() {
	Application::OpenURL(std::string(StoreLinkPrefix) + Application::Identifier());
}

} // namespace TamrokGame::RateUs
