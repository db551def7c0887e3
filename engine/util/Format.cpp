/*
 * Turns numbers into text and text into numbers under a culture's separators. Formatting first
 * gets decimal digits from std::to_chars as a Decimal, then lays them out as shortest text or
 * through a parsed pattern, so rounding and padding work on characters instead of binary
 * fractions. Parsing runs the other way: NormalizeNumber checks the text and rewrites it for
 * std::from_chars, which computes the value. The standard conversions ignore the C locale, so only
 * the Culture argument affects separators.
 */
#include "engine/util/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/util/Log.h"

namespace Engine {

namespace {

// A non-negative decimal: value = 0.d1d2d3... × 10^pointPos, i.e. the first pointPos digits are the
// integer part (pointPos may be <= 0 or beyond the digits). digits never has trailing zeros; zero is
// the empty string.
struct Decimal {
	// Kept apart from the digits so that rounding works on the magnitude. It is also set for
	// negative zero, which is how ShortestText can write "-0".
	bool negative = false;
	std::string digits;
	int pointPos = 0;
};

// Parses the text of std::to_chars in scientific form ("-1.25e+01").
Decimal FromScientific(std::string_view text) {
	Decimal d;
	if (!text.empty() && text.front() == '-') {
		d.negative = true;
		text.remove_prefix(1);
	}
	size_t e = text.find('e');
	for (char c : text.substr(0, e))
		if (c != '.') d.digits += c;
	int exponent = 0;
	std::string_view expText = text.substr(e + 1);
	// std::from_chars does not accept a leading '+' for an integer.
	if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
	std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
	d.pointPos = exponent + 1;
	while (!d.digits.empty() && d.digits.back() == '0')
		d.digits.pop_back();
	return d;
}

// Converting in the value's own type matters: 0.1f yields the single digit 1, whereas widened to
// double it would need many more digits.
template <class T> Decimal ShortestDecimal(T value) {
	char buffer[64];
	auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
	return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

template <class T> Decimal RoundedDecimal(T value, int significantDigits) {
	char buffer[64];
	// The precision of scientific form counts digits after the point, and one more stands before
	// it.
	auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
	                            significantDigits - 1);
	return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

template <class T> std::optional<std::string> NonFiniteText(T value) {
	if (std::isnan(value)) return "NaN";
	if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
	return std::nullopt;
}

// Needs at least one digit, so zero must be handled by the caller. Digits "15" with pointPos -4
// give exponent -5 and "1.5E-05".
std::string ExponentText(const Decimal& d, const Culture& culture) {
	std::string text(1, d.digits[0]);
	if (d.digits.size() > 1) text += culture.DecimalSeparator() + d.digits.substr(1);
	int exponent = d.pointPos - 1;
	std::string magnitude = std::to_string(std::abs(exponent));
	if (magnitude.size() < 2) magnitude.insert(0, "0");
	return text + (exponent < 0 ? "E-" : "E+") + magnitude;
}

// The three cases are a point before, after or within the digits. With '.' as separator, "5" at
// pointPos -1 gives "0.05", "12" at 4 gives "1200" and "125" at 2 gives "12.5".
std::string FixedText(const Decimal& d, const Culture& culture) {
	const auto size = static_cast<int>(d.digits.size());
	if (d.pointPos <= 0) return "0" + culture.DecimalSeparator() + std::string(-d.pointPos, '0') + d.digits;
	if (d.pointPos >= size) return d.digits + std::string(d.pointPos - size, '0');
	return d.digits.substr(0, d.pointPos) + culture.DecimalSeparator() + d.digits.substr(d.pointPos);
}

// Shared by FormatFloat and FormatDouble: the shortest round-trip digits, laid out fixed for everyday
// magnitudes and in exponent form only where fixed text would run long.
template <class T> std::string ShortestText(T value, const Culture& culture) {
	if (auto special = NonFiniteText(value)) return *special;
	Decimal d = ShortestDecimal(value);
	std::string sign = d.negative ? "-" : "";
	// Must come before the layouts, since ExponentText reads the first digit.
	if (d.digits.empty()) return sign + "0";
	int exponent = d.pointPos - 1;
	bool useExponent = exponent >= 15 || exponent <= -5;
	return sign + (useExponent ? ExponentText(d, culture) : FixedText(d, culture));
}

// ---- custom patterns ------------------------------------------------------------------------------

struct Pattern {
	std::string prefix, suffix;
	int minIntegerDigits = 0;
	int minFractionDigits = 0;
	int maxFractionDigits = 0;
	bool grouping = false;
};

bool IsPatternChar(char c) {
	return c == '0' || c == '#' || c == '.' || c == ',';
}

// The first unbroken run of pattern characters is the number part, and the text around it is
// copied literally. "$#,0.00" gives prefix "$", one required integer digit, grouping and exactly
// two decimals; "0.0#" gives one to two decimals.
std::optional<Pattern> ParsePattern(std::string_view text) {
	Pattern p;
	size_t begin = 0;
	while (begin < text.size() && !IsPatternChar(text[begin]))
		++begin;
	size_t end = begin;
	while (end < text.size() && IsPatternChar(text[end]))
		++end;
	std::string_view core = text.substr(begin, end - begin);
	// A run such as "," or "." alone has nowhere to put digits, so the pattern is refused.
	if (core.find_first_of("0#") == std::string_view::npos) return std::nullopt;
	p.prefix = text.substr(0, begin);
	p.suffix = text.substr(end);
	size_t point = core.find('.');
	std::string_view integer = core.substr(0, point);
	std::string_view fraction = point == std::string_view::npos ? "" : core.substr(point + 1);
	p.minIntegerDigits = static_cast<int>(std::count(integer.begin(), integer.end(), '0'));
	p.grouping = integer.find(',') != std::string_view::npos;
	p.minFractionDigits = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
	p.maxFractionDigits =
	    p.minFractionDigits + static_cast<int>(std::count(fraction.begin(), fraction.end(), '#'));
	return p;
}

// Adds one to a string of decimal digits, carrying as on paper ("" counts as zero).
void IncrementDigits(std::string& digits) {
	for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
		if (*it != '9') {
			++*it;
			return;
		}
		*it = '0';
	}
	// Reached only when every digit was 9 or there were none: "99" has become "00" and turns into
	// "100", while "" turns into "1".
	digits.insert(0, "1");
}

// round(|value| × 10^fractionDigits), half away from zero, as a digit string.
std::string ScaledRoundedDigits(const Decimal& d, int fractionDigits) {
	// Number of leading digits that survive the rounding. For 2.35 with one decimal, digits "235"
	// and pointPos 1 keep 2: "23" remains, the next digit 5 rounds up and the result is "24". When
	// keep is 0, 0.5 without decimals still rounds to "1"; when it is negative, the value is too
	// small to round up and the result is empty.
	const int keep = d.pointPos + fractionDigits;
	const auto size = static_cast<int>(d.digits.size());
	std::string scaled;
	char next = '0';
	if (keep >= size) {
		scaled = d.digits + std::string(keep - size, '0');
	} else if (keep >= 0) {
		scaled = d.digits.substr(0, keep);
		next = d.digits[keep];
	}
	if (next >= '5') IncrementDigits(scaled);
	return scaled;
}

// Works from the right so that an insertion never shifts the positions still to come, whatever the
// separator's byte length: "1234567" is split at 4, then at 1. Stopping at 0 avoids a leading
// separator.
void InsertGroups(std::string& integer, const std::string& separator) {
	for (auto pos = static_cast<int>(integer.size()) - 3; pos > 0; pos -= 3)
		integer.insert(pos, separator);
}

std::string ApplyPattern(const Decimal& d, const Pattern& p, const Culture& culture) {
	std::string scaled = ScaledRoundedDigits(d, p.maxFractionDigits);
	// Small values may have fewer digits than decimals. 0.05 with "0.00" scales to "5" and is
	// padded to "05", so the split below gives an empty integer part and the fraction "05".
	if (static_cast<int>(scaled.size()) < p.maxFractionDigits)
		scaled.insert(0, p.maxFractionDigits - scaled.size(), '0');
	std::string integer = scaled.substr(0, scaled.size() - p.maxFractionDigits);
	std::string fraction = scaled.substr(scaled.size() - p.maxFractionDigits);
	// Tested on the rounded digits, so -0.04 with "0.0" shows "0.0" without a minus sign.
	bool isZero = scaled.find_first_not_of('0') == std::string::npos;

	// Drops leading zeros, then restores only as many as the pattern requires: 0.5 is "0.5" with
	// "0.0" but ".5" with "#.0".
	integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
	if (static_cast<int>(integer.size()) < p.minIntegerDigits)
		integer.insert(0, p.minIntegerDigits - integer.size(), '0');
	// Optional decimals vanish when zero, down to the required count: with "0.0#", 1.5 keeps "5"
	// and 1 keeps "0".
	while (static_cast<int>(fraction.size()) > p.minFractionDigits && fraction.back() == '0')
		fraction.pop_back();
	// Grouping follows the zero padding, so padded zeros are grouped as well.
	if (p.grouping) InsertGroups(integer, culture.GroupSeparator());

	// The sign precedes the literal prefix: -5 with "$0" reads "-$5".
	std::string text = (d.negative && !isZero ? "-" : "") + p.prefix + integer;
	if (!fraction.empty()) text += culture.DecimalSeparator() + fraction;
	return text + p.suffix;
}

// Custom patterns first round to the type's dependable digits (15 for double, 7 for float), so a
// value like 2.35f, stored as 2.3499999..., still shows as the 2.35 the designer typed.
template <class T> std::string CustomText(T value, std::string_view patternText, const Culture& culture) {
	if (auto special = NonFiniteText(value)) return *special;
	if (patternText.empty()) return ShortestText(value, culture);
	auto pattern = ParsePattern(patternText);
	if (!pattern) {
		Log::Error("number pattern \"" + std::string(patternText) + "\" has no digit placeholder");
		return ShortestText(value, culture);
	}
	constexpr int Significant = std::is_same_v<T, float> ? 7 : 15;
	return ApplyPattern(RoundedDecimal(value, Significant), *pattern, culture);
}

} // namespace

std::string FormatFloat(float value, const Culture& culture) {
	return ShortestText(value, culture);
}

std::string FormatDouble(double value, const Culture& culture) {
	return ShortestText(value, culture);
}

// The culture is ignored because plain integers carry no separator.
std::string FormatInt(long long value, const Culture&) {
	return std::to_string(value);
}

std::string FormatCustom(double value, std::string_view pattern, const Culture& culture) {
	return CustomText(value, pattern, culture);
}

// A separate overload keeps the value a float, so CustomText rounds it to 7 digits; widening to
// double would select 15 and expose the binary error of 2.35f.
std::string FormatCustom(float value, std::string_view pattern, const Culture& culture) {
	return CustomText(value, pattern, culture);
}

// ---- parsing --------------------------------------------------------------------------------------

namespace {

// Returns the index of the first non-digit at or after i; getting i back means there were no
// digits.
size_t SkipDigits(std::string_view text, size_t i) {
	while (i < text.size() && text[i] >= '0' && text[i] <= '9')
		++i;
	return i;
}

// Checks the whole text against sign, digits, separator, digits [, exponent] and rewrites it in the
// form std::from_chars reads ('.' separator, no '+'). nullopt when anything else is present.
std::optional<std::string> NormalizeNumber(std::string_view text, const Culture& culture,
                                           bool allowFraction) {
	std::string out;
	size_t i = 0;
	if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
		// The minus is copied but a plus is dropped, as std::from_chars rejects a leading one.
		if (text[i] == '-') out += '-';
		++i;
	}
	size_t end = SkipDigits(text, i);
	size_t digitCount = end - i;
	out.append(text.substr(i, end - i));
	i = end;
	const std::string& separator = culture.DecimalSeparator();
	// For integers this step and the exponent are skipped, so "1.0" fails the final length check.
	// In de-DE, "1,5" becomes "1.5".
	if (allowFraction && text.substr(i).starts_with(separator)) {
		i += separator.size();
		end = SkipDigits(text, i);
		digitCount += end - i;
		out += '.';
		out.append(text.substr(i, end - i));
		i = end;
	}
	// Counts digits on both sides together, so "5." and ".5" pass under a '.' separator while "."
	// and "-" fail.
	if (digitCount == 0) return std::nullopt;
	if (allowFraction && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
		out += 'e';
		++i;
		// A plus may stay here, since std::from_chars accepts one in the exponent.
		if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
		end = SkipDigits(text, i);
		if (end == i) return std::nullopt;
		out.append(text.substr(i, end - i));
		i = end;
	}
	if (i != text.size()) return std::nullopt;
	return out;
}

template <class T> std::optional<T> ParseNumber(std::string_view text, const Culture& culture) {
	auto normalized = NormalizeNumber(text, culture, std::is_floating_point_v<T>);
	if (!normalized) return std::nullopt;
	T value{};
	const char* end = normalized->data() + normalized->size();
	auto [ptr, ec] = std::from_chars(normalized->data(), end, value);
	// The error code catches values out of range for the type, such as "2147483648" for int.
	if (ec != std::errc() || ptr != end) return std::nullopt;
	return value;
}

} // namespace

std::optional<float> TryParseFloat(std::string_view text, const Culture& culture) {
	return ParseNumber<float>(text, culture);
}

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture) {
	return ParseNumber<double>(text, culture);
}

std::optional<int> TryParseInt(std::string_view text, const Culture& culture) {
	return ParseNumber<int>(text, culture);
}

// ---- rounding -------------------------------------------------------------------------------------

float RoundToEven(float value) {
	return std::nearbyint(value);
}

int RoundToEvenInt(float value) {
	if (std::isnan(value)) return 0;
	float rounded = std::nearbyint(value);
	// INT_MAX has no exact float, so the test uses 2^31, the first value too large. -2^31 is exact
	// and fits, hence the strict comparison below. Both tests must precede the cast, which is
	// undefined for values outside int.
	if (rounded >= 2147483648.0f) return INT_MAX;
	if (rounded < -2147483648.0f) return INT_MIN;
	return static_cast<int>(rounded);
}

float RoundAwayFromZero(float value) {
	return std::round(value);
}

double RoundAwayFromZero(double value) {
	return std::round(value);
}

} // namespace Engine
