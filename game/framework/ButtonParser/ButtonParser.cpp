/*
 * Finds placeholders in the labels below an object and rewrites those labels by key. Awake indexes
 * each label under its keys together with its original text, and the setters reach the labels
 * through ForKey. The index is built once, so placeholders that appear in a label later are not
 * found.
 */
#include "game/framework/ButtonParser/ButtonParser.h"

#include "engine/core/SceneObject.h"
#include "engine/util/Text.h"

namespace TamrokGame {

std::string TextField::parsedString() const {
	const Engine::Ui::Text* t = field.Get();
	return t ? t->text : std::string();
}

std::vector<std::string> ButtonParser::FindKeys(std::string_view text) {
	// The pattern (\*[A-Za-z]*\*), scanned left to right without overlapping matches.
	std::vector<std::string> keys;
	size_t i = 0;
	while (i < text.size()) {
		if (text[i] != '*') {
			++i;
			continue;
		}
		size_t j = i + 1;
		while (j < text.size() && ((text[j] >= 'A' && text[j] <= 'Z') || (text[j] >= 'a' && text[j] <= 'z')))
			++j;
		if (j < text.size() && text[j] == '*') {
			keys.emplace_back(text.substr(i + 1, j - i - 1));
			// Continues after the closing asterisk, which therefore cannot open another key:
			// "*a*b*" gives only a.
			i = j + 1;
		} else {
			// The letters just scanned hold no asterisk, so the scan resumes where they stopped:
			// "*a1*b*" fails at the 1 and then gives b.
			i = j > i + 1 ? j : i + 1;
		}
	}
	return keys;
}

void ButtonParser::Awake() {
	for (auto* t : GetObject().GetComponentsInChildren<Engine::Ui::Text>())
		texts.emplace_back(t);
	for (auto* img : GetObject().GetComponentsInChildren<Engine::Ui::Image>())
		images.emplace_back(img);
	for (const auto& h : texts) {
		const Engine::Ui::Text* t = h.Get();
		for (const std::string& key : FindKeys(t->text))
			propertyFieldCouples[key].emplace_back(h, t->text);
	}
}

// An unknown key does nothing, and labels destroyed since Awake are skipped.
template <class F> void ButtonParser::ForKey(std::string_view key, F&& f) {
	auto it = propertyFieldCouples.find(key);
	if (it == propertyFieldCouples.end()) return;
	for (TextField& field : it->second)
		if (Engine::Ui::Text* t = field.field.Get()) f(field, *t);
}

void ButtonParser::SetText(std::string_view key, std::string_view value, bool forceDefault) {
	std::string placeholder = "*" + std::string(key) + "*";
	ForKey(key, [&](TextField& field, Engine::Ui::Text& t) {
		// Forcing the default rebuilds the whole label: in "*level* for *price*", setting price
		// this way brings "*level*" back even if it was already filled. To fill several keys,
		// force only the first.
		t.text = Engine::ReplaceAll(forceDefault ? field.defaultString : t.text, placeholder, value);
	});
}

void ButtonParser::SetFullText(std::string_view key, std::string_view value) {
	// Overwrites the other placeholders too, but defaultString is untouched, so a forced SetText
	// can bring the template back.
	ForKey(key, [&](TextField&, Engine::Ui::Text& t) { t.text = std::string(value); });
}

void ButtonParser::SetColor(std::string_view key, Engine::Color colour) {
	ForKey(key, [&](TextField&, Engine::Ui::Text& t) { t.color = colour; });
}

void ButtonParser::SetFontSize(std::string_view key, float size) {
	ForKey(key, [&](TextField&, Engine::Ui::Text& t) { t.fontSize = size; });
}

} // namespace TamrokGame
