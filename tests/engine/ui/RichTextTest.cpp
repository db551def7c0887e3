/*
 * Checks rich text in two stages: ParseRichText splits tagged text into runs of one style, and
 * LayoutText places runs as pieces on lines inside a box. The parser tests compare runs with
 * hand-built ones and check that tags it cannot use stay in the text, with an error logged when a
 * number is out of range. The layout tests compute expected positions from the font's own
 * measurements, so they hold for whatever default font is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/Font.h"
#include "engine/ui/RichText.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace Engine::Ui {
namespace {

const Color White = Color::White();

// The defaults match the base colour and size that the tests pass to ParseRichText, so a run built
// with text alone is one that no tag has changed.
TextRun MakeRun(std::string text, Color color = White, float size = 36) {
	TextRun r;
	r.text = std::move(text);
	r.color = color;
	r.size = size;
	return r;
}

TEST(RichTextTest, ParsesColoursSizesStylesAndInlineSprites) {
	// A sprite run carries no text, only an index, and takes its size and colour from the tags
	// around it.
	TextRun coin = MakeRun("", Color::Red(), 20);
	coin.sprite = 3;
	TextRun bold = MakeRun("x", White, 36);
	bold.bold = true;
	TextRun boldItalic = bold;
	boldItalic.text = "y";
	boldItalic.italic = boldItalic.underline = true;
	struct Case {
		const char* text;
		std::vector<TextRun> runs;
	} cases[] = {
	    {"Earn <color=#FF0000>100</color> coins",
	     {MakeRun("Earn "), MakeRun("100", Color::Red()), MakeRun(" coins")}},
	    {"<color=#FF000080><size=20><sprite=3></size></color>!",
	     {[&] {
		      TextRun r = coin;
		      // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
		      r.color.a = 128 / 255.0f;
		      return r;
	      }(),
	      MakeRun("!")}},
	    {"<b>x<i><u>y</u></i></b>", {bold, boldItalic}},
	    {"a<br>b", {MakeRun("a\nb")}},
	    // Unknown, malformed and unmatched tags show as they are.
	    {"<wave>hi</wave>", {MakeRun("<wave>hi</wave>")}},
	    {"<color=nope>x</b>", {MakeRun("<color=nope>x</b>")}},
	    {"<size=big>a < b", {MakeRun("<size=big>a < b")}},
	    {"<sprite=>", {MakeRun("<sprite=>")}},
	};
	for (const Case& c : cases) {
		const auto runs = ParseRichText(c.text, White, 36);
		// Fatal on a mismatch, since the loop below indexes both lists with the same i.
		ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
		for (size_t i = 0; i < runs.size(); ++i) {
			EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
			EXPECT_EQ(runs[i].sprite, c.runs[i].sprite) << c.text << " run " << i;
			EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size) << c.text << " run " << i;
			EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3f) << c.text << " run " << i;
			EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3f) << c.text << " run " << i;
			EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.text;
			EXPECT_EQ(runs[i].italic, c.runs[i].italic) << c.text;
			EXPECT_EQ(runs[i].underline, c.runs[i].underline) << c.text;
		}
	}
	// With the last argument false the tags are not parsed and the text comes back unchanged.
	EXPECT_EQ(ParseRichText("<b>raw</b>", White, 36, false).front().text, "<b>raw</b>");
}

// A number a label cannot use shows the tag literally, as a typo would, and logs a line naming it,
// never a wrapped index or a glyph baked at a size no frame could draw.
TEST(RichTextTest, NumbersOutOfRangeAreNamedAndShown) {
	// The rows cover each way a number can fail: one past the end (65536, 2049), past a 32-bit int
	// (2147483648), past a double (1e400), fractions, negatives, and inf and nan. nan needs its
	// own row because every ordered comparison with it is false, so a test for too small or too
	// large alone would let it through.
	struct Case {
		const char* text;
		const char* logged; // "" when the value is in range
	} cases[] = {
	    {"<sprite=1e10>", "<sprite=1e10>: 1e10 is out of range (a whole number from 0 to 65535)"},
	    {"<sprite=2147483648>", "2147483648 is out of range"},
	    {"<sprite=-1>", "-1 is out of range"},
	    {"<sprite=1.5>", "1.5 is out of range"},
	    {"<sprite=65536>", "65536 is out of range"},
	    {"<sprite=inf>", "inf is out of range"},
	    {"<sprite=nan>", "nan is out of range"},
	    {"<size=1e30>", "<size=1e30>: 1e30 is out of range (above 0, at most 2048)"},
	    {"<size=1e400>", "1e400 is out of range"},
	    {"<size=-4>", "-4 is out of range"},
	    {"<size=0>", "0 is out of range"},
	    {"<size=inf>", "inf is out of range"},
	    {"<size=nan>", "nan is out of range"},
	    {"<size=2049>", "2049 is out of range"},
	    {"<size=24444444444444444444444444444444>",
	     "24444444444444444444444444444444 is out of range"}, // found by fuzzing
	};
	for (const Case& c : cases) {
		LogCapture log;
		// The extra x shows that the refused tag joins the text after it in a single run and
		// leaves that text's parsing alone.
		const auto runs = ParseRichText(std::string(c.text) + "x", White, 36);
		ASSERT_EQ(runs.size(), 1u) << c.text;
		EXPECT_EQ(runs[0].text, std::string(c.text) + "x");
		// -1 marks a run without a sprite, so index 0 remains usable.
		EXPECT_EQ(runs[0].sprite, -1) << c.text;
		EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.text;
		EXPECT_TRUE(log.Contains(c.logged)) << c.text;
		ExpectLog(LogLevel::Error, c.logged);
	}
	// The ends of the ranges are usable.
	LogCapture log;
	EXPECT_EQ(ParseRichText("<sprite=65535>", White, 36).at(0).sprite, 65535);
	EXPECT_EQ(ParseRichText("<sprite=0>", White, 36).at(0).sprite, 0);
	EXPECT_FLOAT_EQ(ParseRichText("<size=2048>x", White, 36).at(0).size, 2048);
	EXPECT_FLOAT_EQ(ParseRichText("<size=0.5>x", White, 36).at(0).size, 0.5f);
	EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

class TextLayoutTest : public testing::Test {
protected:
	// A fatal failure in SetUp skips the test body, so no layout is measured with a font that did
	// not load.
	void SetUp() override { ASSERT_TRUE(font.LoadDefault()); }
	Font font;
};

TEST_F(TextLayoutTest, WrapsAtSpacesMeasuresRunsAndAligns) {
	const float longest = std::max(font.MeasureText("Hello", 36).x, font.MeasureText("world", 36).x);
	// Wide enough for either word but not for both with the space. The left edge at 100 shows that
	// positions include the box's own offset.
	const Rect box{100, 0, longest + 5, 500};
	const TextLayout wrapped = LayoutText(font, {MakeRun("Hello world")}, box, TextAlign::UpperLeft);
	ASSERT_EQ(wrapped.lineCount, 2);
	EXPECT_EQ(wrapped.pieces[0].text, "Hello");
	EXPECT_EQ(wrapped.pieces[1].text, "world");
	EXPECT_FLOAT_EQ(wrapped.pieces[0].baseline.x, 100);
	// y runs upwards, so the first baseline lies one ascent below the box's top at 500, and each
	// further line is one line height lower.
	EXPECT_NEAR(wrapped.pieces[0].baseline.y, 500 - font.Ascent(36), 1e-3f);
	EXPECT_NEAR(wrapped.pieces[1].baseline.y, wrapped.pieces[0].baseline.y - font.LineHeight(36), 1e-3f);
	EXPECT_NEAR(wrapped.size.y, 2 * font.LineHeight(36), 1e-3f);

	// A word longer than the line breaks inside itself rather than overflowing.
	const TextLayout narrow = LayoutText(font, {MakeRun("Motel")},
	                                     {0, 0, font.MeasureText("Mo", 36).x + 1, 500}, TextAlign::UpperLeft);
	ASSERT_EQ(narrow.lineCount, 2);
	EXPECT_EQ(narrow.pieces[0].text, "Mo");
	EXPECT_EQ(narrow.pieces[1].text, "tel");

	// Mixed runs on one line, centred both ways; the sprite takes an em.
	TextRun coin = MakeRun("", White, 20);
	coin.sprite = 2;
	const std::vector<TextRun> runs = {MakeRun("Pay "), MakeRun("50", Color::Red(), 48), coin};
	// The expected width adds each run at its own size, plus 20 for the sprite, whose em is its
	// font size.
	const float width = font.MeasureText("Pay ", 36).x + font.MeasureText("50", 48).x + 20;
	const TextLayout centred = LayoutText(font, runs, {0, 0, 1000, 400}, TextAlign::MiddleCenter);
	ASSERT_EQ(centred.pieces.size(), 3u);
	EXPECT_NEAR(centred.size.x, width, 1e-2f);
	EXPECT_NEAR(centred.pieces[0].baseline.x, 500 - width / 2, 1e-2f);
	// Pieces are placed by their left edge, so the sprite starts 20 before the line's right end.
	EXPECT_NEAR(centred.pieces[2].baseline.x, 500 + width / 2 - 20, 1e-2f);
	EXPECT_NEAR(centred.size.y, font.LineHeight(48), 1e-3f); // the tallest run sets the line
	// The line is centred on y 200, half of 400. Its top is half a line height above that, and the
	// baseline one ascent of the tallest run below the top.
	EXPECT_NEAR(centred.pieces[1].baseline.y, 200 + font.LineHeight(48) / 2 - font.Ascent(48), 1e-3f);
	EXPECT_FLOAT_EQ(centred.pieces[0].baseline.y, centred.pieces[1].baseline.y);
}

} // namespace
} // namespace Engine::Ui
