#include <gtest/gtest.h>

#include "engine/data/Json.h"

namespace {

using namespace Engine;
using Json::Record;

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
	EXPECT_EQ(Json::Value<std::string>(r, "price", "def"), "def");
	EXPECT_EQ(Json::Value(Record::array({1}), "price", 3), 3);
	EXPECT_TRUE(Json::Value(r, "open", false));
}

} // namespace
