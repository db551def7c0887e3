/*
 * A repeating Check, started on enable and cancelled on disable, advances the line at most once
 * per tick, so several waiting guests are served over successive ticks.
 */
#include "game/guests/BathSystem/AutoBathLineProcessor.h"

#include "engine/util/Assert.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/LineSystem/Line.h"

void AutoBathLineProcessor::OnEnable() {
	CHECK_OR_RETURN(checkTime > 0.0f, "AutoBathLineProcessor needs a checkTime above 0");
	InvokeRepeating("Check", 0.0f, checkTime);
}
void AutoBathLineProcessor::OnDisable() {
	CancelInvoke("Check");
}

void AutoBathLineProcessor::Check() {
	Line* queue = line.Get();
	const Bathroom* room = bathroom.Get();
	if (queue && room && queue->HasCustomer() && room->HasAvailableBath()) queue->AdvanceLine();
}
