/*
 * Sets up grass growing in two passes. The build pass makes one manager object with a looping
 * mower sound, a patch template and two lists of four marker spots each, plus the mower stand. The
 * wiring pass then ties two purchase areas to that manager, looking all three objects up by name,
 * so it must run once they exist.
 */
#include "content/scenes/TrailerParkGrass.h"

#include <string>

#include "content/scenes/common/Grass.h"
#include "content/scenes/common/Stations.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/guests/CleanPreset.h"
#include "game/side/GrassSystem/GrassCleanAreaManager.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

namespace Content {

using namespace Engine;

namespace {
// Spots in the rough along the north fence: the first four by the car park, four more westward.
constexpr Vec3 NearSpots[] = {{8, 0, 17.5f}, {11, 0, 17.5f}, {14, 0, 17.5f}, {5, 0, 17.5f}};
constexpr Vec3 FarSpots[] = {{0, 0, 17.5f}, {-3, 0, 18}, {-9, 0, 18}, {-12, 0, 18}};
constexpr Vec3 MowerStandAt{15, 0, 14.5f};

// Taking the array by reference to exactly four elements keeps it in step with the loop bound: a
// list of another length does not compile. Names count from 1, so "GrassSpot_" yields
// "GrassSpot_1" to "GrassSpot_4".
void Spots(SceneBuildContext& ctx, const char* prefix, const Vec3 (&at)[4],
           std::vector<Handle<Transform>>& list) {
	for (int i = 0; i < 4; ++i) {
		SceneObject& spot = ctx.CreateObject(std::string(prefix) + std::to_string(i + 1), at[i]);
		spot.AddComponent<CleanPreset>();
		list.push_back(HandleOf(spot.GetTransform()));
	}
}
} // namespace

void BuildTrailerParkGrass(SceneBuildContext& ctx) {
	SceneObject& o = ctx.CreateObject("GrassCleanAreaManager");
	auto& sound = o.AddComponent<AudioSource>();
	sound.clip = AudioClip::Get("mower");
	sound.loop = true;
	auto& manager = o.AddComponent<GrassCleanAreaManager>();
	manager.createRate = 30.0f;
	manager.cleanAreaTemplates.push_back(GrassPatchPrefab());
	Spots(ctx, "GrassSpot_", NearSpots, manager.cleanAreaPresets);
	Spots(ctx, "GrassSpotFar_", FarSpots, manager.cleanAreaPresetsPart2);
	BuildMowerStand(ctx, "MowerStand", MowerStandAt);
}

// Without the manager nothing is wired; a missing area skips its own call and leaves the other one
// working.
void WireTrailerParkGrass(SceneBuildContext& ctx) {
	SceneObject* o = FindBuilt(ctx, "GrassCleanAreaManager");
	if (!o) return;
	Handle<GrassCleanAreaManager> manager = HandleOf(*o->GetComponent<GrassCleanAreaManager>());
	if (SceneObject* carPark = FindBuilt(ctx, "Area_CarPark"))
		carPark->GetComponent<PurchaseArea>()->OnActivated.AddPersistentCall(
		    manager, &GrassCleanAreaManager::StartCreating);
	if (SceneObject* second = FindBuilt(ctx, "Area_CarPark_2"))
		second->GetComponent<PurchaseArea>()->OnActivated.AddPersistentCall(
		    manager, &GrassCleanAreaManager::AddListNewAreas);
}

} // namespace Content
