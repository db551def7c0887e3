/*
 * Loads a card by pairing each member with the key of the same name; for prisonerTemplate the
 * value goes into the Prefab's name.
 */
#include "game/guests/LineSystem/PrisonerCardSO.h"

#include "engine/data/AssetReader.h"

void PrisonerCardSO::Read(Engine::AssetReader& r) {
	r.Field("crimeType", crimeType);
	r.Field("anger", anger);
	r.Field("timeLeft", timeLeft);
	r.Field("yield", yield);
	r.Field("bathYield", bathYield);
	r.Field("cafeteriaYield", cafeteriaYield);
	r.Field("prisoner", prisoner);
	r.Field("prisonerBG", prisonerBG);
	r.Field("crimeIcon", crimeIcon);
	r.Field("prisonerTemplate", prisonerTemplate.name);
	r.Field("day", day);
}
