/*
 * Keeps a fixed table of number conventions and selects the one in effect. Names are resolved by
 * Find, which scans the static table, so callers receive a pointer or reference into it and own
 * nothing. SetCurrent changes the shared pointer that Current reads, while FromEnvironment only
 * returns a choice and leaves that pointer alone.
 */
#include "engine/util/Culture.h"

#include <array>
#include <cstdlib>

#include "engine/util/Log.h"

namespace Engine {

namespace {
// Must stay the name of a preset: FromEnvironment dereferences the result of looking it up without
// a null check.
constexpr std::string_view FallbackName = "en-US";
const Culture* current = nullptr; // null until set: the invariant culture
} // namespace

Culture::Culture(std::string name, std::string decimalSeparator, std::string groupSeparator)
    : name(std::move(name)), decimalSeparator(std::move(decimalSeparator)),
      groupSeparator(std::move(groupSeparator)) {}

std::span<const Culture> Culture::Presets() {
	// French groups digits with a narrow no-break space (U+202F), so a grouped number never wraps.
	static const std::array<Culture, 5> presets = {
	    Culture("", ".", ","),           Culture("en-US", ".", ","), Culture("de-DE", ",", "."),
	    Culture("fr-FR", ",", "\u202F"), Culture("tr-TR", ",", "."),
	};
	return presets;
}

const Culture& Culture::Invariant() {
	return Presets()[0];
}

const Culture& Culture::Current() {
	return current ? *current : Invariant();
}

// The match is case-sensitive once underscores become hyphens: "de_DE" finds "de-DE", "de-de"
// finds nothing. An empty name matches the invariant preset rather than giving nullptr.
const Culture* Culture::Find(std::string_view name) {
	std::string wanted(name);
	for (char& c : wanted)
		if (c == '_') c = '-';
	for (const Culture& culture : Presets())
		if (culture.name == wanted) return &culture;
	return nullptr;
}

void Culture::SetCurrent(std::string_view name) {
	if (const Culture* found = Find(name)) {
		current = found;
		return;
	}
	Log::Warning("unknown culture \"" + std::string(name) + "\", using " + std::string(FallbackName));
	current = Find(FallbackName);
}

std::string Culture::NameFromLocale(std::string_view locale) {
	std::string_view base = locale.substr(0, locale.find_first_of(".@"));
	if (base == "C" || base == "POSIX") return "";
	std::string result(base);
	for (char& c : result)
		if (c == '_') c = '-';
	return result;
}

const Culture& Culture::FromEnvironment() {
	for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
		const char* value = std::getenv(variable);
		if (!value || !*value) continue;
		// The first set variable decides, as in the C library; an unknown locale falls back.
		std::string name = NameFromLocale(value);
		// An empty name ("C" or "POSIX") must not reach Find, which would return the invariant
		// preset instead of en-US.
		const Culture* found = name.empty() ? nullptr : Find(name);
		return found ? *found : *Find(FallbackName);
	}
	return *Find(FallbackName);
}

} // namespace Engine
