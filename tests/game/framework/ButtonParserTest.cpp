/*
 * Checks how keys between stars are found in button labels and then replaced with values. The fill
 * test runs as one sequence on a button with two labels, where each call starts from the text the
 * last one left, so its steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/framework/ButtonParser/ButtonParser.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::ButtonParser;

TEST(ButtonParserTest, FindsLetterOnlyCaseSensitiveKeys) {
	// Matches come back in reading order with repeats kept, and a pair of stars with nothing
	// between them gives an empty key. A digit spoils a match: in "*1*x*" the first pair fails,
	// and its closing star then opens "*x*".
	struct Case {
		const char* text;
		std::vector<std::string> keys;
	} cases[] = {
	    {"Level *level*", {"level"}},
	    {"*price* and *price*", {"price", "price"}},
	    {"**", {""}},
	    {"*Level* *level*", {"Level", "level"}},
	    {"*le2vel*", {}},
	    {"*1*x*", {"x"}},
	};
	for (const auto& c : cases)
		EXPECT_EQ(ButtonParser::FindKeys(c.text), c.keys) << c.text;
}

class ButtonParserFill : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([&](SceneBuildContext& ctx) {
			auto& button = ctx.CreateObject("Button");
			auto& a = ctx.CreateObject("Label", &button.GetTransform());
			label = &a.AddComponent<Ui::Text>();
			label->text = "Level *level*";
			auto& b = ctx.CreateObject("Twice", &button.GetTransform());
			twice = &b.AddComponent<Ui::Text>();
			twice->text = "*price* / *price*";
			// Added last, when both child labels already hold their starred text.
			parser = &button.AddComponent<ButtonParser>();
		});
	}
	TestRuntime rt;
	Ui::Text* label = nullptr;
	Ui::Text* twice = nullptr;
	ButtonParser* parser = nullptr;
};

TEST_F(ButtonParserFill, ForceDefaultRefillsAndPlainFillsOnce) {
	parser->SetText("level", "3", true);
	EXPECT_EQ(label->text, "Level 3");
	parser->SetText("level", "4", true);
	EXPECT_EQ(label->text, "Level 4");
	// Without the forced default the fill works on the current text. "Level 4" has no key left, so
	// nothing changes.
	parser->SetText("level", "5", false);
	EXPECT_EQ(label->text, "Level 4");
	// One label that names the key twice gives two entries, and a single call fills both places.
	EXPECT_EQ(parser->propertyFieldCouples["price"].size(), 2u);
	parser->SetText("price", "80", true);
	EXPECT_EQ(twice->text, "80 / 80");
	// Replaces the whole text but not the remembered template, so the forced fill after it gives
	// "Level 6".
	parser->SetFullText("level", "MAX");
	EXPECT_EQ(label->text, "MAX");
	parser->SetText("level", "6", true);
	EXPECT_EQ(label->text, "Level 6");
	parser->SetText("missing", "x", true); // ignored
	parser->SetFontSize("level", 20);
	EXPECT_FLOAT_EQ(label->fontSize, 20);
}

} // namespace
