/*
 * Turns menu clicks into single calls: the screen buttons share one helper that passes a name to
 * the screen manager, while the start button raises an event and the policy button hands its
 * address to the platform.
 */
#include "game/presentation/Menus/MenuButtons.h"

#include "engine/services/Application.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/LevelSystem/LevelManager.h"
#include "game/framework/UISystem/UIManager.h"

namespace {
// A scene without a screen manager has nothing to open; the tap is simply lost.
void Open(std::string_view screen) {
	if (auto* ui = TamrokGame::UISystem::UIManager::TryInstance()) ui->ActivateWithName(screen);
}
} // namespace

void ButtonSettings::OnClick() {
	Open(MenuScreens::Settings);
}

void ButtonShop::OnClick() {
	Open(MenuScreens::Shop);
}

void ButtonSide::OnClick() {
	Open(MenuScreens::SideUpgrade);
}

void ButtonUpgrade::OnClick() {
	Open(MenuScreens::Upgrade);
}

void ButtonStart::OnClick() {
	// Sent over the event bus, so the button needs no reference to whatever starts play.
	TamrokGame::EventSystem::EventManager::TriggerEvent(TamrokGame::LevelSystem::GameManager::OnGameStarted);
}

void PrivacyPolicy::OpenUrl(std::string_view url) {
	Engine::Application::OpenURL(url);
}
