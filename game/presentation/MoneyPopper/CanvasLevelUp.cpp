/*
 * Listens for level-up events while enabled and switches the pictures so that at most one list
 * entry is shown.
 */
#include "game/presentation/MoneyPopper/CanvasLevelUp.h"

#include "engine/core/SceneObject.h"
#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

void CanvasLevelUp::ShowLevel(int level) {
	for (const auto& picture : resources)
		if (Engine::SceneObject* o = picture.Get()) o->SetActive(false);
	// Everything is already hidden here. With three pictures, level 3 shows index 2, while levels
	// 0 and 4 show nothing.
	if (level < 1 || level > static_cast<int>(resources.size())) return;
	if (Engine::SceneObject* o = resources[static_cast<size_t>(level - 1)].Get()) o->SetActive(true);
}

void CanvasLevelUp::OnEnable() {
	EventManager::StartListening(OnLevelUp, *this, &CanvasLevelUp::ShowLevel);
}
void CanvasLevelUp::OnDisable() {
	EventManager::StopListening(OnLevelUp, *this, &CanvasLevelUp::ShowLevel);
}
