#pragma once
// Binds the guest subsystem's data files to their asset types.

namespace Engine {
class AssetSystem;
}

// "prisoner_cards.json" to PrisonerCardSO, "crime_types.json" to CrimeTypeSO.
void RegisterGuestAssets(Engine::AssetSystem& assets);
