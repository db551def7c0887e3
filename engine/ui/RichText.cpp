/*
 * Turns tagged label text into styled runs, then into positioned pieces for a box. ParseRichText
 * scans for tags and feeds a RunBuilder, whose stacks and counters hold the style in force and
 * stamp it on each new run. LayoutText flattens those runs into glyphs with byte ranges and
 * advances, cuts the glyph list into lines, measures each line and emits one PlacedRun per stretch
 * of a run on a line. Pieces name their run by index, so they only make sense beside the same run
 * vector.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/graphics/Font.h"
#include "engine/graphics/Utf8.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFit.h"

namespace Engine::Ui {

namespace {

std::optional<Color> ParseColor(std::string_view value) {
	// Strips one pair of matching quotes; the size test keeps a lone quote from counting as both
	// ends.
	if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
		value = value.substr(1, value.size() - 2);
	if (!value.empty() && value.front() == '#') {
		if (value.size() != 7 && value.size() != 9) return std::nullopt;
		bool ok = false;
		const Color c = Color::FromHex(value, &ok);
		return ok ? std::optional<Color>(c) : std::nullopt;
	}
	struct Named {
		std::string_view name;
		Color color;
	};
	static constexpr Named Names[] = {
	    {"red", Color::Red()},        {"green", Color::Green()}, {"blue", Color::Blue()},
	    {"white", Color::White()},    {"black", Color::Black()}, {"yellow", {1, 0.92f, 0.016f, 1}},
	    {"orange", {1, 0.65f, 0, 1}}, {"grey", Color::Gray()},   {"gray", Color::Gray()},
	};
	// The match is exact, so "Red" finds nothing and the tag shows as text.
	for (const Named& n : Names)
		if (n.name == value) return n.color;
	return std::nullopt;
}

// A size past this or a sprite index past the atlas's reach is a typo; a font baked or a quad drawn
// at such a size would take the frame down.
constexpr float MaxSize = 2048;
constexpr int MaxSprite = 65535;
constexpr std::string_view SizeRange = "above 0, at most 2048";
constexpr std::string_view SpriteRange = "a whole number from 0 to 65535";

// The value of a tag's number in [low, high]. A number outside it logs an error naming the tag and
// yields nullopt, so the tag shows literally as any other malformed one; text that is not a number
// at all ("<size=big>") is only shown.
template <class T>
std::optional<T> ParseNumber(std::string_view tag, std::string_view value, T low, T high,
                             std::string_view range) {
	double out = 0;
	const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), out);
	// The whole value must be consumed: "12px" stops at the 'p' and is turned down without a log.
	// A number too large for a double, such as 1e999, is still read to its end, so it passes here
	// and is logged below as out of range.
	if (end != value.data() + value.size() || end == value.data()) return std::nullopt;
	const std::optional<T> fit = err == std::errc() ? FitNumber<T>(out) : std::nullopt;
	if (!fit || *fit < low || *fit > high) {
		Log::Error("rich text: <" + std::string(tag) + ">: " + std::string(value) + " is out of range (" +
		           std::string(range) + ")");
		return std::nullopt;
	}
	return fit;
}

class RunBuilder {
public:
	// The label's own color and size are the bottom entries. Pop never removes them, so Current
	// always has a back() to read on both stacks.
	RunBuilder(Color color, float size) {
		colors.push_back(color);
		sizes.push_back(size);
	}

	// Text joins the last run when the style is unchanged, so "a<b></b>c" becomes the single run
	// "ac". A sprite run never takes text, since layout treats it as one glyph and ignores its
	// text.
	void Append(std::string_view s) {
		if (s.empty()) return;
		TextRun style = Current();
		if (runs.empty() || runs.back().sprite >= 0 || !SameStyle(runs.back(), style)) {
			style.text = std::string(s);
			runs.push_back(std::move(style));
		} else {
			runs.back().text += s;
		}
	}
	void AddSprite(int index) {
		TextRun run = Current();
		run.sprite = index;
		runs.push_back(std::move(run));
	}
	// Applies a tag; false when it is not one we know (it then shows literally).
	bool Apply(std::string_view tag) {
		if (tag == "br") {
			Append("\n");
			return true;
		}
		// These count rather than switch, so after <b><b> it takes two closing tags to end bold.
		if (tag == "b") return ++bold, true;
		if (tag == "i") return ++italic, true;
		if (tag == "u") return ++underline, true;
		if (tag == "/b") return Close(bold);
		if (tag == "/i") return Close(italic);
		if (tag == "/u") return Close(underline);
		if (tag == "/color") return Pop(colors);
		if (tag == "/size") return Pop(sizes);
		const size_t eq = tag.find('=');
		if (eq == std::string_view::npos) return false;
		const std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
		if (name == "color") {
			const auto c = ParseColor(value);
			if (c) colors.push_back(*c);
			return c.has_value();
		}
		if (name == "size") {
			// The range check includes its lower bound, so the smallest normal positive float
			// stands in for "above 0".
			const auto n =
			    ParseNumber<float>(tag, value, std::numeric_limits<float>::min(), MaxSize, SizeRange);
			if (!n) return false;
			sizes.push_back(*n);
			return true;
		}
		if (name == "sprite") {
			const auto n = ParseNumber<int>(tag, value, 0, MaxSprite, SpriteRange);
			if (!n) return false;
			AddSprite(*n);
			return true;
		}
		return false;
	}
	// Moves the runs out, so it has to be the last call on the builder.
	std::vector<TextRun> Take() { return std::move(runs); }

private:
	TextRun Current() const {
		TextRun r;
		r.color = colors.back();
		r.size = sizes.back();
		r.bold = bold > 0;
		r.italic = italic > 0;
		r.underline = underline > 0;
		return r;
	}
	static bool SameStyle(const TextRun& a, const TextRun& b) {
		return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
		       a.underline == b.underline && a.sprite == b.sprite;
	}
	// Stopping at 0 matters: a negative depth from a stray </b> would swallow the next <b>.
	static bool Close(int& depth) {
		if (depth == 0) return false;
		--depth;
		return true;
	}
	template <class T> static bool Pop(std::vector<T>& stack) {
		if (stack.size() <= 1) return false;
		stack.pop_back();
		return true;
	}

	std::vector<Color> colors;
	std::vector<float> sizes;
	int bold = 0, italic = 0, underline = 0;
	std::vector<TextRun> runs;
};

// One code point or one sprite. A sprite keeps begin and end at 0, as it has no text to cut.
struct Glyph {
	size_t run;
	size_t begin, end; // bytes in the run's text
	float kern;        // before the glyph, only when it follows a glyph of the same run on a line
	float advance;
	bool space, newline;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size, bool rich) {
	RunBuilder builder(color, size);
	// Start of the text not yet given to the builder. In "a<b>c" the '<' at 1 appends "a", the tag
	// moves this to 4, and the tail "c" is appended in bold after the loop. With rich off the loop
	// never runs and the whole text becomes one literal run.
	size_t literalFrom = 0;
	for (size_t i = 0; rich && i < text.size(); ++i) {
		if (text[i] != '<') continue;
		const size_t close = text.find('>', i + 1);
		if (close == std::string_view::npos) break;
		const std::string_view tag = text.substr(i + 1, close - i - 1);
		if (tag.find('<') != std::string_view::npos) continue; // "a < b <b>": the first '<' is text
		// The text before the tag must go in before Apply changes the style, or it would take the
		// new one.
		builder.Append(text.substr(literalFrom, i - literalFrom));
		if (builder.Apply(tag)) {
			literalFrom = close + 1;
			i = close;
		} else {
			literalFrom = i; // shows the whole tag as text
		}
	}
	builder.Append(text.substr(literalFrom));
	return builder.Take();
}

// No runs give an empty layout with lineCount 0, while a single run holding only "\n" gives two
// empty lines.
TextLayout LayoutText(const Font& font, const std::vector<TextRun>& runs, Rect box, TextAlign alignment,
                      bool wrap, float lineSpacing) {
	// Glyphs first, with kerning inside a run, so breaking lines is a walk over widths.
	std::vector<Glyph> glyphs;
	for (size_t r = 0; r < runs.size(); ++r) {
		const TextRun& run = runs[r];
		if (run.sprite >= 0) {
			glyphs.push_back({r, 0, 0, 0, run.size, false, false});
			continue;
		}
		char32_t previous = 0;
		for (size_t pos = 0; pos < run.text.size();) {
			const size_t begin = pos;
			const char32_t cp = DecodeUtf8(run.text, pos);
			if (cp == '\n') {
				glyphs.push_back({r, begin, pos, 0, 0, false, true});
				previous = 0;
				continue;
			}
			const float kern = previous ? font.Kerning(previous, cp, run.size) : 0.0f;
			glyphs.push_back({r, begin, pos, kern, font.Advance(cp, run.size), cp == ' ', false});
			previous = cp;
		}
	}
	// A glyph's width depends on where its line starts, because kerning is dropped for the first
	// glyph of a line. Widths therefore have to be taken again whenever lineStart moves.
	auto widthAt = [&](size_t i, size_t lineStart) {
		const bool kerned = i > lineStart && glyphs[i - 1].run == glyphs[i].run;
		return (kerned ? glyphs[i].kern : 0.0f) + glyphs[i].advance;
	};

	struct Line {
		size_t begin, end; // glyphs
		size_t metricRun;  // for an empty line's height
	};
	std::vector<Line> lines;
	size_t lineStart = 0;
	size_t lastSpace = SIZE_MAX;
	float x = 0;
	const size_t fallbackRun = 0;
	for (size_t i = 0; i < glyphs.size(); ++i) {
		const Glyph& g = glyphs[i];
		if (g.newline) {
			// The newline glyph belongs to neither line; its run is kept so that a blank line
			// still has a font size to take its height from.
			lines.push_back({lineStart, i, g.run});
			lineStart = i + 1;
			lastSpace = SIZE_MAX;
			x = 0;
			continue;
		}
		float w = widthAt(i, lineStart);
		// Spaces never cause a break and may hang past the edge. Requiring i > lineStart puts at
		// least one glyph on each wrapped line, even in a box narrower than a glyph, and the 0.01
		// absorbs float rounding.
		if (wrap && !g.space && i > lineStart && x + w > box.width + 0.01f) {
			// With advances of 10, no kerning and a box of 45, "ab cd" overflows at 'd': the line
			// ends before the space, the next starts at 'c', and x is rebuilt as 10 for that 'c'
			// before 'd' is added. The space itself lands on neither line.
			if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
				lines.push_back({lineStart, lastSpace, g.run});
				lineStart = lastSpace + 1;
			} else {
				lines.push_back({lineStart, i, g.run});
				lineStart = i;
			}
			lastSpace = SIZE_MAX;
			x = 0;
			for (size_t k = lineStart; k < i; ++k)
				x += widthAt(k, lineStart);
			w = widthAt(i, lineStart);
		}
		if (g.space) lastSpace = i;
		x += w;
	}
	lines.push_back({lineStart, glyphs.size(), glyphs.empty() ? fallbackRun : glyphs.back().run});

	TextLayout out;
	// Must come before measuring, where runs.size() - 1 would wrap around on an empty vector.
	if (runs.empty()) return out;
	struct Metrics {
		float ascent, height, width;
	};
	std::vector<Metrics> metrics;
	float total = 0;
	for (const Line& line : lines) {
		float ascent = 0, height = 0, width = 0, trailing = 0;
		auto measureRun = [&](size_t r) {
			ascent = std::max(ascent, font.Ascent(runs[r].size));
			height = std::max(height, font.LineHeight(runs[r].size) * lineSpacing);
		};
		if (line.begin == line.end) measureRun(std::min(line.metricRun, runs.size() - 1));
		for (size_t i = line.begin; i < line.end; ++i) {
			measureRun(glyphs[i].run);
			const float w = widthAt(i, line.begin);
			width += w;
			// Any other glyph resets the sum, so only spaces at the line's end are left out of its
			// width and do not shift centered or right-aligned text.
			trailing = glyphs[i].space ? trailing + w : 0.0f;
		}
		metrics.push_back({ascent, height, width - trailing});
		total += height;
		out.size.x = std::max(out.size.x, width - trailing);
	}
	out.size.y = total;
	out.lineCount = static_cast<int>(lines.size());

	// Relies on the enum's order: MiddleRight is 5, so 5 / 3 = 1 is the middle row and 5 % 3 = 2
	// the right column.
	const int row = static_cast<int>(alignment) / 3, column = static_cast<int>(alignment) % 3;
	float top = row == 0 ? box.YMax() : row == 1 ? box.Center().y + total * 0.5f : box.YMin() + total;
	for (size_t l = 0; l < lines.size(); ++l) {
		const Line& line = lines[l];
		const Metrics& m = metrics[l];
		// The line's largest ascent sets one baseline, which runs of different sizes share.
		const float baseline = top - m.ascent;
		float pen = column == 0   ? box.XMin()
		            : column == 1 ? box.Center().x - m.width * 0.5f
		                          : box.XMax() - m.width;
		// Each pass takes the longest stretch of glyphs from one run. Widths use the same
		// line.begin as the measuring pass, so the pen advances by exactly what was measured.
		for (size_t i = line.begin; i < line.end;) {
			const size_t r = glyphs[i].run;
			PlacedRun piece;
			piece.run = r;
			piece.baseline = {pen, baseline};
			size_t j = i;
			float w = 0;
			while (j < line.end && glyphs[j].run == r)
				w += widthAt(j++, line.begin);
			if (runs[r].sprite < 0)
				piece.text = runs[r].text.substr(glyphs[i].begin, glyphs[j - 1].end - glyphs[i].begin);
			piece.width = w;
			pen += w;
			out.pieces.push_back(std::move(piece));
			i = j;
		}
		top -= m.height;
	}
	return out;
}

} // namespace Engine::Ui
