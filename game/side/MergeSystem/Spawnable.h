#pragma once
// One tier of the merge board: the piece made when two of the tier below meet. The data file gives
// its name and looks; the scene turns that into the piece's template.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {
class AssetReader;
}

namespace TamrokGame::SlotSystem {

struct Spawnable {
	std::string templateName; // "template" in the data: the name the piece is made under
	Engine::Prefab piece;     // its Mergeable level is the tier's index
	float price = 0.0f;       // kept with the tier; the board itself charges nothing per tier
	float size = 0.5f;        // the piece's edge in metres
	Engine::Color color = Engine::Color::White();

	void Read(Engine::AssetReader& reader);
};

} // namespace TamrokGame::SlotSystem
