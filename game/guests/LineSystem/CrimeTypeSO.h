#pragma once
// A kind of offence a guest card names; its key picks the card's wording. No code reads it yet.

#include <string>

#include "engine/data/Asset.h"

class CrimeTypeSO : public Engine::Asset {
public:
	std::string key;

	void Read(Engine::AssetReader& reader) override;
};
