#pragma once
// A guest's card: who arrives on which day, what they did, how long they stay and what each
// facility earns from them. Authored data for the guest roster; no code reads it yet.

#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "game/guests/LineSystem/CrimeTypeSO.h"

class PrisonerCardSO : public Engine::Asset {
public:
	Engine::AssetRef<CrimeTypeSO> crimeType; // a "crime_types" asset by name
	float anger = 0.0f;
	float timeLeft = 1200.0f;     // seconds
	float yield = 100.0f;         // money
	float bathYield = 50.0f;      // money
	float cafeteriaYield = 50.0f; // money
	std::string prisoner;         // sprite names
	std::string prisonerBG;
	std::string crimeIcon;
	Engine::Prefab prisonerTemplate; // the file gives only its name; no builder is attached
	int day = 3;

	void Read(Engine::AssetReader& reader) override;
};
