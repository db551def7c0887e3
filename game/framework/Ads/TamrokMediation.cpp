/*
 * Checks a format's switch on each show call, then either logs a line or runs the caller's
 * callback. The reads go through RemoteConfigWrapper with a default of true, so a format that is
 * not configured takes the logging path. The events sit in a runtime system behind Current().
 */
#include "game/framework/Ads/TamrokMediation.h"

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"
#include "game/framework/Ads/RemoteConfigWrapper.h"

namespace {
struct Notifications : Engine::RuntimeSystem {
	Engine::Event<> interstitialDisplayed, rewardedDisplayed, rewardReceived;
};
Notifications& Current() {
	return Engine::Runtime::Current().Get<Notifications>();
}
} // namespace

Engine::Event<>& TamrokMediation::OnInterstitialDisplayed() {
	return Current().interstitialDisplayed;
}
Engine::Event<>& TamrokMediation::OnRewardedAdDisplayed() {
	return Current().rewardedDisplayed;
}
Engine::Event<>& TamrokMediation::OnRewardedAdRewardReceived() {
	return Current().rewardReceived;
}

void TamrokMediation::ShowRewarded(const Callback& onRewarded, const FailCallback& /*onFail*/,
                                   std::string_view /*placementName*/, const Callback& /*onTicketUsed*/) {
	// On this path neither callback runs, so a caller must not block its own flow waiting for one.
	if (RemoteConfigWrapper::GetBoolValue(RewardedSwitch, true)) {
		Engine::Log::Info(std::string(RewardedLine));
		return;
	}
	// Calling an empty std::function throws, hence the test.
	if (onRewarded) onRewarded();
}

void TamrokMediation::ShowInterstitial(const Callback& onSuccess, const FailCallback& /*onFail*/,
                                       std::string_view /*placementName*/) {
	if (RemoteConfigWrapper::GetBoolValue(InterstitialSwitch, true)) {
		Engine::Log::Info(std::string(InterstitialLine));
		return;
	}
	if (onSuccess) onSuccess();
}

void TamrokMediation::ShowBanner(std::string_view /*placementName*/) {
	if (RemoteConfigWrapper::GetBoolValue(BannerSwitch, true)) Engine::Log::Info(std::string(BannerLine));
}

// Does not read the banner switch, so the line is written even when ShowBanner wrote none.
void TamrokMediation::HideBanner() {
	Engine::Log::Info(std::string(BannerHiddenLine));
}

void TamrokMediation::ChildAwake() {
	Engine::KeepAcrossLoads(GetObject());
}
