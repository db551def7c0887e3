#include "game/framework/StoreSystem/ItemDisplayer.h"

#include <unordered_set>

namespace TamrokGame::StoreSystem {

// An object listed under several keys (the default look also stands for "None") shows when any
// of them matches.
void ItemDisplayer::OnItemEquipped(const std::string& key) {
	std::unordered_set<const Engine::SceneObject*> shown;
	for (const ItemDisplay& entry : items)
		if (entry.key == key && entry.item.Get()) shown.insert(entry.item.Get());
	for (const ItemDisplay& entry : items)
		if (Engine::SceneObject* item = entry.item.Get()) item->SetActive(shown.contains(item));
}

} // namespace TamrokGame::StoreSystem
