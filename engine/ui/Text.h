#pragma once
// A label: UTF-8 text, rich by default (see RichText.h), wrapped at spaces to its rect's width and
// aligned in it. Sizes are canvas units per em; the font is the UiSystem's (DejaVu Sans).

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace Engine::Ui {

class Text : public Graphic {
public:
	std::string text;
	float fontSize = 36; // canvas units per em, > 0
	TextAlign alignment = TextAlign::UpperLeft;
	bool richText = true;
	bool wrap = true;         // false: lines run past the rect's width
	float lineSpacing = 1.0f; // times the font's line height

	const std::string& GetText() const { return text; }
	void SetText(std::string value) { text = std::move(value); }

	std::vector<TextRun> Runs() const { return ParseRichText(text, color, fontSize, richText); }
	// The unwrapped size of the text in canvas units (measured with the UiSystem's font).
	Vec2 PreferredSize() const;
	// The text laid out in its own rect (canvas units, relative to the pivot).
	TextLayout Layout() const;
};

} // namespace Engine::Ui
