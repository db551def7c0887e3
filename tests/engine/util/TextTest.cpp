#include <gtest/gtest.h>

#include "engine/util/Text.h"

namespace {

using namespace Engine;

TEST(TextTest, CaseMappingTouchesAsciiOnly) {
	// A culture-aware mapping would turn 'i' into a dotted capital under tr-TR and break key lookups.
	EXPECT_EQ(ToUpperInvariant("title_i Stra\u00DFe 9"), "TITLE_I STRA\u00DFE 9");
	EXPECT_EQ(ToLowerInvariant("TITLE_I \u00C9T\u00C9"), "title_i \u00C9t\u00C9");
}

TEST(TextTest, ReplaceAllIsLeftToRightAndNonOverlapping) {
	struct Case {
		const char *text, *from, *to, *expected;
	};
	const Case cases[] = {
	    {"a.b.c", ".", ",", "a,b,c"},
	    {"aaaa", "aa", "b", "bb"},
	    {"aaa", "aa", "aab", "aaba"}, // replacement text is not searched again
	    {"abc", "", "x", "abc"},
	    {"", "a", "b", ""},
	    {"{0} coins", "{0}", "12", "12 coins"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.expected) << c.text;
}

TEST(TextTest, TrimAndSplit) {
	EXPECT_EQ(Trim(" \t level 3 \r\n"), "level 3");
	EXPECT_EQ(Trim(" \n "), "");
	EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
	EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
	EXPECT_EQ(Split(",x,", ','), (std::vector<std::string>{"", "x", ""}));
}

} // namespace
