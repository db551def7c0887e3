#pragma once
// The gem token: carries a whole number of gems.

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/PopUI.h"

class GemPopUI : public PopUI {
public:
	Engine::Handle<Engine::Ui::Text> gemField; // inspector, optional: shows the share ("0")

	TokenKind Kind() const override { return TokenKind::Gem; }
	// One flight toward `target` by way of `scatter` (see PopUI::Fly). MoneyPopper calls it.
	void Pop(Engine::Vec3 scatter, Engine::Vec3 target, int value = 0, bool hasInterval = true,
	         float interval = 0);

protected:
	Engine::Ui::Text* Label() const override { return gemField.Get(); }
};
