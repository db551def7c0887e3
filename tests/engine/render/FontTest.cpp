/*
 * Measures text, decodes UTF-8 and bakes glyphs into an atlas page. The fixture loads the default
 * font anew for each of its tests, while the decoder and the failed load are tested without it.
 * Expected widths are built from the font's own advances and kerning, so they follow the loaded
 * face; the metric and atlas tests also hold a few bounds in pixels. The atlas tests go by the
 * revision, the uv rectangles and the logged warning.
 */
#include "engine/graphics/Font.h"

#include <gtest/gtest.h>

#include "engine/graphics/Utf8.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/util/Log.h"
#include "tests/support/LogGuard.h"

namespace Engine {
namespace {

class FontTest : public testing::Test {
protected:
	// A fatal failure here makes googletest skip the test body, so the fixture's tests can count
	// on a loaded font.
	void SetUp() override { ASSERT_TRUE(font.LoadDefault()) << "font at " << Font::DefaultPath(); }
	Font font;
};

TEST_F(FontTest, VerticalMetricsScaleWithSize) {
	EXPECT_GT(font.Ascent(32), 0.0f);
	EXPECT_LT(font.Descent(32), 0.0f);
	// Descent is negative, so subtracting it adds the part below the baseline. The line height may
	// be larger still, by a gap between lines.
	EXPECT_GE(font.LineHeight(32), font.Ascent(32) - font.Descent(32));
	EXPECT_NEAR(font.LineHeight(64), 2.0f * font.LineHeight(32), 1e-3f);
	// A line is a little taller than the em for a Latin face.
	EXPECT_GT(font.LineHeight(32), 32.0f);
	EXPECT_LT(font.LineHeight(32), 48.0f);
}

TEST_F(FontTest, MeasuresAdvancesKerningAndLines) {
	const float size = 36.0f;
	EXPECT_EQ(font.MeasureText("", size), glm::vec2(0.0f));
	const glm::vec2 av = font.MeasureText("AV", size);
	EXPECT_FLOAT_EQ(av.x, font.Advance('A', size) + font.Kerning('A', 'V', size) + font.Advance('V', size));
	EXPECT_FLOAT_EQ(av.y, font.LineHeight(size));
	EXPECT_NEAR(font.MeasureText("Motel", 2 * size).x, 2.0f * font.MeasureText("Motel", size).x, 1e-3f);
	EXPECT_GT(font.MeasureText("WWW", size).x, font.MeasureText("iii", size).x);

	// The width is that of the widest line, not the sum, and one newline makes two line heights.
	const glm::vec2 twoLines = font.MeasureText("Hi\nthere", size);
	EXPECT_FLOAT_EQ(twoLines.x, font.MeasureText("there", size).x);
	EXPECT_FLOAT_EQ(twoLines.y, 2.0f * font.LineHeight(size));
}

TEST_F(FontTest, DecodesUtf8AndShowsBrokenBytesAsReplacement) {
	const float size = 20.0f;
	ASSERT_TRUE(font.HasGlyph(0x00E9));
	EXPECT_FLOAT_EQ(font.MeasureText("\xC3\xA9", size).x, font.Advance(0x00E9, size));     // é, two bytes
	EXPECT_FLOAT_EQ(font.MeasureText("\xE2\x82\xAC", size).x, font.Advance(0x20AC, size)); // €
	// C3 opens a two-byte sequence that the string's end cuts off, which leaves one replacement
	// character to measure.
	EXPECT_FLOAT_EQ(font.MeasureText("\xC3", size).x, font.Advance(ReplacementCharacter, size));
}

struct Utf8Case {
	const char* bytes;
	std::vector<char32_t> codepoints;
};

TEST(Utf8Test, DecodesValidAndReplacesMalformedSequences) {
	// A malformed sequence costs one replacement per byte: the three surrogate bytes give three.
	// Decoding resumes at the very next byte, so the 'x' after a stray 80 is kept.
	const Utf8Case cases[] = {
	    {"a\xC3\xA9", {'a', 0xE9}},
	    {"\xF0\x9F\x98\x80", {0x1F600}},
	    {"\xC0\xAF", {ReplacementCharacter, ReplacementCharacter}},                           // overlong '/'
	    {"\xED\xA0\x80", {ReplacementCharacter, ReplacementCharacter, ReplacementCharacter}}, // surrogate
	    {"\xE2\x82", {ReplacementCharacter, ReplacementCharacter}},                           // cut short
	    {"\x80x", {ReplacementCharacter, 'x'}},
	};
	for (const auto& c : cases) {
		std::vector<char32_t> decoded;
		const std::string_view text(c.bytes);
		// The loop has no step of its own: DecodeUtf8 moves pos forward, and must do so on broken
		// bytes too, or this would never end.
		for (size_t pos = 0; pos < text.size();)
			decoded.push_back(DecodeUtf8(text, pos));
		EXPECT_EQ(decoded, c.codepoints) << c.bytes;
	}
}

TEST(FontLoadTest, MissingFileIsRefusedWithAnError) {
	Font font;
	LogCapture log;
	EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
	EXPECT_FALSE(font.IsLoaded());
	ExpectLog(LogLevel::Error, "Font: cannot open '/nonexistent/font.ttf'");
	EXPECT_EQ(font.MeasureText("abc", 20), glm::vec2(0.0f));
}

TEST_F(FontTest, GlyphAtlasBakesEachSizeOnceIntoItsOwnCell) {
	GlyphAtlas atlas(font);
	const AtlasGlyph a32 = atlas.Glyph('A', 32);
	// Taken after the first bake, so a change seen below could only come from the repeated
	// request.
	const uint32_t revision = atlas.Revision();
	EXPECT_EQ(atlas.Glyph('A', 32).uv, a32.uv);
	EXPECT_EQ(atlas.Revision(), revision); // no second bake
	const AtlasGlyph a16 = atlas.Glyph('A', 16);
	EXPECT_NE(a16.uv, a32.uv);
	EXPECT_NEAR(a32.size.y, 2.0f * a16.size.y, 2.0f);
	EXPECT_GT(a32.size.y, 18.0f);          // a capital is most of an ascent
	EXPECT_NEAR(a32.offset.y, 0.0f, 1.0f); // sits on the baseline
	EXPECT_EQ(atlas.Glyph(' ', 32).size, glm::vec2(0.0f));

	// The cell holds ink, and the ink is where the uv says.
	const auto& pixels = atlas.Pixels();
	// The uv is a fraction of the page, so multiplying by PageSize gives the glyph's first pixel.
	// Pixels are stored row by row, which makes the index y * PageSize + x.
	int ink = 0;
	const int x0 = static_cast<int>(a32.uv.x * GlyphAtlas::PageSize),
	          y0 = static_cast<int>(a32.uv.y * GlyphAtlas::PageSize);
	for (int y = 0; y < static_cast<int>(a32.size.y); ++y)
		for (int x = 0; x < static_cast<int>(a32.size.x); ++x)
			ink += pixels[(y0 + y) * GlyphAtlas::PageSize + x0 + x] > 128;
	EXPECT_GT(ink, 40);
}

TEST_F(FontTest, FullGlyphPageStartsOverWithAWarning) {
	GlyphAtlas atlas(font);
	LogCapture log;
	// The log is checked between sizes only, so the letters left in the size that fills the page
	// are still requested after it starts over. If the page never fills, the loop ends at
	// MaxPixelSize and the expected warning is missing.
	for (int size = 100; size <= GlyphAtlas::MaxPixelSize && !log.Contains("page full"); size += 10)
		for (char c = 'A'; c <= 'Z'; ++c)
			atlas.Glyph(static_cast<char32_t>(c), size);
	ExpectLog(LogLevel::Warning, "GlyphAtlas: page full");
	EXPECT_LT(atlas.GlyphCount(), 26u * 16u);
}

} // namespace
} // namespace Engine
