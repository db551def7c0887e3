#pragma once
// Rich text for UI labels, GL-free so it tests headless. ParseRichText splits a string into runs of
// one style: tags <color=#RRGGBB[AA]> (or a few names: red, green, blue, white, black, yellow,
// orange, grey), <size=N>, <b>, <i>, <u> with their closing tags, <br> for a line break and
// <sprite=N> for the atlas sprite with index N inline. A tag we do not know, a malformed one or a
// closing tag with nothing open shows literally, so a typo in a label is visible rather than lost.
// LayoutText breaks runs into lines (at spaces, or inside a word too long for a line), measures
// them with the font and aligns them in a box.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Font;
}

namespace Engine::Ui {

// Rows upper, middle, lower; columns left, center, right. Numbers as scene data stores them.
enum class TextAlign {
	UpperLeft = 0,
	UpperCenter,
	UpperRight,
	MiddleLeft,
	MiddleCenter,
	MiddleRight,
	LowerLeft,
	LowerCenter,
	LowerRight
};

struct TextRun {
	std::string text; // UTF-8; "\n" breaks the line; empty for a sprite
	Color color;
	float size = 36; // pixels per em
	bool bold = false, italic = false, underline = false;
	int sprite = -1; // >= 0: an inline atlas sprite (an em square sitting on the baseline)
	constexpr bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size, bool rich = true);

// A piece of one run on one line, placed in the box's space (pixels, y up).
struct PlacedRun {
	size_t run = 0;   // index into the runs
	std::string text; // this line's part of the run
	Vec2 baseline;    // where the pen starts
	float width = 0;
};

struct TextLayout {
	std::vector<PlacedRun> pieces;
	Vec2 size; // widest line, total height
	int lineCount = 0;
};

TextLayout LayoutText(const Font& font, const std::vector<TextRun>& runs, Rect box, TextAlign alignment,
                      bool wrap = true, float lineSpacing = 1.0f);

} // namespace Engine::Ui
