/*
 * Checks the text form of an area's price in both directions. Reading must yield a price from 0 to
 * the full price, or nothing plus one warning that names the area; writing must replace the whole
 * target string. The last step feeds a written record back to the reader.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "game/world/PurchaseSystem/PriceRecord.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

struct Stored {
	const char* name;
	const char* record; // of an area whose full price is 40
	std::optional<int> price;
};

// The limit itself passes and one above it does not: 40 is read, 41 refused. 5000000000 overflows
// int but fits 64 bits, and the next record fits neither, so no size may wrap into a valid price.
const Stored Records[] = {
    {"Unpaid", R"({"isPurchased":false,"price":40})", 40},
    {"PartPaid", R"({"isPurchased":false,"price":30})", 30},
    {"Bought", R"({"isPurchased":true,"price":0})", 0},
    {"MoreThanTheFullPrice", R"({"isPurchased":false,"price":41})", std::nullopt},
    {"Negative", R"({"isPurchased":true,"price":-1})", std::nullopt},
    {"PastInt", R"({"isPurchased":false,"price":5000000000})", std::nullopt},
    {"PastInt64", R"({"isPurchased":false,"price":99999999999999999999})", std::nullopt},
    {"Fraction", R"({"isPurchased":false,"price":1e300})", std::nullopt},
    {"Text", R"({"isPurchased":false,"price":"ten"})", std::nullopt},
    {"NoPrice", R"({"isPurchased":true})", std::nullopt},
    {"NotJson", "price=10", std::nullopt},
};

class PriceRecordTest : public testing::TestWithParam<Stored> {};

TEST_P(PriceRecordTest, ReadsOnlyAPriceBetweenZeroAndTheFullPrice) {
	TestRuntime rt;
	const Stored& c = GetParam();
	EXPECT_EQ(ReadPriceRecord(c.record, 40, "Area_Bath"), c.price);
	// Tests whether a price is present, not its value: the bought record's 0 counts as read and
	// must not warn.
	EXPECT_EQ(rt.Log().Count(LogLevel::Warning), c.price ? 0 : 1);
	EXPECT_EQ(rt.Log().CountContaining("Area_Bath"), c.price ? 0 : 1);
	if (!c.price) ExpectLog(LogLevel::Warning, "Area_Bath");
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Records, PriceRecordTest, testing::ValuesIn(Records),
                         [](const auto& info) { return std::string(info.param.name); });

// The save pass hands the writer one string for every record: whatever it held before, the
// record replaces it whole.
TEST(PriceRecordTest, WritesWhatItReadsOverWhateverTheStringHeld) {
	struct Case {
		bool isPurchased;
		int price;
		const char* expected;
	};
	const Case cases[] = {
	    {false, 25, R"({"isPurchased":false,"price":25})"},
	    {true, 0, R"({"isPurchased":true,"price":0})"},
	    {false, INT_MIN, R"({"isPurchased":false,"price":-2147483648})"}, // the longest
	    {true, INT_MAX, R"({"isPurchased":true,"price":2147483647})"},
	};
	// The 200 characters are longer than any record here, so a writer that overwrote without
	// shortening would leave a tail of x.
	for (const std::string& before : {std::string(), std::string("x"), std::string(200, 'x')})
		for (const Case& c : cases) {
			std::string out = before;
			WritePriceRecord(out, c.isPurchased, c.price);
			EXPECT_EQ(out, c.expected) << before.size();
		}
	std::string out;
	WritePriceRecord(out, true, 0);
	// An empty result does not equal 0, so this also proves that the record was accepted.
	EXPECT_EQ(ReadPriceRecord(out, 40, "Area_Bath"), 0);
}

} // namespace
