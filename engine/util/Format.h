#pragma once
// Culture-aware number text: the game's counters, timers and labels, and the parsing of typed or stored
// numbers. Every call takes a Culture, by default Culture::Current(); keys and saves pass
// Culture::Invariant() so they read back the same on every machine.

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/util/Culture.h"

namespace Engine {

// Shortest text that parses back to the same value, with the culture's decimal separator and no
// grouping: 12.5f → "12,5" in de-DE, 0.1f → "0.1". Exponent form ("1E+15", "1.5E-05", two exponent
// digits at least) only when the decimal exponent is >= 15 or <= -5. Negative zero keeps its sign
// ("-0"); NaN and infinities are "NaN", "Infinity", "-Infinity".
std::string FormatFloat(float value, const Culture& culture = Culture::Current());
std::string FormatDouble(double value, const Culture& culture = Culture::Current());
std::string FormatInt(long long value, const Culture& culture = Culture::Current()); // "-1250", no groups

// A custom numeric pattern: optional literal prefix, an integer part of '0' (required digit) and '#'
// (optional digit) with a ',' anywhere in it to group by thousands, an optional '.' and a fraction part
// of '0's then '#'s, and an optional literal suffix: "0", "0.#", "0.0", "0.00", "#,0", "#,0.00", "$0".
// Rounds half away from zero on the value's decimal digits, taken to 15 significant digits for double
// and 7 for float, so 2.25 → "2.3" and 2.35f → "2.4" with "0.#". A result that rounds to zero never
// shows a minus sign. No sections (';'), percent or exponent patterns.
std::string FormatCustom(double value, std::string_view pattern, const Culture& culture = Culture::Current());
std::string FormatCustom(float value, std::string_view pattern, const Culture& culture = Culture::Current());
template <std::integral T>
std::string FormatCustom(T value, std::string_view pattern, const Culture& culture = Culture::Current()) {
	return FormatCustom(static_cast<double>(value), pattern, culture);
}

// One argument of FormatComposite.
struct FormatArg {
	std::variant<long long, float, double, std::string> value;

	template <std::integral T> FormatArg(T v) : value(static_cast<long long>(v)) {}
	FormatArg(float v) : value(v) {}
	FormatArg(double v) : value(v) {}
	FormatArg(std::string v) : value(std::move(v)) {}
	FormatArg(std::string_view v) : value(std::string(v)) {}
	FormatArg(const char* v) : value(std::string(v)) {}
};

// Fills "{index[,width][:format]}" placeholders: "{0} / {1}", "{0:D1}:{1:D2}", "{0:0.#}", "{0,5}".
// Formats: Dn (integers only: at least n digits), Fn (n fixed decimals), Nn (n decimals, grouped), or
// a FormatCustom pattern; no format uses FormatInt/FormatFloat/FormatDouble. A positive width pads on
// the left, a negative one on the right, counting characters; widths beyond ±1000 are refused. "{{"
// and "}}" are literal braces. A malformed placeholder, a width out of range, a missing argument or a
// format the argument cannot take logs an error naming it, and the placeholder is written as it stands.
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args,
                            const Culture& culture = Culture::Current());

// Strict parsing of a whole text: an optional '+' or '-', digits, at most one culture decimal
// separator with a digit on at least one side, and for floats an optional exponent as FormatFloat
// writes it ("1E+15", "1e-5"), so every formatted value reads back. Anything else fails: whitespace,
// group separators, the other culture's separator, "NaN", trailing text, or a value out of range.
std::optional<float> TryParseFloat(std::string_view text, const Culture& culture = Culture::Current());
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Current());
std::optional<int> TryParseInt(std::string_view text, const Culture& culture = Culture::Current());

// Ties to even (std::nearbyint in the default rounding mode): 2.5 → 2, 3.5 → 4. The only rounding that
// does so; everything shown to the player rounds half away from zero (RoundAwayFromZero, FormatCustom).
float RoundToEven(float value);
int RoundToEvenInt(float value);      // clamped to the int range; NaN → 0
float RoundAwayFromZero(float value); // 2.5 → 3, -2.5 → -3
double RoundAwayFromZero(double value);

} // namespace Engine
