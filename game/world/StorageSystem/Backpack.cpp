/*
 * Puts a full check before Storage's put and an empty check before its get; a refused call logs a
 * line and never reaches Storage.
 */
#include "game/world/StorageSystem/Backpack.h"

#include "engine/util/Log.h"

bool Backpack::Put(const ResourceSO* resource, int amount) {
	if (IsFull()) {
		Engine::Log::Info(FullLine);
		return false;
	}
	return Storage::Put(resource, amount);
}

int Backpack::Get(const ResourceSO* resource, int amount) {
	if (!HasItem()) {
		Engine::Log::Info(EmptyLine);
		return 0;
	}
	return Storage::Get(resource, amount);
}
