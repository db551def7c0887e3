#pragma once
// JSON records for save texts and data files. Records keep insertion order, so a record written
// twice reads the same ("{"isPurchased":false,"price":50}"), and nothing here throws: bad text
// gives nullopt or the caller's default.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/NumberFit.h"

namespace Engine::Json {

using Record = nlohmann::ordered_json;

// Compact, in insertion order; invalid UTF-8 in strings is replaced rather than thrown on.
std::string Write(const Record& record);

// Nullopt for anything that is not one whole JSON value (empty, truncated, trailing text);
// `error` gets the parser's reason when given.
std::optional<Record> TryParse(std::string_view text, std::string* error = nullptr);

// The error line of Value for a number out of range.
void OutOfRange(std::string_view key, std::string_view value, std::string_view range);

// A JSON number as T when T holds it (see FitNumber): nullopt for a non-number or a value out of
// T's range, where a plain get<T>() would wrap or be undefined.
template <PlainNumber T, class J> std::optional<T> FitNumberOf(const J& j) {
	if (j.is_number_unsigned()) return FitNumber<T>(j.template get<std::uint64_t>());
	if (j.is_number_integer()) return FitNumber<T>(j.template get<std::int64_t>());
	if (j.is_number_float()) return FitNumber<T>(j.template get<double>());
	return std::nullopt;
}

// The field `key` of an object record as T, or `def` when the record is not an object, the field
// is missing or it has another type. For save records read back by OnLoad. A number that T cannot
// hold (an index of 1e300, a count past the int range) logs an error naming the field and value and
// reads as `def`.
template <class T, class J = Record> T Value(const J& record, std::string_view key, T def) {
	if (!record.is_object()) return def;
	auto it = record.find(key);
	if (it == record.end()) return def;
	if constexpr (PlainNumber<T>) {
		if (!it->is_number()) return def;
		if (std::optional<T> fit = FitNumberOf<T>(*it)) return *fit;
		OutOfRange(key, it->dump(), RangeText<T>());
		return def;
	} else {
		try {
			return it->template get<T>();
		} catch (const nlohmann::json::exception&) {
			return def;
		}
	}
}

} // namespace Engine::Json
