// Save records of any bytes, as the game's savers read them: the mini-task record, JSON fields of
// each kind, storage "id:count" pieces and the plain counts of trays, piles and the purchase chain.
// Nothing crashes, throws or wraps.

#include <cstdlib>
#include <string>

#include "engine/data/Json.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"
#include "fuzz/FuzzInput.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystemSave.h"
#include "game/world/StorageSystem/StorageSaver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	Fuzz::Input input(data, size);
	const std::string_view text = input.Rest();
	Engine::LogCapture quiet;

	if (auto save = MiniTaskSystemSave::Parse(text)) {
		// What it read writes and reads back the same.
		auto again = MiniTaskSystemSave::Parse(save->Write());
		if (!again || again->Write() != save->Write()) std::abort();
	}
	if (auto record = Engine::Json::TryParse(text); record && record->is_object()) {
		for (const auto& [key, value] : record->items()) {
			Engine::Json::Value(*record, key, 0);
			Engine::Json::Value(*record, key, 0u);
			Engine::Json::Value(*record, key, 0LL);
			Engine::Json::Value(*record, key, 0.0f);
			Engine::Json::Value(*record, key, 0.0);
			Engine::Json::Value(*record, key, false);
			Engine::Json::Value<std::string>(*record, key, "");
		}
	}
	for (const std::string& piece : Engine::Split(text, ',')) {
		const std::vector<std::string> pair = Engine::Split(piece, ':');
		if (pair.size() == 2)
			if (auto count = StoredCount(pair[1], 1000); count && (*count < 0 || *count > 2147483647 - 1000))
				std::abort();
	}
	Engine::TryParseInt(text);
	return 0;
}
