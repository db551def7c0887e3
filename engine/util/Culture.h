#pragma once
// The number conventions of a culture: which characters separate decimals and digit groups. The game
// shows money, timers and scores in the player's culture but stores keys and saves in the invariant
// one, so every formatting and parsing call takes a Culture (default: Current()).
//
// Presets: "en-US", "de-DE", "fr-FR", "tr-TR" and "" (invariant, en-US separators). Cultures are
// immutable presets with static lifetime; a `const Culture&` stays valid for the whole run.

#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Culture {
public:
	const std::string& Name() const { return name; }                         // "" for invariant
	const std::string& DecimalSeparator() const { return decimalSeparator; } // UTF-8
	const std::string& GroupSeparator() const { return groupSeparator; }     // UTF-8, may be multi-byte

	// The culture used when a call names none. Starts as the invariant culture; the runtime sets it
	// from its options. SetCurrent accepts a preset name ("de-DE"; "de_DE" also matches); an unknown
	// name logs a warning and selects "en-US", whose separators match the invariant culture.
	static const Culture& Current();
	static void SetCurrent(std::string_view name);

	static const Culture& Invariant();

	// The preset for `name`, or nullptr when there is none.
	static const Culture* Find(std::string_view name);

	// The preset named by the environment, as a C library would choose it: the first non-empty of
	// LC_ALL, LC_NUMERIC, LANG ("de_DE.UTF-8" → "de-DE"). Unset, "C", "POSIX" or unknown → "en-US".
	static const Culture& FromEnvironment();

	// "de_DE.UTF-8@euro" → "de-DE"; "C" and "POSIX" → "". Pure, exposed for tests.
	static std::string NameFromLocale(std::string_view locale);

private:
	static std::span<const Culture> Presets(); // index 0 is the invariant culture
	Culture(std::string name, std::string decimalSeparator, std::string groupSeparator);

	std::string name;
	std::string decimalSeparator;
	std::string groupSeparator;
};

} // namespace Engine
