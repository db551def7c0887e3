/*
 * Pins down three JSON operations: Write gives compact text in insertion order, TryParse accepts a
 * text only if it is one complete value, and Value reads a field as the type of its default. The
 * tests chain them, parsing text to get the records they read or write back. Bad input has to end
 * in an error string, a replacement character or the default value.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace {

using namespace Engine;
using Json::Record;

// The first two rows hold the same fields in opposite order, so a writer that sorted its keys
// would fail the second; z before a in the nested record would catch it too.
TEST(JsonTest, WriteIsCompactAndKeepsInsertionOrder) {
	struct Case {
		Record record;
		const char* text;
	};
	Record nested;
	nested["z"] = 1;
	nested["a"] = Record::array({0.5, "x\"y"});
	const Case cases[] = {
	    {{{"isPurchased", false}, {"price", 50}}, R"({"isPurchased":false,"price":50})"},
	    {{{"price", 50}, {"isPurchased", false}}, R"({"price":50,"isPurchased":false})"},
	    {nested, R"({"z":1,"a":[0.5,"x\"y"]})"},
	    {Record::object(), "{}"},
	    {"bad \xff utf8", "\"bad \xEF\xBF\xBD utf8\""}, // replaced, not thrown
	};
	for (const Case& c : cases)
		EXPECT_EQ(Json::Write(c.record), c.text);
}

TEST(JsonTest, TryParseAcceptsOnlyOneWholeValue) {
	struct Case {
		const char* text;
		bool ok;
	};
	const Case cases[] = {
	    {R"({"b":1,"a":2})", true},
	    {"[1,2]", true},
	    {"42", true},
	    {" \n{} \n", true},
	    {"", false},
	    {"   ", false},
	    {R"({"a":)", false},
	    {"{} x", false},
	    {"{'a':1}", false},
	    {"NaN", false},
	    {R"({"a":1,})", false},
	    {"\xff", false},
	};
	for (const Case& c : cases) {
		std::string error;
		auto parsed = Json::TryParse(c.text, &error);
		EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
		// The error text must be empty exactly when a value came back, so a caller can test either
		// one.
		EXPECT_EQ(error.empty(), c.ok) << c.text;
	}
	EXPECT_EQ(Json::Write(*Json::TryParse(R"({"b":1,"a":2})")),
	          R"({"b":1,"a":2})"); // order survives a round trip
}

TEST(JsonTest, ValueFallsBackOnMissingOrMistypedFields) {
	Record r = *Json::TryParse(R"({"price":50,"name":"bath","open":true})");
	EXPECT_EQ(Json::Value(r, "price", 0), 50);
	EXPECT_EQ(Json::Value(r, "missing", 7), 7);
	EXPECT_EQ(Json::Value(r, "name", 7), 7);
	// The type is named here because a bare "def" would deduce a character pointer. The number 50
	// is not turned into "50".
	EXPECT_EQ(Json::Value<std::string>(r, "price", "def"), "def");
	// A record that is an array has no named fields, so this read falls back as well.
	EXPECT_EQ(Json::Value(Record::array({1}), "price", 3), 3);
	EXPECT_TRUE(Json::Value(r, "open", false));
}

// Saved numbers an edit or a fault pushed past their type read as the default with a line naming
// them, where a cast would wrap (2^64 - 1 as -1) or be undefined (1e300 as an int).
TEST(JsonTest, ValueRefusesNumbersOutOfRange) {
	struct Case {
		const char* text;
		const char* logged; // "" when the value reads
		long long expected; // as int, or the default 7
	};
	// The rows sit on both sides of the int limits: 2147483647 reads, 2147483648 does not. 2.5 is
	// refused for its fraction, while 12.0 is whole and reads as 12.
	const Case cases[] = {
	    {R"({"n":1e300})",
	     "record field 'n': 1e+300 is out of range (a whole number from -2147483648 to 2147483647)", 7},
	    {R"({"n":-1e300})", "-1e+300 is out of range", 7},
	    {R"({"n":18446744073709551615})", "18446744073709551615 is out of range", 7},
	    {R"({"n":2147483648})", "2147483648 is out of range", 7},
	    {R"({"n":-2147483649})", "-2147483649 is out of range", 7},
	    {R"({"n":2.5})", "2.5 is out of range", 7},
	    {R"({"n":2147483647})", "", 2147483647},
	    {R"({"n":-2147483648})", "", -2147483648LL},
	    {R"({"n":12.0})", "", 12},
	};
	for (const Case& c : cases) {
		LogCapture log;
		EXPECT_EQ(Json::Value(*Json::TryParse(c.text), "n", 7), c.expected) << c.text;
		EXPECT_EQ(log.Count(LogLevel::Error), *c.logged ? 1 : 0) << c.text;
		if (*c.logged) {
			EXPECT_TRUE(log.Contains(c.logged)) << c.text;
			ExpectLog(LogLevel::Error, c.logged);
		}
	}
	LogCapture log;
	// The default 1.0f makes this a float read, so 1e300 falls back to it; the double default
	// further down accepts the same text.
	EXPECT_EQ(Json::Value(*Json::TryParse(R"({"f":1e300})"), "f", 1.0f), 1.0f);
	EXPECT_TRUE(log.Contains("record field 'f': 1e+300 is out of range (-3.40282e+38 to 3.40282e+38)"));
	ExpectLog(LogLevel::Error, "record field 'f': 1e+300 is out of range");
	EXPECT_EQ(Json::Value(*Json::TryParse(R"({"f":1e300})"), "f", 1.0), 1e300); // a double holds it
}

} // namespace
