/*
 * Formats the income rate carried by an event and writes it to a label. Nothing is drawn on
 * enabling, so the label keeps its earlier text until the first event.
 */
#include "game/presentation/MoneyPopper/MoneyPerSecondDisplay.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/presentation/MoneyPopper/NumberAbbreviation.h"

using TamrokGame::EventSystem::EventManager;

std::string MoneyPerSecondDisplay::Evaluate(float number, bool) {
	return AbbreviatePerSecond(number);
}

void MoneyPerSecondDisplay::OnEnable() {
	EventManager::StartListening(OnMoneyPerSecondChanged, *this, &MoneyPerSecondDisplay::RateChanged);
}

void MoneyPerSecondDisplay::OnDisable() {
	EventManager::StopListening(OnMoneyPerSecondChanged, *this, &MoneyPerSecondDisplay::RateChanged);
}

void MoneyPerSecondDisplay::RateChanged(float rate) {
	// A rate of 12,500 reads "$12.5K/s".
	if (Engine::Ui::Text* text = textField.Get()) text->SetText("$" + Evaluate(rate) + "/s");
}
