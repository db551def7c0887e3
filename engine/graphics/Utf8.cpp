/*
 * Turns the bytes at a position into one code point, checking the sequence in stages and stepping
 * a single byte whenever a check fails.
 */
#include "engine/graphics/Utf8.h"

namespace Engine {

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
	const auto lead = static_cast<unsigned char>(text[pos]);
	int length = 0;
	char32_t cp = 0;
	if (lead < 0x80)
		length = 1, cp = lead;
	else if ((lead & 0xE0) == 0xC0)
		length = 2, cp = lead & 0x1F;
	else if ((lead & 0xF0) == 0xE0)
		length = 3, cp = lead & 0x0F;
	else if ((lead & 0xF8) == 0xF0)
		length = 4, cp = lead & 0x07;
	// A stray continuation byte leaves length at 0, and a sequence cut short by the end of the
	// text is refused before its missing bytes are read.
	if (length == 0 || pos + length > text.size()) {
		++pos;
		return ReplacementCharacter;
	}
	for (int i = 1; i < length; ++i) {
		const auto next = static_cast<unsigned char>(text[pos + i]);
		if ((next & 0xC0) != 0x80) {
			++pos;
			return ReplacementCharacter;
		}
		cp = (cp << 6) | (next & 0x3F);
	}
	// Indexed by length: C0 80 decodes to 0 with length 2, below 0x80, so it is refused.
	static constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
	// Overlong forms and surrogates are malformed too.
	if (cp < Smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
		++pos;
		return ReplacementCharacter;
	}
	pos += length;
	return cp;
}

} // namespace Engine
