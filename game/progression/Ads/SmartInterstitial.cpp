/*
 * Counts time in fixed steps while a player exists and, when the interval runs out, slides in a
 * short countdown and asks for an interstitial. The object outlives scene loads and looks up the
 * player again after each. The step counter, the countdown and the ad callbacks share timeElapsed,
 * so an ad shown from elsewhere also puts off the next one. A separate component polls for the end
 * of the tutorial and then shows the banner.
 */
#include "game/progression/Ads/SmartInterstitial.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/Ads/RemoteConfigWrapper.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/InterstitialHistory.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/Player.h"

namespace {
constexpr std::string_view ModeName(Engine::LoadSceneMode mode) {
	return mode == Engine::LoadSceneMode::Additive ? "Additive" : "Single";
}
} // namespace

bool SmartInterstitial::LastInterstitialWasIn(float time) {
	// False without a living instance, whatever the history says.
	return TryInstance() && InterstitialHistory::LastWasIn(time);
}

float SmartInterstitial::RemoteInterval() {
	const float remote = RemoteConfigWrapper::GetFloatValue("TimedISCooldown", DefaultInterval);
	// A remote value that is not finite, zero or negative falls back to the default; an interval
	// of 0 would run out on every step.
	return std::isfinite(remote) && remote > 0.0f ? remote : DefaultInterval;
}

void SmartInterstitial::Start() {
	if (!RemoteConfigWrapper::GetBoolValue("HasTimedIS", true)) {
		Engine::Log::Info("No timed IS");
		Engine::Destroy(GetObject());
		return;
	}
	Engine::Log::Info("Has timed IS");
	Engine::Runtime::Current().sceneLoaded.AddListener(Engine::HandleOf(*this),
	                                                   &SmartInterstitial::OnSceneLoaded);
	// Kept across loads, so the count and the subscriptions below carry on from scene to scene.
	Engine::KeepAcrossLoads(GetObject());
	interstitialTime = RemoteInterval();
	const Engine::Handle<SmartInterstitial> self = Engine::HandleOf(*this);
	TamrokMediation::OnRewardedAdRewardReceived().AddListener(self,
	                                                          &SmartInterstitial::OnRewardedAdRewardReceived);
	TamrokMediation::OnRewardedAdDisplayed().AddListener(self, &SmartInterstitial::OnRewardedAdDisplayed);
	TamrokMediation::OnInterstitialDisplayed().AddListener(self,
	                                                       &SmartInterstitial::OnInterstitialAdDisplayed);
	subscribed = true;
}

void SmartInterstitial::OnDestroy() {
	// Start may have removed the object before subscribing, and then there is nothing to undo.
	if (!subscribed) return;
	const Engine::Handle<SmartInterstitial> self = Engine::HandleOf(*this);
	Engine::Runtime::Current().sceneLoaded.RemoveListener(self, &SmartInterstitial::OnSceneLoaded);
	TamrokMediation::OnRewardedAdRewardReceived().RemoveListener(
	    self, &SmartInterstitial::OnRewardedAdRewardReceived);
	TamrokMediation::OnRewardedAdDisplayed().RemoveListener(self, &SmartInterstitial::OnRewardedAdDisplayed);
	TamrokMediation::OnInterstitialDisplayed().RemoveListener(self,
	                                                          &SmartInterstitial::OnInterstitialAdDisplayed);
}

void SmartInterstitial::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode) {
	Engine::Log::Info("OnSceneLoaded: " + scene.Name());
	Engine::Log::Info(std::string(ModeName(mode)));
	Player* found = Engine::FindFirstObjectOfType<Player>();
	player = found ? Engine::HandleOf(*found) : Engine::Handle<Player>();
}

void SmartInterstitial::FixedUpdate(float stepTime) {
	// In a scene without a player the count pauses and keeps its value.
	if (!player.Get()) return;
	timeElapsed += stepTime;
	if (timeElapsed < interstitialTime) return;
	timeElapsed = 0.0f;
	Engine::Log::Info(std::string(ElapsedLine));
	// One countdown at a time: a short interval that runs out again mid-countdown only resets.
	if (!countdown.IsRunning()) countdown = StartRoutine(TriggerAdAsync());
}

void SmartInterstitial::Slide(float x, bool in) {
	Engine::Ui::RectTransform* panel = coffeeBreakPanel.Get();
	if (!panel) return;
	const Engine::Handle<Engine::Ui::RectTransform> h = Engine::HandleOf(*panel);
	// Only x is moved; y is read back at each step, so a change to it during the slide is kept.
	Engine::Tw::To(
	    Engine::AnyHandle(h), [h] { return h.Get()->AnchoredPosition().x; },
	    [h](float v) {
		    h.Get()->SetAnchoredPosition({v, h.Get()->AnchoredPosition().y});
	    },
	    x, SlideSeconds)
	    .SetEase(in ? Engine::Tw::Ease::OutBack : Engine::Tw::Ease::InBack);
}

Engine::Routine SmartInterstitial::TriggerAdAsync() {
	// The count was already reset, so during the tutorial the next try comes a full interval
	// later.
	if (!SaveData::IsTutorialFinished()) co_return;
	auto say = [this](int n) {
		if (auto* text = coffeeBreakText.Get()) text->SetText(fmt::format("Coffee break in {}", n));
	};
	say(CountdownFrom);
	Slide(0.0f, true);
	// From 3 the text shows 3, 2 and 1 for a second each, and the ad is asked for after three
	// seconds.
	for (int n = CountdownFrom; n >= 1; --n) {
		say(n);
		co_await Engine::WaitForSeconds(1.0f);
	}
	Slide(RestingX, false);
	TamrokMediation::ShowInterstitial([] { InterstitialHistory::MarkShown(); }, nullptr, Placement);
	// FixedUpdate kept counting during the countdown; from here a full interval runs again,
	// whether or not an ad appears.
	timeElapsed = 0.0f;
}

void SmartInterstitial::StopCountdown() {
	// This also cancels the coming ad, since the routine asks for it only at its end.
	StopRoutine(countdown);
	countdown = {};
}

void SmartInterstitial::OnRewardedAdDisplayed() {
	if (!RemoteConfigWrapper::GetBoolValue("IS_ResetOnRewarded", true)) {
		// Puts the next ad off without a full reset. The count may go below 0, and several videos
		// add up.
		timeElapsed -= RewardedSetBack;
		return;
	}
	timeElapsed = 0.0f;
	// Stopped before the panel slides out, or the countdown would go on and ask for an
	// interstitial after the video.
	StopCountdown();
	Engine::Log::Info(std::string(ResetLine));
	Slide(RestingX, false);
}

void SmartInterstitial::OnRewardedAdRewardReceived() {
	if (!RemoteConfigWrapper::GetBoolValue("IS_ResetOnRewarded", true)) return;
	// Reset a second time, so time counted between the video's display and its reward does not
	// bring the next ad closer.
	timeElapsed = 0.0f;
	StopCountdown();
}

void SmartInterstitial::OnInterstitialAdDisplayed() {
	timeElapsed = 0.0f;
}

// Banner --------------------------------------------------------------------------------------

void BannerActivator::Start() {
	StartRoutine(WaitAndShow());
}

Engine::Routine BannerActivator::WaitAndShow() {
	// This first wait applies even when the tutorial is already finished, so the banner never
	// shows at once.
	co_await Engine::WaitForSeconds(CheckSeconds);
	while (!SaveData::IsTutorialFinished())
		co_await Engine::WaitForSeconds(CheckSeconds);
	ShowBanner();
}

void BannerActivator::ShowBanner() {
	// Tested here too, so a call that does not come through the wait shows nothing during the
	// tutorial.
	if (SaveData::IsTutorialFinished()) TamrokMediation::ShowBanner(Placement);
}
