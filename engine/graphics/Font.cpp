/*
 * Loads a TrueType font with stb_truetype and answers questions about its metrics, text size and
 * glyph bitmaps. A successful load puts a Face in place, which the other methods read. Without one
 * they return zeros, false or an empty bitmap, so callers may measure before a font is loaded.
 * Sizes are em heights in pixels, and each result is scaled from font units when asked for.
 */
#include "engine/graphics/Font.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/graphics/Utf8.h"
#include "engine/util/Log.h"

#ifndef WAYSIDE_FONT_PATH
#define WAYSIDE_FONT_PATH ""
#endif

namespace Engine {

struct Font::Face {
	std::vector<unsigned char> data; // stb_truetype reads from it for the font's whole life
	stbtt_fontinfo info{};
	int ascent = 0, descent = 0, lineGap = 0; // font units

	float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }
};

Font::Font() = default;
Font::~Font() = default;

bool Font::Load(const std::string& fontPath) {
	std::ifstream file(fontPath, std::ios::binary);
	if (!file) {
		Log::Error("Font: cannot open '" + fontPath + "'");
		return false;
	}
	// The new face is filled in aside and moved in only at the end, so a failed load leaves the
	// previous font working. Moving the pointer does not move the bytes that `info` refers to.
	auto loaded = std::make_unique<Face>();
	loaded->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	const int offset = stbtt_GetFontOffsetForIndex(loaded->data.data(), 0);
	if (loaded->data.size() < 12 || offset < 0 ||
	    !stbtt_InitFont(&loaded->info, loaded->data.data(), offset)) {
		Log::Error("Font: '" + fontPath + "' is not a TrueType font");
		return false;
	}
	stbtt_GetFontVMetrics(&loaded->info, &loaded->ascent, &loaded->descent, &loaded->lineGap);
	face = std::move(loaded);
	path = fontPath;
	return true;
}

// Tries the configured path first, then the same file name beside the executable, or
// DejaVuSans.ttf when no path is configured. Returns an empty string when neither is a regular
// file.
std::string Font::DefaultPath() {
	namespace fs = std::filesystem;
	std::vector<fs::path> candidates;
	if (*WAYSIDE_FONT_PATH) candidates.emplace_back(WAYSIDE_FONT_PATH);
	// The packaged game carries its font beside the executable.
	if (char* base = SDL_GetBasePath()) {
		const fs::path name = fs::path(WAYSIDE_FONT_PATH).filename();
		candidates.push_back(fs::path(base) / (name.empty() ? fs::path("DejaVuSans.ttf") : name));
		SDL_free(base);
	}
	std::error_code error;
	// The error-code overload makes an unreadable path count as not found instead of throwing.
	for (const auto& candidate : candidates)
		if (fs::is_regular_file(candidate, error)) return candidate.string();
	return {};
}

bool Font::LoadDefault() {
	const std::string found = DefaultPath();
	if (found.empty()) {
		Log::Error(std::string("Font: no font at '") + WAYSIDE_FONT_PATH + "' nor next to the executable");
		return false;
	}
	return Load(found);
}

float Font::Ascent(float size) const {
	return face ? face->ascent * face->Scale(size) : 0.0f;
}
float Font::Descent(float size) const {
	return face ? face->descent * face->Scale(size) : 0.0f;
}

// Descent is normally negative in font units, so subtracting it adds to the height. Ascent 1900,
// descent -500 and gap 0 make 2400 units; with 2048 units per em at size 32 that is 37.5 pixels.
float Font::LineHeight(float size) const {
	return face ? (face->ascent - face->descent + face->lineGap) * face->Scale(size) : 0.0f;
}

float Font::Advance(char32_t codepoint, float size) const {
	if (!face) return 0.0f;
	int advance = 0, bearing = 0;
	stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(codepoint), &advance, &bearing);
	return advance * face->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
	if (!face) return 0.0f;
	return stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(left), static_cast<int>(right)) *
	       face->Scale(size);
}

// Glyph index 0 is the font's "missing character" glyph.
bool Font::HasGlyph(char32_t codepoint) const {
	return face && stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint)) != 0;
}

// The width is that of the widest line, the height the line count times LineHeight. A trailing
// newline counts as a further line, so "ab\n" is two lines high, while empty text measures zero in
// both directions.
glm::vec2 Font::MeasureText(std::string_view utf8, float size) const {
	if (!face || utf8.empty()) return {0.0f, 0.0f};
	float widest = 0.0f, line = 0.0f;
	int lines = 1;
	char32_t previous = 0;
	// The loop has no step of its own; DecodeUtf8 has to move `pos` forward.
	for (size_t pos = 0; pos < utf8.size();) {
		const char32_t cp = DecodeUtf8(utf8, pos);
		if (cp == '\n') {
			widest = std::max(widest, line);
			line = 0.0f;
			// Keeps the last character of one line from being kerned against the first of the
			// next.
			previous = 0;
			++lines;
			continue;
		}
		if (previous) line += Kerning(previous, cp, size);
		line += Advance(cp, size);
		previous = cp;
	}
	return {std::max(widest, line), static_cast<float>(lines) * LineHeight(size)};
}

GlyphBitmap Font::Rasterize(char32_t codepoint, int pixelSize) const {
	GlyphBitmap glyph;
	if (!face || pixelSize <= 0) return glyph;
	const float scale = face->Scale(static_cast<float>(pixelSize));
	int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
	stbtt_GetCodepointBitmapBox(&face->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
	glyph.width = std::max(0, x1 - x0);
	glyph.height = std::max(0, y1 - y0);
	// Blank characters such as a space have no box; the result then has no pixels, and the caller
	// moves on by Advance alone.
	if (glyph.width == 0 || glyph.height == 0) return glyph;
	std::vector<uint8_t> topDown(static_cast<size_t>(glyph.width) * glyph.height);
	stbtt_MakeCodepointBitmap(&face->info, topDown.data(), glyph.width, glyph.height, glyph.width, scale,
	                          scale, static_cast<int>(codepoint));
	glyph.pixels.resize(topDown.size());
	// stb writes the top row first and the result stores the bottom row first: with height 3, row
	// 0 goes to row 2.
	for (int row = 0; row < glyph.height; ++row)
		std::copy_n(&topDown[static_cast<size_t>(row) * glyph.width], glyph.width,
		            &glyph.pixels[static_cast<size_t>(glyph.height - 1 - row) * glyph.width]);
	// stb's box is y-down from the baseline: y1 is the bottom edge.
	glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
	return glyph;
}

} // namespace Engine
