#pragma once
// Turns the rich-text labels under a button into templates: a word between asterisks ("*price*")
// becomes a named placeholder that code fills in later, while the rest of the label stays as the
// designer wrote it. The upgrade buttons fill "displayName", "level" and "price".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TamrokGame {

// One label and its text when the template was read.
class TextField {
public:
	TextField(Engine::Handle<Engine::Ui::Text> field, std::string defaultString)
	    : field(field), defaultString(std::move(defaultString)) {}
	Engine::Handle<Engine::Ui::Text> field;
	std::string defaultString;
	std::string parsedString() const; // the label's current text
};

class ButtonParser : public Engine::Component {
public:
	std::vector<Engine::Handle<Engine::Ui::Text>> texts;
	std::vector<Engine::Handle<Engine::Ui::Image>> images; // kept, unused
	std::map<std::string, std::vector<TextField>, std::less<>> propertyFieldCouples;

	// Replaces every "*key*" in the key's labels (from the template when forceDefault, else from the
	// current text, so without it a placeholder fills only once).
	void SetText(std::string_view key, std::string_view value, bool forceDefault);
	void SetFullText(std::string_view key, std::string_view value);
	void SetColor(std::string_view key, Engine::Color colour);
	void SetFontSize(std::string_view key, float size);

	// The placeholder keys of a label, in order, repeats included ("**" gives the empty key).
	static std::vector<std::string> FindKeys(std::string_view text);

protected:
	void Awake() override;

private:
	template <class F> void ForKey(std::string_view key, F&& f);
};

} // namespace TamrokGame
