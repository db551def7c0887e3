/*
 * Shows the tier new pieces come at as a label and a picture. Start draws it once from the
 * assigned upgrade, and while enabled the component redraws through the same Refresh on
 * "OnUpgrade". The upgrade passed in only decides whether to redraw; the tier itself is read from
 * SlotManager.
 */
#include "game/side/MergeSystem/ButtonBuy.h"

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/side/MergeSystem/SlotManager.h"

namespace TamrokGame::SlotSystem {

using TamrokGame::EventSystem::EventManager;

namespace {
constexpr std::string_view UpgradeEvent = "OnUpgrade";
}

void ButtonBuy::Start() {
	if (upgrade) Refresh(*upgrade);
}

void ButtonBuy::OnEnable() {
	EventManager::StartListening(UpgradeEvent, *this, &ButtonBuy::Refresh);
}

void ButtonBuy::OnDisable() {
	EventManager::StopListening(UpgradeEvent, *this, &ButtonBuy::Refresh);
}

void ButtonBuy::Refresh(UpgradeSystem::Upgrade& raised) {
	// Start passes through this filter too, so an assigned upgrade with another key draws nothing.
	if (raised.key != SlotManager::PlayerKey) return;
	// Without a board the badge falls back to tier 0, which reads "lvl1".
	const SlotManager* board = SlotManager::TryInstance();
	const int tier = board ? board->GetCurrentPlayerLevelIndex() : 0;
	// A tier beyond the picture list keeps the last picture, while the label below still moves on.
	if (Engine::Ui::Image* image = renderImage.Get();
	    image && tier < static_cast<int>(renderPerLevel.size())) {
		image->sprite = renderPerLevel[static_cast<size_t>(tier)].sprite;
		image->color = renderPerLevel[static_cast<size_t>(tier)].color;
	}
	if (Engine::Ui::Text* label = levelText.Get())
		label->SetText("lvl" + Engine::FormatInt(tier + 1, Engine::Culture::Invariant()));
}

} // namespace TamrokGame::SlotSystem
