#include "game/guests/BathSystem/AutoBathLineProcessor.h"

#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/LineSystem/Line.h"

void AutoBathLineProcessor::OnEnable() {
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
