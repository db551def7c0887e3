/*
 * Saves a socket block's lock state as read from whether its object is active, and replays a
 * purchase on load by calling the block's Activate after a delay.
 */
#include "game/side/MergeSystem/SaveBlock.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "game/side/MergeSystem/SocketBlock.h"

namespace TamrokGame::SlotSystem {

namespace {
// "True" or "False" in any case, with blanks round it; anything else is no answer.
std::optional<bool> ParseBool(std::string_view text) {
	const std::string word = Engine::ToLowerInvariant(Engine::Trim(text));
	if (word == "true") return true;
	if (word == "false") return false;
	return std::nullopt;
}
} // namespace

std::string SaveBlock::OnSave() {
	const SocketBlock* b = block.Get();
	// A missing block is also written as "True", that is, as locked.
	return b && !b->Object().ActiveSelf() ? "False" : "True";
}

void SaveBlock::OnLoad(const std::string& data) {
	const std::optional<bool> locked = ParseBool(data);
	if (!locked) {
		Engine::Log::Warning(std::string(MalformedLine) + data);
		return;
	}
	if (*locked) return;
	// The handle is looked up when the delay ends, since the block may be gone by then.
	Engine::Tw::DelayedCall(LoadDelaySeconds, [h = block] {
		if (SocketBlock* b = h.Get()) b->Activate();
	}).SetLink(Object());
}

} // namespace TamrokGame::SlotSystem
