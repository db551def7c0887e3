/*
 * Runs a pickable bed through simulated time and checks its level lock, its yield and its
 * regrowth. HerbBed wires one bed, its lock and a player into a scene. The tests then change the
 * player's level or pick the bed, advance the clock and read the result, with the yield counted in
 * the player's backpack.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/world/SeaweedArea.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

struct HerbBed {
	WorldScene world;
	Player* player = nullptr;
	SeaweedArea* bed = nullptr;
	Ui::CanvasGroup* lock = nullptr;

	// The lock group sits on a child object, so its pointer is caught inside the setup callback;
	// the bed is fetched from the spawned object afterwards.
	explicit HerbBed(int level) {
		player = &world.MakePlayer({6, 0, 0});
		bed = world
		          .Spawn("Bed", {0, 0, 0},
		                 [&](SceneObject& o) {
			                 auto& b = o.AddComponent<SeaweedArea>();
			                 b.level = level;
			                 b.resource = &world.a;
			                 b.graphics = HandleOf(CreateObject("Plant", &o.GetTransform()).GetTransform());
			                 lock = &CreateObject("Lock", &o.GetTransform()).AddComponent<Ui::CanvasGroup>();
			                 b.lockCanvas = HandleOf(*lock);
		                 })
		          .GetComponent<SeaweedArea>();
	}
	int Picked() const { return player->backpack->CountOf(&world.a); }
};

TEST(SeaweedAreaTest, TheLockFadesWithinAQuarterSecondOfThePlayerReachingTheBedsLevel) {
	HerbBed site(3);
	site.player->level = 2;
	site.world.rt.RunSeconds(1.0f);
	EXPECT_FLOAT_EQ(site.lock->Alpha(), 1.0f);
	site.player->level = 3;
	site.world.rt.RunSeconds(0.3f);
	EXPECT_FLOAT_EQ(site.lock->Alpha(), 0.0f);
	site.player->level = 1; // the level never falls in play; the lock stays gone all the same
	site.world.rt.RunSeconds(0.5f);
	EXPECT_FLOAT_EQ(site.lock->Alpha(), 0.0f);
}

TEST(SeaweedAreaTest, EachPickingYieldsAndGrowsBackTenSecondsAfterIt) {
	HerbBed site(1);
	site.bed->Collect(*site.player->backpack.Get());
	EXPECT_TRUE(site.bed->IsCollected());
	EXPECT_FLOAT_EQ(site.bed->graphics->LocalScale().x, SeaweedArea::PickedScale);
	site.world.rt.RunSeconds(2.0f);
	EXPECT_EQ(site.Picked(), 1);
	// Picking again at 2.0 s, while the bed is still picked, yields a second item. The first
	// picking's ten seconds still end at 10.0 s, so the flag is clear at 10.1 s.
	site.bed->Collect(*site.player->backpack.Get());
	site.world.rt.RunSeconds(7.9f); // 9.9 s after the first
	EXPECT_TRUE(site.bed->IsCollected());
	site.world.rt.RunSeconds(0.2f); // the first regrowth, the second still pending
	EXPECT_FALSE(site.bed->IsCollected());
	EXPECT_EQ(site.Picked(), 2);
	site.world.rt.RunSeconds(1.0f);
	EXPECT_NEAR(site.bed->graphics->LocalScale().x, 1.0f, 1e-4f);
}

TEST(SeaweedAreaTest, TheWaterTapGrowsAPickedBedBackAtOnce) {
	HerbBed site(1);
	site.bed->Collect(*site.player->backpack.Get());
	// No time runs between the two calls, so the flag has to clear inside GrowBack itself.
	site.bed->GrowBack();
	EXPECT_FALSE(site.bed->IsCollected());
}

} // namespace
