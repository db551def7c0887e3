/*
 * Wraps the JSON library's writing and parsing so that malformed text or bad UTF-8 comes back as a
 * value instead of an exception.
 */
#include "engine/data/Json.h"

#include "engine/util/Log.h"

namespace Engine::Json {

std::string Write(const Record& record) {
	return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Record> TryParse(std::string_view text, std::string* error) {
	try {
		return Record::parse(text.begin(), text.end());
	} catch (const nlohmann::json::exception& e) {
		if (error) *error = e.what();
		return std::nullopt;
	}
}

// Only logs; Value itself returns the default.
void OutOfRange(std::string_view key, std::string_view value, std::string_view range) {
	Log::Error("record field '" + std::string(key) + "': " + std::string(value) + " is out of range (" +
	           std::string(range) + ")");
}

} // namespace Engine::Json
