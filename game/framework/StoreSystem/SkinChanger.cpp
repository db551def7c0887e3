/*
 * Copies the sprite and colour of the matching skin entry onto an image. Start draws the saved
 * skin, and equip events heard between OnEnable and OnDisable redraw it through the same Show.
 */
#include "game/framework/StoreSystem/SkinChanger.h"

#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/StoreSystem/Store.h"

namespace TamrokGame::StoreSystem {

using EventSystem::EventManager;

void SkinChanger::Start() {
	if (!target.Get())
		if (auto* own = GetObject().GetComponent<Engine::Ui::Image>()) target = Engine::HandleOf(*own);
	Show(SaveData::GetEquippedItem(StoreItemType::Skin));
}

void SkinChanger::OnEnable() {
	EventManager::StartListening(Store::OnItemEquippedEvent, *this, &SkinChanger::OnItemEquipped);
}

// Mirrors OnEnable, with the same event and method, so a disabled changer stops hearing equips.
void SkinChanger::OnDisable() {
	EventManager::StopListening(Store::OnItemEquippedEvent, *this, &SkinChanger::OnItemEquipped);
}

void SkinChanger::OnItemEquipped(StoreItemType type, const std::string& key) {
	if (type == StoreItemType::Skin) Show(key);
}

void SkinChanger::Show(const std::string& key) {
	Engine::Ui::Image* image = target.Get();
	if (!image) return;
	// The first entry with the key wins; a later duplicate is not reached.
	for (const SkinData& skin : skins)
		if (skin.key == key) {
			image->sprite = skin.sprite;
			image->color = skin.color;
			return;
		}
}

} // namespace TamrokGame::StoreSystem
