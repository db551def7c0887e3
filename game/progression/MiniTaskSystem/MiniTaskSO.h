#pragma once
// One kind of mini-task ("Check in 3 guests"): the step key gameplay sends, what the panel shows,
// how many steps it takes and what it pays. Progress lives here too, so list entries sharing an
// asset share their progress; it changes only at run time and comes back from the chain's save.

#include <string>

#include "engine/data/Asset.h"

namespace Engine {
class AssetSystem;
}

class MiniTaskSO : public Engine::Asset {
public:
	std::string taskName;    // the step key ("TakeInCustomer", "GiveFood", ...)
	std::string description; // panel text
	std::string icon;        // sprite name on the panel
	int count = 1;           // steps needed, > 0 (a repeatable's may be redrawn as 1 or 2)
	int currentCount = 0;    // run-time progress, not read from the file
	int reward = 0;          // money paid on claim, >= 0

	void Read(Engine::AssetReader& reader) override;
};

// Binds this subsystem's data files ("mini_tasks.json").
void RegisterProgressionAssets(Engine::AssetSystem& assets);
