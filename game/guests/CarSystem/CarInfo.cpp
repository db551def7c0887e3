/*
 * Gives the body one paint drawn from cleanMaterials; with the switch off, no paints or no
 * renderer, nothing changes.
 */
#include "game/guests/CarSystem/CarInfo.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

void CarInfo::Start() {
	if (!randomMaterialAtStart || cleanMaterials.empty()) return;
	if (auto* body = GetComponent<MeshRenderer>())
		body->material =
		    cleanMaterials[static_cast<size_t>(Random::Range(0, static_cast<int>(cleanMaterials.size())))];
}
