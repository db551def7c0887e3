// Level 1's grass headless: the car park's purchases start the patch spawner and open its further
// spots, the mower is taken from its stand by the car park, and walking a spawned patch with it
// cuts every blade, clears the patch and pays a token.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/ICarParkList.h"
#include "game/side/GrassSystem/GrassCleanAreaManager.h"
#include "game/side/GrassSystem/GrassPreset.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

// Stands in for the car park manager, which this site gets from its cars.
class OneCarPark : public Component, public ICarParkList {
public:
	int CarParkCount() const override { return 1; }
};

TEST(LevelOneGrassTest, TheMowerFromItsStandCutsASpawnedPatchAndIsPaid) {
	Launch game("");
	TutorialLeftovers();
	SaveData::SetInt(PurchaseManager::IndexKey, 11); // both car parks bought
	game.LoadTrailerPark();
	game.Run(0.5f);
	ASSERT_TRUE(game.Shown("MowerStand"));
	GrassCleanAreaManager& grass = GrassCleanAreaManager::Instance();
	EXPECT_EQ(grass.cleanAreaPresets.size(), 8u);
	game.Rt().Create("CarParks").AddComponent<OneCarPark>();

	game.Teleport(game.Find("MowerStand")->GetTransform().Position());
	ASSERT_TRUE(game.ThePlayer().grassCutter.IsAlive());
	game.Teleport({0, 0, -12});
	ASSERT_TRUE(game.RunUntil([] { return !FindObjectsOfType<GrassPreset>().empty(); }, 35.0f));
	game.Run(0.6f); // grown to full size
	GrassPreset& patch = *FindObjectsOfType<GrassPreset>().front();
	Handle<SceneObject> patchHandle = patch.Object().GetHandle();
	const Vec3 centre = patch.GetTransform().Position();
	const float moneyBefore = SaveData::Money();
	// Back and forth across the patch, the mower held in front.
	for (float z = -1.8f; z <= 1.0f && patchHandle.IsAlive(); z += 0.4f)
		for (float x = -1.4f; x <= 1.4f; x += 0.4f)
			game.Teleport(centre + Vec3{x, 0, z});
	game.Teleport({0, 0, -12});
	EXPECT_TRUE(game.RunUntil([&] { return !patchHandle.IsAlive(); }, 2.0f));
	EXPECT_EQ(grass.currentCleanArea, 0);
	EXPECT_TRUE(game.RunUntil([&] { return SaveData::Money() >= moneyBefore + 5.0f; }, 4.0f));
	ExpectNoUnexpectedLines(game);
}

} // namespace
