#pragma once
// JSON records for save texts and data files. Records keep insertion order, so a record written
// twice reads the same ("{"isPurchased":false,"price":50}"), and nothing here throws: bad text
// gives nullopt or the caller's default.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Json {

using Record = nlohmann::ordered_json;

// Compact, in insertion order; invalid UTF-8 in strings is replaced rather than thrown on.
std::string Write(const Record& record);

// Nullopt for anything that is not one whole JSON value (empty, truncated, trailing text);
// `error` gets the parser's reason when given.
std::optional<Record> TryParse(std::string_view text, std::string* error = nullptr);

// The field `key` of an object record as T, or `def` when the record is not an object, the field
// is missing or it has another type. For save records read back by OnLoad.
template <class T> T Value(const Record& record, std::string_view key, T def) {
	if (!record.is_object()) return def;
	auto it = record.find(key);
	if (it == record.end()) return def;
	try {
		return it->template get<T>();
	} catch (const nlohmann::json::exception&) {
		return def;
	}
}

} // namespace Engine::Json
