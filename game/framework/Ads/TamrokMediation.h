#pragma once
// The one door to rewarded videos, interstitials and the banner. This build carries no ad network:
// while a format's remote switch is on, a call writes the line that stands for the ad and nothing
// comes back; while it is off, the reward or the success runs at once, inside the call. The switches
// are read at every call, so a change of the remote configuration reaches the next one. The
// placement names say which button asked; the facade does not use them.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class TamrokMediation : public TamrokGame::Singleton::SingletonBehaviour<TamrokMediation> {
public:
	using Callback = std::function<void()>;
	using FailCallback = std::function<void(const std::string&)>;

	static constexpr std::string_view RewardedSwitch = "HasRewarded";
	static constexpr std::string_view InterstitialSwitch = "HasInterstitial";
	static constexpr std::string_view BannerSwitch = "HasBanner";
	static constexpr std::string_view RewardedLine = "Rewarded shown";
	static constexpr std::string_view InterstitialLine = "Interstitial shown";
	static constexpr std::string_view BannerLine = "Banner shown";
	static constexpr std::string_view BannerHiddenLine = "Banner hidden";

	// Raised by an ad network when its ads show or pay; this build has none, so nothing raises them.
	// One set per runtime.
	static Engine::Event<>& OnInterstitialDisplayed();
	static Engine::Event<>& OnRewardedAdDisplayed();
	static Engine::Event<>& OnRewardedAdRewardReceived();

	static bool IsRewardedReady() { return true; }
	static void ShowRewarded(const Callback& onRewarded, const FailCallback& onFail,
	                         std::string_view placementName, const Callback& onTicketUsed = nullptr);
	static void ShowInterstitial(const Callback& onSuccess, const FailCallback& onFail,
	                             std::string_view placementName);
	static void ShowBanner(std::string_view placementName);
	static void HideBanner();

protected:
	void ChildAwake() override; // the facade's object outlives scene loads
};
