#pragma once
// The offer and ad pieces every gameplay scene can hold: the managers (reward countdowns, speed
// boost, banner), the HUD's countdown container, the pop-ups "MoneyOffer", "SpeedUp" and one hire
// pop-up per worker of staff.json, and the timed "Coffee break" panel the first scene keeps.

#include <string>

#include "engine/core/Scene.h"

namespace Content {

// RVTimerManager, SpeedUpManager, Speeder (1 → 1.5 for 60 s) and BannerActivator under `parent`.
void BuildAdManagers(Engine::SceneBuildContext& ctx, Engine::Transform& parent);
// The countdown container at the HUD's top left, under the counters, and the countdown widget.
void BuildRewardTimers(Engine::SceneBuildContext& ctx, Engine::Transform& hudCanvas);
// "MoneyOffer", "SpeedUp" and the hire pop-ups, each opened and closed by its zone's events.
void BuildOfferScreens(Engine::SceneBuildContext& ctx);
// The timed interstitial with its panel, resting off screen; kept across scene loads.
void BuildCoffeeBreak(Engine::SceneBuildContext& ctx);

// A hire pop-up's screen name and its zone's events.
std::string StaffScreenName(const std::string& staffName);
std::string StaffOpenEvent(const std::string& staffName);
std::string StaffCloseEvent(const std::string& staffName);

} // namespace Content
