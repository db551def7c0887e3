#pragma once
// How the HUD writes big numbers so a counter never outgrows its box: millions as "M", tens of
// thousands as "K", anything smaller as the whole number. Pure, shared by the currency counters, the
// money-per-second label and the store's cash-bundle price.

#include <string>

#include "engine/util/Culture.h"

// At least 1,000,000: millions rounded ties-to-even plus "M"; at least 10,000: thousands the same
// way plus "K"; below that the number itself rounded ties-to-even. The test is on the raw number,
// so 9,999.6 is "10000" and 999,999 is "1000K". Whole numbers in the culture's format.
std::string AbbreviateNumber(float number, const Engine::Culture& culture = Engine::Culture::Current());

// The same thresholds and divisors, but at most one decimal ("0.#", no whole-number rounding):
// 12,500 gives "12.5K", 7.5 gives "7.5".
std::string AbbreviatePerSecond(float number, const Engine::Culture& culture = Engine::Culture::Current());
