/*
 * Keeps a label on the stored golden-button count and pulses the icon when asked. The store is
 * read on enabling and at Start, while change events bring their own value; all three paths meet
 * in Show. The pulse is built by SetUpCounter in Start.
 */
#include "game/presentation/MoneyPopper/GoldenButtonDisplay.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/NumberAbbreviation.h"

using TamrokGame::EventSystem::EventManager;

std::string GoldenButtonDisplay::Evaluate(float number, bool) {
	return AbbreviateNumber(number);
}
void GoldenButtonDisplay::GoldenButtonReached() {
	RestartPulse();
}

Engine::Transform* GoldenButtonDisplay::IconTransform() const {
	Engine::Ui::Image* image = icon.Get();
	return image ? &image->GetTransform() : nullptr;
}

void GoldenButtonDisplay::Start() {
	Show(static_cast<float>(SaveData::GoldenButton()));
	SetUpCounter();
}

void GoldenButtonDisplay::OnEnable() {
	// Changes raised while disabled were not heard, so the label is refreshed here and not left at
	// its old number.
	Show(static_cast<float>(SaveData::GoldenButton()));
	EventManager::StartListening(SaveData::OnGoldenButtonChanged, *this,
	                             &GoldenButtonDisplay::GoldenButtonChanged);
}

void GoldenButtonDisplay::OnDisable() {
	EventManager::StopListening(SaveData::OnGoldenButtonChanged, *this,
	                            &GoldenButtonDisplay::GoldenButtonChanged);
}

void GoldenButtonDisplay::GoldenButtonChanged(int value) {
	Show(static_cast<float>(value));
}

void GoldenButtonDisplay::Show(float value) {
	if (Engine::Ui::Text* text = textField.Get()) text->SetText(Evaluate(value));
}
