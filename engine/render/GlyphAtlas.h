#pragma once
// Glyph bitmaps of one font packed into a single-channel page, baked on first use per (code point,
// whole pixel size). GL-free: Renderer2D uploads Pixels() when Revision() moves. When the page is full
// it starts over empty (a warning), so long-running screens with many sizes stay bounded.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

namespace Engine {

class Font;

struct AtlasGlyph {
	glm::vec4 uv{0.0f};     // min u, min v (bottom), max u, max v
	glm::vec2 offset{0.0f}; // pixels from the pen on the baseline to the quad's bottom-left, y up
	glm::vec2 size{0.0f};   // pixels at the baked size; 0 for blanks
};

class GlyphAtlas {
public:
	static constexpr int PageSize = 1024; // texels per side
	static constexpr int MaxPixelSize = 256;

	explicit GlyphAtlas(const Font& font) : font(font) {}

	// The glyph at a whole pixel size (clamped to 1..MaxPixelSize), baked now if new.
	const AtlasGlyph& Glyph(char32_t codepoint, int pixelSize);

	const std::vector<uint8_t>& Pixels() const { return pixels; } // PageSize², bottom row first
	uint32_t Revision() const { return revision; }                // changes with every bake
	size_t GlyphCount() const { return glyphs.size(); }

private:
	bool Place(int width, int height, int& x, int& y);
	void Reset();

	const Font& font;
	std::vector<uint8_t> pixels = std::vector<uint8_t>(static_cast<size_t>(PageSize) * PageSize, 0);
	std::unordered_map<uint64_t, AtlasGlyph> glyphs;
	int shelfX = 1, shelfY = 1, shelfHeight = 0; // the open shelf, with one texel of padding
	uint32_t revision = 1;
};

} // namespace Engine
