/*
 * Copies the room's bath handles once, at start, so a bath added to the room later does not reach
 * the janitor.
 */
#include "game/guests/BathSystem/BathroomCleaner.h"

#include "game/guests/BathSystem/Bath.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Staff/Janitor.h"

void BathroomCleaner::Start() {
	Janitor* worker = janitor.Get();
	const Bathroom* room = bathroom.Get();
	if (!worker || !room) return;
	for (const auto& h : room->baths) {
		Bath* bath = h.Get();
		if (!bath) continue;
		worker->baths.push_back(h);
		// A bath without dirt is still handed over above.
		if (bath->cleanableObject.Get()) worker->cleanableObjects.push_back(bath->cleanableObject);
	}
}
