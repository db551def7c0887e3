/*
 * Keeps a label on the stored money and pulses the icon when asked. Start draws the stored amount,
 * and each change event heard while enabled brings the new amount with it. Both go through Show,
 * which skips the draw when no label is set.
 */
#include "game/presentation/MoneyPopper/MoneyDisplay.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/NumberAbbreviation.h"

using TamrokGame::EventSystem::EventManager;

std::string MoneyDisplay::Evaluate(float number, bool) {
	return AbbreviateNumber(number);
}
void MoneyDisplay::MoneyReached() {
	RestartPulse();
}

Engine::Transform* MoneyDisplay::IconTransform() const {
	Engine::Ui::Image* image = moneyIcon.Get();
	return image ? &image->GetTransform() : nullptr;
}

void MoneyDisplay::Start() {
	Show(SaveData::Money());
	SetUpCounter();
}

// OnDisable undoes this with the same event and method; keep the two in step.
void MoneyDisplay::OnEnable() {
	EventManager::StartListening(SaveData::OnMoneyChanged, *this, &MoneyDisplay::MoneyChanged);
}
void MoneyDisplay::OnDisable() {
	EventManager::StopListening(SaveData::OnMoneyChanged, *this, &MoneyDisplay::MoneyChanged);
}
void MoneyDisplay::MoneyChanged(float value) {
	Show(value);
}

void MoneyDisplay::Show(float value) {
	if (Engine::Ui::Text* text = textField.Get()) text->SetText(Evaluate(value));
}
