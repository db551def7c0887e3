/*
 * Rasterizes glyphs on demand and packs them left to right on horizontal shelves of one shared
 * page. Glyph looks in the map first and bakes on a miss, and each change to the page moves the
 * revision so that the texture can be uploaded again.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/graphics/Font.h"
#include "engine/util/Log.h"

namespace Engine {

const AtlasGlyph& GlyphAtlas::Glyph(char32_t codepoint, int pixelSize) {
	pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
	// Size sits in the high half and code point in the low half: 'A' (0x41) at 16 pixels gives
	// 0x1000000041.
	const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
	if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;

	const GlyphBitmap bitmap = font.Rasterize(codepoint, pixelSize);
	AtlasGlyph glyph;
	glyph.offset = bitmap.offset;
	int x = 0, y = 0;
	if (bitmap.width > 0 && !Place(bitmap.width, bitmap.height, x, y)) {
		Log::Warning("GlyphAtlas: page full, starting over");
		// Reset empties the map too, so references returned by earlier Glyph calls end here and
		// their uvs no longer match the page.
		Reset();
		Place(bitmap.width, bitmap.height, x, y);
	}
	if (bitmap.width > 0) {
		for (int row = 0; row < bitmap.height; ++row)
			std::copy_n(&bitmap.pixels[static_cast<size_t>(row) * bitmap.width], bitmap.width,
			            &pixels[static_cast<size_t>(y + row) * PageSize + x]);
		constexpr float Texel = 1.0f / PageSize;
		glyph.uv = {x * Texel, y * Texel, (x + bitmap.width) * Texel, (y + bitmap.height) * Texel};
		glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
		++revision;
	}
	return glyphs.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
	// From an empty page, a 20 x 30 glyph lands at (1, 1) and moves shelfX to 22; the next shelf
	// starts at y = 32.
	if (shelfX + width + 1 > PageSize) {
		shelfY += shelfHeight + 1;
		shelfX = 1;
		shelfHeight = 0;
	}
	if (shelfY + height + 1 > PageSize || width + 2 > PageSize) return false;
	x = shelfX;
	y = shelfY;
	shelfX += width + 1;
	shelfHeight = std::max(shelfHeight, height);
	return true;
}

void GlyphAtlas::Reset() {
	std::fill(pixels.begin(), pixels.end(), uint8_t{0});
	glyphs.clear();
	shelfX = shelfY = 1;
	shelfHeight = 0;
	++revision;
}

} // namespace Engine
