/*
 * Draws the bag's counts as text and pop-ups. Start subscribes to the bag and draws once, while
 * OnEnable and OnDisable pair the upgrade subscription. Both events end in UpdateUI, which redraws
 * everything from the bag's current contents, so no earlier state has to be tracked.
 */
#include "game/world/StorageSystem/Renderers/BackpackRenderer.h"

#include <algorithm>
#include <cctype>

#include "engine/util/Format.h"
#include "game/framework/EventSystem/EventManager.h"

using TamrokGame::EventSystem::EventManager;

namespace {
std::string Lower(std::string text) {
	std::transform(text.begin(), text.end(), text.begin(),
	               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return text;
}
} // namespace

void BackpackRenderer::Start() {
	if (auto* bag = backpack.Get()) {
		// This subscription lasts until OnDestroy, unlike the upgrade one, which is dropped
		// whenever the component is disabled.
		bag->OnUpdate.AddListener(Engine::HandleOf(*this), &BackpackRenderer::UpdateUI);
		UpdateUI(*bag);
	}
}

void BackpackRenderer::OnEnable() {
	EventManager::StartListening(OnAfterUpgradeEvent, *this, &BackpackRenderer::OnUpgrade);
}

void BackpackRenderer::OnDisable() {
	EventManager::StopListening(OnAfterUpgradeEvent, *this, &BackpackRenderer::OnUpgrade);
}

void BackpackRenderer::OnDestroy() {
	if (auto* bag = backpack.Get())
		bag->OnUpdate.RemoveListener(Engine::HandleOf(*this), &BackpackRenderer::UpdateUI);
}

void BackpackRenderer::OnUpgrade(TamrokGame::UpgradeSystem::Upgrade&) {
	if (auto* bag = backpack.Get()) UpdateUI(*bag);
}

void BackpackRenderer::UpdateUI(Storage&) {
	Backpack* bag = backpack.Get();
	if (!bag) return;
	if (auto* text = capacityText.Get())
		text->SetText(Engine::FormatInt(bag->GetTotalAmount()) + " / " + Engine::FormatInt(bag->capacity));
	// Everything is hidden first, so a pop-up whose kind is no longer listed in the bag does not
	// keep showing an old count.
	for (auto& popup : itemPopups)
		if (auto* o = popup.Get()) o->SetActive(false);
	for (const auto& [kind, count] : bag->Resources()) {
		const std::string id = Lower(kind->id);
		for (auto& popup : itemPopups) {
			auto* o = popup.Get();
			// An id of "towel" matches a pop-up named "TowelCount". The search goes on after a
			// match, so one kind can fill several pop-ups.
			if (!o || Lower(o->Name()).find(id) == std::string::npos) continue;
			o->SetActive(count > 0);
			if (auto* label = o->GetComponentInChildren<Engine::Ui::Text>(true))
				label->SetText(Engine::FormatInt(count));
		}
	}
}
