/*
 * Pulses the circle from the first frame until the bus event calls Next, which stops it and then
 * needs the base's qualified name to avoid calling itself.
 */
#include "game/progression/TutorialSystem/ReturnFuelTruck.h"

#include "game/framework/EventSystem/EventManager.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void ReturnFuelTruck::OnEnable() {
	EventManager::StartListening(EventName, *this, &ReturnFuelTruck::Next);
}

void ReturnFuelTruck::OnDisable() {
	EventManager::StopListening(EventName, *this, &ReturnFuelTruck::Next);
}

void ReturnFuelTruck::FirstFrame() {
	StartPulse(circle);
}

void ReturnFuelTruck::Next() {
	StopPulse(circle);
	TutorialStepChecker::Next();
}
