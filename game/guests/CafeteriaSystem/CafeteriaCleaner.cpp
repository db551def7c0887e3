/*
 * Finds chairs by type instead of reading a cafeteria's list, which may still be incomplete
 * because chairs join it in their own Start.
 */
#include "game/guests/CafeteriaSystem/CafeteriaCleaner.h"

#include "engine/core/Runtime.h"
#include "game/guests/CafeteriaSystem/Chair.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Cleaner.h"

void CafeteriaCleaner::Start() {
	Cleaner* worker = cleaner.Get();
	if (!worker) return;
	for (Chair* chair : Engine::FindObjectsOfType<Chair>(true))
		if (chair->cleanableObject.Get()) worker->cleanableObjects.push_back(chair->cleanableObject);
}
