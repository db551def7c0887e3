#pragma once
// One hireable worker of the site ("staff.json"): the name its offer and events carry, the role
// tag the stations recognise, its behaviour graph (blank: it moves by its own component), its
// shift timer and its prices.

#include <string>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"

class RVTimerSO;
namespace Engine {
class AssetSystem;
}

class StaffSO : public Engine::Asset {
public:
	std::string staffName; // "Receptionist": the events are "On" + staffName + "Offer…"
	std::string tag;       // role tag; blank for none
	std::string graph;     // graph library name; blank for none
	Engine::AssetRef<RVTimerSO> timer;
	int moneyCost = 0;
	int gemCost = 0;

	void Read(Engine::AssetReader& reader) override;
};

void RegisterStaffAssets(Engine::AssetSystem& assets);
