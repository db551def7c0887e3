#pragma once
// The experience token: credits its share truncated to a whole number. Its flight dies with its
// object (and is paid by the object's destruction).

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/PopUI.h"

class ExperiencePopUI : public PopUI {
public:
	Engine::Handle<Engine::Ui::Text> moneyField; // inspector, optional: shows the share ("0")

	TokenKind Kind() const override { return TokenKind::Experience; }
	// One flight toward `target` by way of `scatter` (see PopUI::Fly). MoneyPopper calls it.
	void Pop(Engine::Vec3 scatter, Engine::Vec3 target, float value = 0, bool hasInterval = true,
	         float interval = 0);

protected:
	Engine::Ui::Text* Label() const override { return moneyField.Get(); }
	bool LinksFlight() const override { return true; }
};
