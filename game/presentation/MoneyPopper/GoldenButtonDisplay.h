#pragma once
// The HUD's golden-button counter, target of the golden-button tokens. It redraws from the store each
// time it is enabled, since golden buttons can be won while the HUD is hidden.
// Shows the abbreviated value and follows "OnGoldenButtonChanged" while enabled; it never writes the value.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/HudCounter.h"

class GoldenButtonDisplay : public HudCounter {
public:
	// Inspector, after parentCanvas.
	Engine::Handle<Engine::Ui::Text> textField;
	Engine::Handle<Engine::Ui::Image> icon; // the tokens' target

	// The abbreviated value (AbbreviateNumber); `money` is not used.
	static std::string Evaluate(float number, bool money = false);
	void GoldenButtonReached(); // restarts the icon pulse

protected:
	Engine::Transform* IconTransform() const override;
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void GoldenButtonChanged(int value);
	void Show(float value);
};
