#pragma once
// How long a reward lasts ("rv_timers.json"): a number of seconds, or endless (no countdown), and
// the icon its HUD countdown shows.

#include <string>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace Engine {
class AssetSystem;
}

class RVTimerSO : public Engine::Asset {
public:
	bool isInfinite = false;
	float time = 0.0f;                            // seconds, >= 0
	std::string icon;                             // sprite name on the countdown
	Engine::Color color = Engine::Color::White(); // not read

	void Read(Engine::AssetReader& reader) override;
};

// Binds the ad subsystem's data files ("rv_timers.json").
void RegisterAdAssets(Engine::AssetSystem& assets);
