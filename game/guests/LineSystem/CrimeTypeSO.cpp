/*
 * Loads the asset's one field, its key, from the data file.
 */
#include "game/guests/LineSystem/CrimeTypeSO.h"

#include "engine/data/AssetReader.h"

void CrimeTypeSO::Read(Engine::AssetReader& r) {
	r.Field("key", key);
}
