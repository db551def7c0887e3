#pragma once
// An interstitial after every stretch of play: it counts physics time while the loaded scene has a
// player and, once the interval is over and the tutorial is done, slides in a "Coffee break in 5"
// panel that counts down to 1, slides it out and asks the ad facade for an interstitial. Its remote
// switches decide whether it runs ("HasTimedIS") and how long the interval is ("TimedISCooldown").
// It lives across scene loads, so it belongs in the first scene.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class Player;

class SmartInterstitial : public TamrokGame::Singleton::SingletonBehaviour<SmartInterstitial> {
public:
	static constexpr std::string_view Placement = "SmartIS";
	static constexpr float DefaultInterval = 120.0f;
	static constexpr int CountdownFrom = 5;
	static constexpr float SlideSeconds = 0.5f;
	static constexpr float RestingX = -400.0f; // the panel's anchored x while away
	static constexpr float RewardedSetBack = 10.0f;
	static constexpr std::string_view ElapsedLine = "[SmartInterstitial] Time elapsed, showing interstitial";
	static constexpr std::string_view ResetLine =
	    "[SmartInterstitial] Rewarded ad displayed, resetting timer";

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Ui::Canvas> canvas; // not read
	Engine::Handle<Engine::Ui::RectTransform> coffeeBreakPanel;
	Engine::Handle<Engine::Ui::Text> coffeeBreakText;
	float interstitialTime = DefaultInterval;
	float timeElapsed = 0.0f;
	Engine::Handle<Player> player;

	// An interstitial succeeded less than `time` seconds ago (false while none runs this session).
	static bool LastInterstitialWasIn(float time);
	// The remote interval, or the default for one at or below 0 or not a number.
	static float RemoteInterval();

	void OnRewardedAdDisplayed();
	void OnRewardedAdRewardReceived();
	void OnInterstitialAdDisplayed();
	void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
	bool CountdownRunning() const { return countdown.IsRunning(); }

protected:
	void Start() override;
	void FixedUpdate(float stepTime) override;
	void OnDestroy() override;

private:
	Engine::Routine TriggerAdAsync();
	void Slide(float x, bool in);
	void StopCountdown();

	Engine::RoutineHandle countdown;
	bool subscribed = false;
};

// Asks for the banner five seconds in, or, while the tutorial is unfinished, as soon as a check
// every five seconds finds it finished. Once per scene run.
class BannerActivator : public Engine::Component {
public:
	static constexpr std::string_view Placement = "default";
	static constexpr float CheckSeconds = 5.0f;

	void ShowBanner();

protected:
	void Start() override;

private:
	Engine::Routine WaitAndShow();
};
