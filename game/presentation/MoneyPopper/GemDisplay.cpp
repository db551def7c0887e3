/*
 * Keeps a label on the stored gem count and pulses the icon when asked. Start draws the value once
 * from the store; after that, the number carried by each change event is drawn directly, without
 * another read. Show is the one place that writes the label, and it does nothing without one.
 */
#include "game/presentation/MoneyPopper/GemDisplay.h"

#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/NumberAbbreviation.h"

using TamrokGame::EventSystem::EventManager;

std::string GemDisplay::Evaluate(float number, bool) {
	return AbbreviateNumber(number);
}
void GemDisplay::GemReached() {
	RestartPulse();
}

Engine::Transform* GemDisplay::IconTransform() const {
	Engine::Ui::Image* image = gemIcon.Get();
	return image ? &image->GetTransform() : nullptr;
}

void GemDisplay::Start() {
	Show(static_cast<float>(SaveData::Gem()));
	SetUpCounter();
}

// Must stay paired with OnDisable, using the same event and method, so the listener is removed
// again.
void GemDisplay::OnEnable() {
	EventManager::StartListening(SaveData::OnGemChanged, *this, &GemDisplay::GemChanged);
}
void GemDisplay::OnDisable() {
	EventManager::StopListening(SaveData::OnGemChanged, *this, &GemDisplay::GemChanged);
}
void GemDisplay::GemChanged(int value) {
	Show(static_cast<float>(value));
}

void GemDisplay::Show(float value) {
	if (Engine::Ui::Text* text = textField.Get()) text->SetText(Evaluate(value));
}
