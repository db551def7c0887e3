#pragma once
// The HUD's small menu buttons, each one call bound to its click: four open a screen by name, one
// announces the start of play, and one opens the privacy policy. A family of field-less
// components kept together, as each is a single line of behaviour.

#include <string_view>

#include "engine/core/Component.h"

// The screen names the HUD opens, as they stand on their canvases.
namespace MenuScreens {
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view SideUpgrade = "SideUpgrade";
inline constexpr std::string_view Upgrade = "Upgrade";
} // namespace MenuScreens

class ButtonSettings : public Engine::Component {
public:
	void OnClick();
};

class ButtonShop : public Engine::Component {
public:
	void OnClick();
};

class ButtonSide : public Engine::Component {
public:
	void OnClick();
};

class ButtonUpgrade : public Engine::Component {
public:
	void OnClick();
};

// Announces "OnGameStarted" (no payload).
class ButtonStart : public Engine::Component {
public:
	void OnClick();
};

class PrivacyPolicy : public Engine::Component {
public:
	void OpenUrl(std::string_view url);
};
