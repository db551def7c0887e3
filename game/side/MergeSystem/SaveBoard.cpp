/*
 * Writes the board as one line of piece levels in slot order and rebuilds the pieces from it
 * through SlotManager::SpawnIn. Fields match slots by position alone, so reordering the board's
 * slots moves saved pieces.
 */
#include "game/side/MergeSystem/SaveBoard.h"

#include <optional>
#include <vector>

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "game/side/MergeSystem/Placeable.h"
#include "game/side/MergeSystem/Slot.h"
#include "game/side/MergeSystem/SlotManager.h"

namespace TamrokGame::SlotSystem {

std::string SaveBoard::OnSave() {
	const SlotManager* manager = board.Get();
	if (!manager) return "";
	std::string record;
	for (const auto& h : manager->slots) {
		// No field is ever empty, so an empty record can only mean the first slot.
		if (!record.empty()) record += Separator;
		const Slot* slot = h.Get();
		// A slot that no longer exists is written as free, which keeps the later fields in step.
		const Placeable* piece = slot ? slot->active.Get() : nullptr;
		record +=
		    piece ? Engine::FormatInt(piece->level, Engine::Culture::Invariant()) : std::string(FreeField);
	}
	return record;
}

void SaveBoard::OnLoad(const std::string& data) {
	SlotManager* manager = board.Get();
	if (!manager) return;
	const std::vector<std::string> fields = Engine::Split(data, Separator);
	bool malformed = fields.size() > manager->slots.size();
	// One bad field does not stop the loop: "1,x,2" still restores the first and third slots and
	// is then logged once.
	for (size_t i = 0; i < fields.size() && i < manager->slots.size(); ++i)
		if (Slot* slot = manager->slots[i].Get()) malformed |= !Restore(*manager, *slot, fields[i]);
	if (malformed) Engine::Log::Warning(std::string(MalformedLine) + data);
}

bool SaveBoard::Restore(SlotManager& manager, Slot& slot, std::string_view field) {
	if (field == FreeField) return true;
	const std::optional<int> level = Engine::TryParseInt(field, Engine::Culture::Invariant());
	// The level indexes the templates: with three of them, 0 to 2 are accepted.
	if (!level || *level < 0 || *level >= static_cast<int>(manager.playerTemplates.size())) return false;
	if (slot.IsAvailable()) manager.SpawnIn(slot, *level);
	return true;
}

} // namespace TamrokGame::SlotSystem
