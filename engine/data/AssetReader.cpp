/*
 * Holds the untemplated half of record reading: error lines, plain conversions and the check for
 * leftover fields. Each conversion here tests the JSON type before writing, so a failed one leaves
 * the caller's default untouched. ReadField marks keys as consumed, and Finish compares the record
 * with that set afterwards.
 */
#include "engine/data/AssetReader.h"

#include "engine/util/Log.h"

namespace Engine {

AssetReader::AssetReader(const Json::Record& record, std::string where, std::vector<AssetRefLink>& links,
                         std::string prefix)
    : record(record), where(std::move(where)), links(links), prefix(std::move(prefix)) {}

// The count matters beyond logging: a nested reader's total is added to its parent's and fails the
// nested field when above zero.
void AssetReader::Error(std::string_view field, std::string_view problem) {
	++errors;
	Log::Error("Assets: " + where + ": field '" + prefix + std::string(field) + "' " + std::string(problem));
}

bool AssetReader::Mistyped(const std::string& path, std::string_view expected) {
	Error(path, "should be " + std::string(expected));
	return false;
}

bool AssetReader::OutOfRange(const std::string& path, std::string_view value, std::string_view range) {
	Error(path, std::string(value) + " is out of range (" + std::string(range) + ")");
	return false;
}

void AssetReader::Finish() {
	// For an array, items() would give the indexes as keys and warn about each one.
	if (!record.is_object()) return;
	for (const auto& [key, value] : record.items())
		if (!consumed.contains(key))
			Log::Warning("Assets: " + where + ": unknown field '" + prefix + key + "' is ignored");
}

bool AssetReader::Convert(const Json::Record& j, const std::string& path, bool& out) {
	if (!j.is_boolean()) return Mistyped(path, "true or false");
	out = j.get<bool>();
	return true;
}

bool AssetReader::Convert(const Json::Record& j, const std::string& path, std::string& out) {
	if (!j.is_string()) return Mistyped(path, "a text");
	out = j.get<std::string>();
	return true;
}

bool AssetReader::Convert(const Json::Record& j, const std::string& path, double& out) {
	if (!j.is_number()) return Mistyped(path, "a number");
	out = j.get<double>();
	return true;
}

bool AssetReader::Convert(const Json::Record& j, const std::string&, Json::Record& out) {
	out = j;
	return true;
}

} // namespace Engine
