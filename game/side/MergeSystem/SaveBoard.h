#pragma once
// Keeps the merge board's pieces across launches, so no crate the player paid for is lost: one
// record for the whole board, a field per slot in the board's order joined by ",", the level of the
// slot's piece or "-" while it is free ("1,-,2,-"). The record is read off the slots at every save,
// so moves, merges, swaps and the bin show in it at once.
//
// On load, before the board's first frame, each saved piece is made again in its own slot; a socket
// block locking its slots at its first frame then keeps the piece in place. The worker upgrade adds
// pieces only when it is raised, never for the levels already bought, so a restored board is not
// topped up a second time. A field that is neither "-" nor one of the board's tiers leaves its slot
// free; a record with such a field, or with more fields than the board has slots, gets one line.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"

namespace TamrokGame::SlotSystem {

class Slot;
class SlotManager;

class SaveBoard : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr char Separator = ',';
	static constexpr std::string_view FreeField = "-";
	static constexpr std::string_view MalformedLine = "Malformed merge board record: ";

	Engine::Handle<SlotManager> board;

	std::string OnSave() override;
	void OnLoad(const std::string& data) override;
	// With the board gone the last record stays as it was.
	bool OnSaveCondition() override { return board.IsAlive(); }

private:
	// Makes the piece one field names in the slot, if the slot is free; false when the field
	// names no tier of the board.
	static bool Restore(SlotManager& manager, Slot& slot, std::string_view field);
};

} // namespace TamrokGame::SlotSystem
