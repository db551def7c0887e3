/*
 * Ties two guest data sets to the types that read them, then passes the same asset system to the
 * staff registration.
 */
#include "game/guests/GuestAssets.h"

#include "engine/data/AssetSystem.h"
#include "game/guests/LineSystem/CrimeTypeSO.h"
#include "game/guests/LineSystem/PrisonerCardSO.h"
#include "game/guests/Staff/StaffSO.h"

void RegisterGuestAssets(Engine::AssetSystem& assets) {
	assets.Register<CrimeTypeSO>("crime_types");
	assets.Register<PrisonerCardSO>("prisoner_cards");
	RegisterStaffAssets(assets);
}
