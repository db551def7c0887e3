#pragma once
// UTF-8 decoding for text drawing and measuring. Malformed bytes decode to U+FFFD one byte at a time,
// so a broken string still shows and measures instead of stopping.

#include <string_view>

namespace Engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. `pos` must be < text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

} // namespace Engine
