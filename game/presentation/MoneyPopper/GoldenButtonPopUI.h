#pragma once
// The golden-button token: credits its share truncated to a whole number.

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/PopUI.h"

class GoldenButtonPopUI : public PopUI {
public:
	Engine::Handle<Engine::Ui::Text> textField; // inspector, optional: shows the share ("0")

	TokenKind Kind() const override { return TokenKind::GoldenButton; }
	// One flight toward `target` by way of `scatter` (see PopUI::Fly). MoneyPopper calls it.
	void Pop(Engine::Vec3 scatter, Engine::Vec3 target, float value = 0, bool hasInterval = true,
	         float interval = 0);

protected:
	Engine::Ui::Text* Label() const override { return textField.Get(); }
};
