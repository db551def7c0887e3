/*
 * Pairs scene names with the functions that build them; reordering the entries changes their build
 * indices.
 */
#include "content/scenes/BuildList.h"

namespace Content {

std::vector<Engine::SceneEntry> BuildList() {
	return {
	    {"SplashScreen", BuildSplashScreen}, {"LevelSelector", BuildLevelSelector},
	    {"Tutorial", BuildTutorial},         {"TrailerPark", BuildTrailerPark},
	    {"TruckStop", BuildTruckStop},
	};
}

} // namespace Content
