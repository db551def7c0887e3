#pragma once
// A TrueType font for UI text: metrics, measuring and glyph bitmaps through stb_truetype. GL-free, so
// layout and measuring work headless; Renderer2D bakes the bitmaps into a glyph atlas per size.
// Sizes are pixels per em, the usual meaning of a font size. Text is UTF-8; '\n' starts a new line.

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One rasterised glyph, stored bottom row first (like our atlases) with coverage 0..255.
struct GlyphBitmap {
	int width = 0, height = 0;
	glm::vec2 offset{0.0f}; // pixels from the pen on the baseline to the bitmap's bottom-left, y up
	std::vector<uint8_t> pixels;
};

class Font {
public:
	Font();
	~Font();
	Font(const Font&) = delete;
	Font& operator=(const Font&) = delete;

	// False with an error line when the file is missing or not a font; the old font, if any, stays.
	bool Load(const std::string& path);
	// The game's font: the build's configured path, else the copy next to the executable.
	bool LoadDefault();
	static std::string DefaultPath(); // the first candidate that exists; "" when none does
	bool IsLoaded() const { return face != nullptr; }
	const std::string& Path() const { return path; }

	// Vertical metrics in pixels for a size (> 0). Descent is negative (below the baseline);
	// LineHeight is the baseline-to-baseline distance.
	float Ascent(float size) const;
	float Descent(float size) const;
	float LineHeight(float size) const;

	float Advance(char32_t codepoint, float size) const;
	float Kerning(char32_t left, char32_t right, float size) const;
	bool HasGlyph(char32_t codepoint) const;

	// Width of the widest line and height of all lines (line count x LineHeight). Empty text is 0 x 0.
	glm::vec2 MeasureText(std::string_view utf8, float size) const;

	// The glyph drawn at `pixelSize`; an empty bitmap for blanks. Missing glyphs give the font's
	// replacement box.
	GlyphBitmap Rasterize(char32_t codepoint, int pixelSize) const;

private:
	struct Face;
	std::unique_ptr<Face> face;
	std::string path;
};

} // namespace Engine
