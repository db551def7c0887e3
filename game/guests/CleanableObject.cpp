#include "game/guests/CleanableObject.h"

#include "game/guests/CleanAreaManager.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanPreset.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"

void CleanableObject::Clean() {
	if (auto* zone = cleanObjectTrigger.Get()) zone->ActivateTrigger(false);
	isCleaned = true;
	CleaningCompleted.Invoke();
}

void CleanableObject::UnClean() {
	if (auto* zone = cleanObjectTrigger.Get()) zone->ActivateTrigger(true);
	isCleaned = false;
	UnCleaning.Invoke();
}

void CleanableObject::OnClean() {
	// Each step stands on its own: a spot placed by hand (no preset) still pays, and the count
	// never drops for a manager that is not there.
	if (auto* preset = cleanPreset.Get()) preset->isAvailable = true;
	if (auto* manager = CleanAreaManager::TryInstance()) manager->currentCleanArea -= 1;
	PayTokens();
}

void CleanableObject::OnCleanTutorial() {
	PayTokens();
}

void CleanableObject::PayTokens() {
	MoneyPopper::Instance().Spawn(SpotTokens, SpotMoney, {}, TokenScatter);
}
