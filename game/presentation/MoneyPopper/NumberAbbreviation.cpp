/*
 * Both formatters share one scaling step that picks a divisor and suffix, then differ only in
 * whether they round the scaled value or keep a decimal.
 */
#include "game/presentation/MoneyPopper/NumberAbbreviation.h"

#include "engine/util/Format.h"

namespace {

struct Scaled {
	float value;
	const char* suffix;
};

// Single-precision division, as the counters have always done it.
Scaled ScaleDown(float number) {
	// Largest threshold first, or millions would stop at "K"; negative numbers pass neither test
	// and stay unscaled.
	if (number >= 1000000.0f) return {number / 1000000.0f, "M"};
	if (number >= 10000.0f) return {number / 1000.0f, "K"};
	return {number, ""};
}

} // namespace

std::string AbbreviateNumber(float number, const Engine::Culture& culture) {
	const Scaled s = ScaleDown(number);
	// Rounding comes after scaling, so 12,500 becomes 12.5, ties to the even 12 and reads "12K".
	return Engine::FormatCustom(Engine::RoundToEven(s.value), "0", culture) + s.suffix;
}

std::string AbbreviatePerSecond(float number, const Engine::Culture& culture) {
	const Scaled s = ScaleDown(number);
	return Engine::FormatCustom(s.value, "0.#", culture) + s.suffix;
}
