#pragma once
// "$x/s" for the income rate, redrawn on "OnMoneyPerSecondChanged" (float) while enabled. Nothing in
// code raises it; a scene component may.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class MoneyPerSecondDisplay : public Engine::Component {
public:
	static constexpr std::string_view OnMoneyPerSecondChanged = "OnMoneyPerSecondChanged";

	Engine::Handle<Engine::Ui::Text> textField; // inspector

	// K/M like the counters, but with up to one decimal: 12,500 is "12.5K"; `money` is not used.
	static std::string Evaluate(float number, bool money = false);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void RateChanged(float rate);
};
