/*
 * Checks the gates that depend on level: zones that show the player a notice until their level is
 * reached, markers that raise the player's level, and barriers that open at theirs. Zones and
 * barriers learn of a new level through events, which the tests mostly raise themselves. A barrier
 * also looks at the player's level when it starts.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/world/LevelGates/LevelUp.h"
#include "game/world/LevelGates/NeededLevelArea.h"
#include "game/world/LevelGates/SeaBarrier.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// The player waits at x = 10, outside a zone at the origin, carrying a hidden notice as a child
// object.
struct GateSite {
	WorldScene world;
	Player* player = nullptr;
	SceneObject* notice = nullptr;

	GateSite() {
		player = &world.MakePlayer({10, 0, 0}, 3, [&](Player& p) {
			notice = &CreateObject("Notice", &p.GetTransform());
			notice->SetActive(false);
			p.neededLevelPopup = notice->GetHandle();
		});
	}

	// Sets both the transform and the body, so that neither keeps the old place, then runs frames
	// for the zones to notice the player coming or going.
	void MovePlayer(Vec3 at) {
		player->GetTransform().SetPosition(at);
		player->GetComponent<Rigidbody>()->MovePosition(at);
		world.rt.RunFrames(3);
	}
};

TEST(LevelGatesTest, AZoneGoesAtItsExperienceLevelAndTakesTheNoticeOfAPlayerInside) {
	struct Case {
		int level;
		bool playerInside;
		bool zoneShown;
		bool noticeShown;
	};
	// The zone needs level 5, so 4 leaves everything as it was, while 5 and 6 both hide the zone
	// and, with the player inside, the notice too.
	const Case cases[] = {
	    {4, false, true, false}, {5, false, false, false}, {6, false, false, false},
	    {4, true, true, true},   {5, true, false, false},  {6, true, false, false},
	};
	for (const Case& c : cases) {
		// A new site for each case, as a zone hidden by one level would spoil the next.
		GateSite site;
		NeededLevelArea& zone =
		    site.world.MakeZone<NeededLevelArea>({0, 0, 0}, [](NeededLevelArea& z) { z.neededLevel = 5; });
		if (c.playerInside) site.MovePlayer({0, 0, 0});
		EXPECT_EQ(site.notice->ActiveSelf(), c.playerInside) << "level " << c.level;
		// The level travels with the event. The player's own level field is not touched here.
		EventManager::TriggerEvent(NeededLevelArea::OnLevelChangedEvent, c.level);
		site.world.rt.RunFrames(1);
		EXPECT_EQ(zone.Object().ActiveSelf(), c.zoneShown)
		    << "level " << c.level << " inside " << c.playerInside;
		EXPECT_EQ(site.notice->ActiveSelf(), c.noticeShown)
		    << "level " << c.level << " inside " << c.playerInside;
	}
}

TEST(LevelGatesTest, WalkingOutOfAZoneHidesItsNotice) {
	GateSite site;
	site.world.MakeZone<NeededLevelArea>({0, 0, 0}, [](NeededLevelArea& z) { z.neededLevel = 7; });
	site.MovePlayer({0, 0, 0});
	EXPECT_TRUE(site.notice->ActiveSelf());
	// No level event is raised here, so leaving the zone is enough to hide the notice.
	site.MovePlayer({10, 0, 0});
	EXPECT_FALSE(site.notice->ActiveSelf());
}

TEST(LevelGatesTest, MarkersRaiseThePlayerLevelAndTheBarrierOpensAtItsLevel) {
	GateSite site;
	for (int i = 0; i < 3; ++i)
		site.world.rt.Create("LevelUp").AddComponent<LevelUp>();
	// Adding the markers has already raised the level: no frame has run and OnLevelUp has not been
	// called.
	EXPECT_EQ(site.player->level, 4);
	auto barrier = [&](int level) -> SeaBarrier& {
		return *site.world
		            .Spawn("Barrier", {0, 0, 5},
		                   [&](SceneObject& o) {
			                   o.AddComponent<BoxCollider>();
			                   auto& gate = o.AddComponent<SeaBarrier>();
			                   gate.level = level;
			                   gate.lockArea = CreateObject("Lock", &o.GetTransform()).GetHandle();
		                   })
		            .GetComponent<SeaBarrier>();
	};
	SeaBarrier& atLevel = barrier(4);
	SeaBarrier& above = barrier(5);
	// No level-up event is raised for these barriers before this frame, so the one at 4 opens from
	// the player's level alone.
	site.world.rt.RunFrames(1);
	EXPECT_TRUE(atLevel.IsOpen());
	// Opening turns off the collider and hides the lock area.
	EXPECT_FALSE(atLevel.GetComponent<BoxCollider>()->Enabled());
	EXPECT_FALSE(atLevel.lockArea->ActiveSelf());
	EXPECT_FALSE(above.IsOpen());
	EXPECT_TRUE(above.GetComponent<BoxCollider>()->Enabled());

	EventManager::TriggerEvent(LevelUp::OnLevelUpEvent, 4); // below it: nothing
	EXPECT_FALSE(above.IsOpen());
	site.world.rt.Create("LevelUp").AddComponent<LevelUp>().OnLevelUp(); // level 5, announced
	// Checked without running a frame, so the barrier opens while the event is being handled.
	EXPECT_TRUE(above.IsOpen());
	EXPECT_TRUE(above.lockArea->ActiveSelf() == false);
}

TEST(LevelGatesTest, AMarkerWithoutAPlayerMakesNone) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	rt.Create("LevelUp").AddComponent<LevelUp>().OnLevelUp();
	// TryInstance shows that neither adding the marker nor announcing the level brought a player
	// into being.
	EXPECT_EQ(Player::TryInstance(), nullptr);
}

} // namespace
