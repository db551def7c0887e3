/*
 * Writes the player's level to a label at the first frame and again on each level-up event while
 * enabled. The event carries no number, so Show asks the player found in the scene every time.
 */
#include "game/presentation/MoneyPopper/LevelText.h"

#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/IPlayerLevel.h"

using TamrokGame::EventSystem::EventManager;

void LevelText::Start() {
	if (!textField.Get()) textField = Engine::Handle<Engine::Ui::Text>(GetComponent<Engine::Ui::Text>());
	Show();
}

void LevelText::OnEnable() {
	EventManager::StartListening(OnLevelUp, *this, &LevelText::LevelUp);
}
void LevelText::OnDisable() {
	EventManager::StopListening(OnLevelUp, *this, &LevelText::LevelUp);
}
void LevelText::LevelUp() {
	Show();
}

// A scene without a player (a menu) shows level 1, the level every player starts at.
void LevelText::Show() {
	Engine::Ui::Text* text = textField.Get();
	if (!text) return;
	// Looked up on each draw and not stored, so no pointer to a player is kept between draws.
	const IPlayerLevel* player = Engine::FindFirstObjectOfType<IPlayerLevel>();
	text->SetText(std::string(Prefix) + Engine::FormatInt(player ? player->Level() : 1));
}
