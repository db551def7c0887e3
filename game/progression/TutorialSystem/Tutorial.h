#pragma once
// One step of the practice lot: the message shown while it runs and the checker that watches for
// its condition. The messages are data (tutorial_steps.json), one record per step named after the
// step's checker kind, so the wording changes without a rebuild.

#include <string>

#include "engine/core/Handle.h"
#include "engine/data/Asset.h"

namespace Engine {
class AssetSystem;
}
class TutorialStepChecker;

struct Tutorial {
	std::string message;                             // shown in the banner while the step runs
	Engine::Handle<TutorialStepChecker> stepChecker; // placed disabled; none: the step is skipped
	bool bottomText = false;                         // not read
};

// A step's text as the data file holds it.
class TutorialMessage : public Engine::Asset {
public:
	std::string message;
	bool bottomText = false;

	void Read(Engine::AssetReader& reader) override;
};

// Binds "tutorial_steps.json".
void RegisterTutorialAssets(Engine::AssetSystem& assets);
