#pragma once
// The money token: credits its share to SaveData.Money as a float.

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/PopUI.h"

class MoneyPopUI : public PopUI {
public:
	Engine::Handle<Engine::Ui::Text> moneyField; // inspector, optional: shows the share ("0")

	TokenKind Kind() const override { return TokenKind::Money; }
	// One flight toward `target` by way of `scatter` (see PopUI::Fly). MoneyPopper calls it.
	void Pop(Engine::Vec3 scatter, Engine::Vec3 target, float value = 0, bool hasInterval = true,
	         float interval = 0);

protected:
	Engine::Ui::Text* Label() const override { return moneyField.Get(); }
};
