#pragma once
// The review prompt. StartRateFlow keeps 20 s away from the last interstitial (it retries every
// 20 s of unscaled time until none is that recent), then shows the game's own pre-popup when the
// remote switch "ShowReviewPrePopup" is on (default), or runs the platform's review flow at once.
// The pre-popup's accepting button is bound to ActivateFlow. A flow that fails to be requested or
// launched opens the game's store page instead. Nothing is counted or stored between prompts.
//
// Scenes place one RateUs with its pre-popup (hidden) on the level-end screen; the level-success
// button calls StartRateFlow after the first level, and a RateUsTrigger lets a scene bind it.

#include <string_view>

#include "engine/core/Async.h"
#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

namespace Engine {
class SceneObject;
}

namespace TamrokGame::RateUs {

class RateUs : public Singleton::SingletonBehaviour<RateUs> {
public:
	static constexpr float InterstitialDistance = 20.0f;
	static constexpr std::string_view PrePopupSwitch = "ShowReviewPrePopup";
	static constexpr std::string_view StoreLinkPrefix = "market://details?id=";

	Engine::Handle<Engine::SceneObject> prePopup; // inspector: the game's own panel, hidden

	static void StartRateFlow();
	static bool IsPrePopupActive();
	void ActivateFlow(); // hides the pre-popup and runs the platform flow

private:
	static Engine::Async<> RunFlow(Engine::Handle<RateUs> self);
	static void OpenStorePage();
};

} // namespace TamrokGame::RateUs
