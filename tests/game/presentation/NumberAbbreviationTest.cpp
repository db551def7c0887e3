/*
 * Table tests that pin the text of two number formatters, mostly at the values where rounding or
 * the scale suffix changes.
 */
#include <gtest/gtest.h>

#include "engine/util/Culture.h"
#include "game/presentation/MoneyPopper/NumberAbbreviation.h"

namespace {

TEST(NumberAbbreviationTest, CountersRoundTiesToEvenAtEachScale) {
	// The scale is picked before rounding, so 999999 shows 1000K and 9999.6 shows 10000 without a
	// suffix.
	struct Case {
		float number;
		const char* shown;
	} cases[] = {
	    {0, "0"},          {12.5f, "12"},      {13.5f, "14"},
	    {9999, "9999"},    {9999.6f, "10000"}, {10000, "10K"},
	    {10499.9f, "10K"}, {10500, "10K"},     {11500, "12K"},
	    {12500, "12K"},    {13500, "14K"},     {999999, "1000K"},
	    {1000000, "1M"},   {1500000, "2M"},    {2500000, "2M"},
	    {3500000, "4M"},   {-12.5f, "-12"},    {1234567890.0f, "1235M"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(AbbreviateNumber(c.number, Engine::Culture::Invariant()), c.shown) << c.number;
}

TEST(NumberAbbreviationTest, PerSecondKeepsOneDecimal) {
	// The tie at 2.25M goes up to 2.3M here; ties-to-even would give 2.2M.
	struct Case {
		float number;
		const char* shown;
	} cases[] = {{7.5f, "7.5"}, {12500, "12.5K"}, {9999, "9999"}, {2250000, "2.3M"}, {3, "3"}};
	for (const Case& c : cases)
		EXPECT_EQ(AbbreviatePerSecond(c.number, Engine::Culture::Invariant()), c.shown) << c.number;
	// The decimal separator comes from the culture.
	EXPECT_EQ(AbbreviatePerSecond(12500, *Engine::Culture::Find("de-DE")), "12,5K");
}

} // namespace
