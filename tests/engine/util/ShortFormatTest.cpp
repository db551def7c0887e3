#include <gtest/gtest.h>

#include <fmt/compile.h>
#include <string>

#include "engine/util/ShortFormat.h"

namespace {

using namespace Engine;

// Texts shorter than, as long as and longer than the buffer come out whole, as fmt::format gives them.
TEST(ShortFormatTest, GivesWhatFormatGivesAtEveryLength) {
	const std::string texts[] = {
	    "", "abc", std::string(7, 'x'), std::string(8, 'y'), std::string(9, 'z'), std::string(300, 'w')};
	for (const std::string& text : texts) {
		EXPECT_EQ(FormatShort<8>(FMT_COMPILE("[{}]"), text), "[" + text + "]") << text.size();
	}
	EXPECT_EQ(FormatShort(FMT_COMPILE(R"({{"a":{},"b":{}}})"), true, -12), R"({"a":true,"b":-12})");
}

} // namespace
