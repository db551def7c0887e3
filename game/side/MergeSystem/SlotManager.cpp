/*
 * Turns raises of the "Player" upgrade into pieces on the board and reports how full the board is.
 * A raise picks the first free open slot and a tier derived from the upgrade's level, then SpawnIn
 * makes the piece and fills the slot. From Start on, each slot's OnSlotUpdate leads back to
 * CountSlots, so moves, merges and unlocks reach the capacity asset without further calls.
 */
#include "game/side/MergeSystem/SlotManager.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Assert.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/side/MergeSystem/Slot.h"

namespace TamrokGame::SlotSystem {

using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;

namespace {
constexpr std::string_view UpgradeEvent = "OnUpgrade";
}

void SlotManager::Start() {
	// A threshold's index doubles as a template index, so each threshold needs a template. If this
	// fails, the slots are not listened to either.
	CHECK_OR_RETURN(playerTemplates.size() >= levelsToSpawnBetterPlayer.size(),
	                "SlotManager: " + std::to_string(levelsToSpawnBetterPlayer.size()) +
	                    " tier thresholds but only " + std::to_string(playerTemplates.size()) +
	                    " piece templates");
	for (const auto& h : slots)
		if (Slot* s = h.Get()) s->OnSlotUpdate.AddListener(Engine::HandleOf(*this), &SlotManager::CountSlots);
	// Pieces restored from a save may already be on the board by now.
	CountSlots();
}

void SlotManager::OnEnable() {
	EventManager::StartListening(UpgradeEvent, *this, &SlotManager::OnUpgrade);
}

void SlotManager::OnDisable() {
	EventManager::StopListening(UpgradeEvent, *this, &SlotManager::OnUpgrade);
}

void SlotManager::OnUpgrade(Upgrade& upgrade) {
	if (upgrade.key != PlayerKey) return;
	SpawnPlayer();
}

void SlotManager::SpawnPlayer() {
	// With no free open slot the raise adds no piece, and none is owed later.
	if (Slot* slot = GetAvailableSlot()) SpawnIn(*slot, GetCurrentPlayerLevelIndex());
}

void SlotManager::SpawnIn(Slot& slot, int tier) {
	CHECK_OR_RETURN(tier >= 0 && tier < static_cast<int>(playerTemplates.size()),
	                "SlotManager: no piece template for the tier");
	Engine::Transform* ref = slot.refTransform.Get();
	CHECK_OR_RETURN(ref, "SlotManager: a slot without a reference pose");
	if (Engine::SceneObject* made =
	        Engine::Instantiate(playerTemplates[tier], ref->Position(), ref->Rotation(), parent.Get()).Get())
		slot.Fill(*made);
	// Fill raises OnSlotUpdate too, but before Start nobody here listens to it, and a restored
	// board spawns its pieces that early.
	CountSlots();
}

Slot* SlotManager::GetAvailableSlot() const {
	for (const auto& h : slots)
		if (Slot* s = h.Get(); s && s->Unlocked() && s->IsAvailable()) return s;
	return nullptr;
}

// The last threshold reached wins, so the list must ascend. With {0, 5, 10}, level 7 passes 0 and
// 5 and gives index 1; a level below the first threshold, or an empty list, gives 0.
int SlotManager::GetCurrentPlayerLevelIndex() const {
	const int level = playerUpgrade ? playerUpgrade->level : 0;
	int index = 0;
	for (size_t k = 0; k < levelsToSpawnBetterPlayer.size(); ++k)
		if (level >= levelsToSpawnBetterPlayer[k]) index = static_cast<int>(k);
	return index;
}

int SlotManager::GetCurrentPlayerMinLevel() const {
	const int i = GetCurrentPlayerLevelIndex();
	return i < static_cast<int>(levelsToSpawnBetterPlayer.size()) ? levelsToSpawnBetterPlayer[i] : 0;
}

// The threshold at which the next tier begins: with {0, 5, 10}, level 7 gives 10, while level 12
// is on the last tier and gives 999.
int SlotManager::GetCurrentPlayerMaxLevel() const {
	const size_t next = static_cast<size_t>(GetCurrentPlayerLevelIndex()) + 1;
	return next < levelsToSpawnBetterPlayer.size() ? levelsToSpawnBetterPlayer[next] : 999;
}

// Open and taken are counted independently, so a piece in a locked slot adds to the taken count
// but not to the capacity.
void SlotManager::CountSlots() {
	if (!playerCapacity) return;
	int open = 0, taken = 0;
	for (const auto& h : slots) {
		Slot* s = h.Get();
		if (!s) continue;
		if (s->Unlocked()) ++open;
		if (!s->IsAvailable()) ++taken;
	}
	playerCapacity->SetCapacity(open);
	playerCapacity->SetCount(taken);
}

} // namespace TamrokGame::SlotSystem
