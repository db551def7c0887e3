#pragma once
// The HUD's money counter, target of the money tokens.
// Shows the abbreviated value and follows "OnMoneyChanged" while enabled; it never writes the value.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/HudCounter.h"

class MoneyDisplay : public HudCounter {
public:
	// Inspector, after parentCanvas.
	Engine::Handle<Engine::Ui::Text> textField;
	Engine::Handle<Engine::Ui::Image> moneyIcon; // the tokens' target

	// The abbreviated value (AbbreviateNumber); `money` is not used.
	static std::string Evaluate(float number, bool money = false);
	void MoneyReached(); // restarts the icon pulse

protected:
	Engine::Transform* IconTransform() const override;
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void MoneyChanged(float value);
	void Show(float value);
};
