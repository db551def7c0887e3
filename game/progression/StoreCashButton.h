#pragma once
// The store's gems-for-cash button: gemCost gems buy cashMultiplier times the site's current
// highest unlock price, paid as flying money tokens. Its label shows the cash it gives, shortened
// ("60K", "3M"), and it pulses on each purchase.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

class StoreCashButton : public Engine::Component {
public:
	static constexpr float ScatterRange = 250.0f;

	int cashMultiplier = 1; // > 0
	int gemCost = 0;        // >= 0
	Engine::Handle<Engine::Ui::Text> cashText;

	void OnClick();
	// At least a million: millions rounded to even + "M"; at least 10,000: thousands + "K"; else
	// the number rounded to even. `money` is not read.
	static std::string Evaluate(float number, bool money = true);

protected:
	void Start() override;
	void OnEnable() override;

private:
	float CashValue() const;
	Engine::Tw::Sequence seq; // the pulse, built once and restarted
};
