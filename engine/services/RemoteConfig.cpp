/*
 * Answers typed lookups from three text tables held in the runtime's State. Find returns the text
 * of the highest layer that has the key, and the typed getters parse that text anew on each call.
 * Parse fills a layer by building a complete new table and then swapping it in, so input it
 * rejects leaves the old values in place.
 */
#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFit.h"

namespace Engine {

using Table = std::map<std::string, std::string, std::less<>>;

struct RemoteConfig::State : RuntimeSystem {
	State() { ReadOverride(); }

	std::string defaultsPath;
	Table defaults, overrides, set;

	void ReadOverride() {
		const std::string& dir = Runtime::Current().Options().dataDir;
		if (dir.empty()) return;
		const std::filesystem::path path = std::filesystem::path(dir) / OverrideFileName;
		// A missing file means no overrides, so deleting it and calling Refresh drops the layer. A
		// file that exists but cannot be read or parsed keeps the previous values instead.
		if (!std::filesystem::exists(path)) {
			overrides.clear();
			return;
		}
		ReadFile(path.string(), overrides);
	}
	static void ReadFile(const std::string& path, Table& into) {
		std::ifstream in(path);
		if (!in) {
			Log::Error("Remote config: cannot read " + path);
			return;
		}
		std::stringstream text;
		text << in.rdbuf();
		Parse(text.str(), path, into);
	}
	// Strings as they are, other values as their JSON text (3, 0.5, true).
	static void Parse(std::string_view text, std::string_view origin, Table& into) {
		// The false argument turns exceptions off: malformed text comes back as a discarded value,
		// which the next test catches along with arrays and bare scalars.
		nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
		if (doc.is_discarded() || !doc.is_object()) {
			Log::Error("Remote config: " + std::string(origin) + " is not a JSON object");
			return;
		}
		Table table;
		// A null is skipped, so its key counts as absent and a lower layer or the caller's default
		// answers. For example {"a": "x", "b": 3, "c": null} gives a = x and b = 3.
		for (auto& [key, value] : doc.items())
			if (!value.is_null()) table[key] = value.is_string() ? value.get<std::string>() : value.dump();
		into = std::move(table);
	}
};

namespace {

// A value that is not a number reads as the caller's default; one that is a number the type cannot
// hold (an int past its range, a float of 1e39, inf or nan) does too, with a line naming it.
template <class T> std::optional<T> ParseNumber(std::string_view key, std::string_view text) {
	T value{};
	auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	// The whole text must be consumed: "12" reads as 12, while "12px", or "3.5" read as an int,
	// stops early and gives nothing. Empty text stops at its own end, so only the invalid_argument
	// test catches it. An int of 99999999999 is consumed in full with a range error and goes on to
	// the log below.
	if (end != text.data() + text.size() || ec == std::errc::invalid_argument) return std::nullopt;
	bool finite = true;
	// from_chars accepts "inf" and "nan" for floats without an error, so they need a test of their
	// own.
	if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(value);
	if (ec != std::errc() || !finite) {
		Log::Error("Remote config: " + std::string(key) + " = " + std::string(text) + " is out of range (" +
		           RangeText<T>() + ")");
		return std::nullopt;
	}
	return value;
}

std::string Lower(std::string_view text) {
	std::string out(text);
	// tolower is undefined for negative char values, hence the unsigned char parameter.
	std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
	return out;
}

} // namespace

void RemoteConfig::SetDefaultsFile(std::string path) {
	auto& s = Runtime::Current().Get<State>();
	s.defaultsPath = std::move(path);
	// The path is already stored, so if this read fails a later Refresh tries the file again.
	State::ReadFile(s.defaultsPath, s.defaults);
}

void RemoteConfig::SetDefaultsText(std::string_view json) {
	auto& s = Runtime::Current().Get<State>();
	// Forgetting the path stops Refresh from replacing this text with an earlier file.
	s.defaultsPath.clear();
	State::Parse(json, "defaults text", s.defaults);
}

void RemoteConfig::Refresh() {
	auto& s = Runtime::Current().Get<State>();
	if (!s.defaultsPath.empty()) State::ReadFile(s.defaultsPath, s.defaults);
	s.ReadOverride();
}

std::optional<std::string> RemoteConfig::Find(std::string_view key) {
	const auto& s = Runtime::Current().Get<State>();
	// Highest priority first. A key with empty text still counts as found and hides the layers
	// below it.
	for (const Table* layer : {&s.set, &s.overrides, &s.defaults})
		if (auto it = layer->find(key); it != layer->end()) return it->second;
	return std::nullopt;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view def) {
	return Find(key).value_or(std::string(def));
}

bool RemoteConfig::GetBool(std::string_view key, bool def) {
	const auto text = Find(key);
	if (!text) return def;
	const std::string lower = Lower(*text);
	if (lower == "true" || lower == "1") return true;
	if (lower == "false" || lower == "0") return false;
	return def;
}

int RemoteConfig::GetInt(std::string_view key, int def) {
	const auto text = Find(key);
	return text ? ParseNumber<int>(key, *text).value_or(def) : def;
}

float RemoteConfig::GetFloat(std::string_view key, float def) {
	const auto text = Find(key);
	return text ? ParseNumber<float>(key, *text).value_or(def) : def;
}

void RemoteConfig::Set(std::string key, std::string text) {
	Runtime::Current().Get<State>().set[std::move(key)] = std::move(text);
}

void RemoteConfig::ClearSet() {
	Runtime::Current().Get<State>().set.clear();
}

} // namespace Engine
