#pragma once
// The HUD's gem counter, target of the gem tokens.
// Shows the abbreviated value and follows "OnGemChanged" while enabled; it never writes the value.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/HudCounter.h"

class GemDisplay : public HudCounter {
public:
	// Inspector, after parentCanvas.
	Engine::Handle<Engine::Ui::Text> textField;
	Engine::Handle<Engine::Ui::Image> gemIcon; // the tokens' target

	// The abbreviated value (AbbreviateNumber); `money` is not used.
	static std::string Evaluate(float number, bool money = false);
	void GemReached(); // restarts the icon pulse

protected:
	Engine::Transform* IconTransform() const override;
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void GemChanged(int value);
	void Show(float value);
};
