// Level 1's effects, headless: a purchase throws confetti over the player and the coin over the
// zone it opens swells once, collected notes pop up as pooled "$" texts that credit nothing, a bought level
// as an evenly rising text under a floating star, a bed's sheet rumples when it gets dirty and smooths when
// cleaned, the walking player kicks up dust (grass behind the mower) under a notice that keeps facing the
// camera, and a caught player goes limp, lies down under circling stars and a short fine notice, and
// gets back up, which sends the stars away in a puff of dust.
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "content/scenes/common/Guidance.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CleanAreaManager.h"
#include "game/guests/CleanableObject.h"
#include "game/presentation/Effects/EffectPool.h"
#include "game/presentation/Effects/SizeUpText.h"
#include "game/presentation/Rig/AnimationEvents.h"
#include "game/presentation/Rig/ShoeAttacher.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;
using TamrokGame::EventSystem::EventManager;

constexpr Vec3 ReceptionZone{-4, 0, -8};

TEST(LevelOneEffectsTest, APurchaseThrowsConfettiOverThePlayerAndTheNextZonesCoinSwells) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	SceneObject* confetti = game.Find("Confetti");
	ASSERT_NE(confetti, nullptr);
	EXPECT_TRUE(confetti->GetTransform().IsChildOf(game.ThePlayer().GetTransform()));
	auto bursting = [&] {
		for (ParticleSystem* p : confetti->GetComponentsInChildren<ParticleSystem>())
			if (p->IsPlaying()) return true;
		return false;
	};
	EXPECT_FALSE(bursting());
	PurchaseArea& reception = game.Area("Area_Reception");
	ASSERT_NE(reception.Object().GetTransform().Find("Marker"), nullptr); // the coin over the zone
	game.Teleport(ReceptionZone);
	PurchaseArea& next = game.Area("Area_Trailer_2"); // opens once both first zones are bought
	ASSERT_FALSE(next.Object().ActiveInHierarchy());
	Transform& coin = *next.Object().GetTransform().Find("Marker/Spin");
	ASSERT_TRUE(game.RunUntil([&] { return reception.IsPurchased(); }, 15.0f));
	EXPECT_TRUE(game.RunUntil(bursting, 0.5f));
	PurchaseArea& trailer1 = game.Area("Area_Trailer_1");
	game.Teleport(trailer1.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return trailer1.IsPurchased(); }, 15.0f));
	ASSERT_TRUE(game.RunUntil([&] { return next.Object().ActiveInHierarchy(); }, 2.0f));
	float widest = 0;
	for (int frame = 0; frame < 30; ++frame) {
		widest = std::max(widest, coin.LocalScale().x);
		game.Rt().RunFrames(1);
	}
	EXPECT_GT(widest, 1.3f);
	EXPECT_EQ(coin.LocalScale(), Vec3::One());
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, CollectedNotesPopUpAsPooledTextsThatCreditNothing) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	const float before = SaveData::Money();
	Content::ShowMoneyPopup(5, {0, 0, 0}); // what a collected note shows
	EXPECT_EQ(SaveData::Money(), before);
	EXPECT_EQ(EffectPool::Instance().TotalCount("MoneyPopup"), 1);
	game.Run(1.2f);
	EXPECT_EQ(EffectPool::Instance().FreeCount("MoneyPopup"), 1);
	Content::ShowMoneyPopup(7, {1, 0, 0});
	EXPECT_EQ(EffectPool::Instance().TotalCount("MoneyPopup"), 1); // the same text again
	EXPECT_EQ(SaveData::Money(), before);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, BuyingALevelSendsAnEvenlyRisingTextOverThePlayerButALaunchDoesNot) {
	{
		Launch restored("");
		TutorialLeftovers();
		SaveData::SetInt(PurchaseManager::IndexKey, 2); // the second trailer's level long bought
		restored.LoadTrailerPark();
		restored.Run(0.5f);
		EXPECT_EQ(EffectPool::Instance().TotalCount("LevelUpText"), 0);
		ExpectNoUnexpectedLines(restored);
	}
	Launch game("");
	TutorialLeftovers();
	SaveData::SetInt(PurchaseManager::IndexKey, 1);
	SaveData::SetMoney(500);
	game.LoadTrailerPark();
	PurchaseArea& trailer2 = game.Area("Area_Trailer_2");
	game.Teleport(trailer2.GetTransform().Position());
	ASSERT_TRUE(game.RunUntil([&] { return trailer2.IsPurchased(); }, 15.0f));
	ASSERT_EQ(EffectPool::Instance().TotalCount("LevelUpText"), 1);
	std::vector<SizeUpText*> shown = game.Get().FindObjectsOfType<SizeUpText>();
	ASSERT_EQ(shown.size(), 1u);
	Transform& text = shown[0]->GetTransform();
	EXPECT_EQ(text.GetObject().GetComponentInChildren<Ui::Text>()->text, "LEVEL UP!");
	const float start = text.Position().y;
	EXPECT_GT(start, game.PlayerPosition().y + 2.5f);
	game.Run(0.25f);
	const float quarter = text.Position().y - start;
	game.Run(0.25f);
	const float half = text.Position().y - start;
	EXPECT_GT(quarter, 0.2f);
	EXPECT_NEAR(half, 2 * quarter, 0.1f); // even, not easing out
	game.Run(0.7f);
	EXPECT_EQ(EffectPool::Instance().FreeCount("LevelUpText"), 1);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, TheStarOverABoughtLevelFloatsUpAndDownForEver) {
	Launch game("");
	TutorialLeftovers();
	SaveData::SetInt(PurchaseManager::IndexKey, 2); // the second trailer and its level bought
	game.LoadTrailerPark();
	ASSERT_TRUE(game.Shown("LevelUp_2"));
	Transform& star = *game.Find("LevelUp_2")->GetTransform().Find("Star");
	float low = star.LocalPosition().y, high = low;
	for (int frame = 0; frame < 250; ++frame) { // five seconds: three swings and more
		game.Rt().RunFrames(1);
		low = std::min(low, star.LocalPosition().y);
		high = std::max(high, star.LocalPosition().y);
	}
	EXPECT_NEAR(high - low, 0.35f, 0.02f);
	EXPECT_NEAR(high, 2.8f, 0.01f);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, ABedSheetRumplesAndItsPillowGoesAskewWhenTheBedGetsDirtyAndBothSettleWhenCleaned) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	SceneObject* trailer = game.FindAny("Trailer_1");
	ASSERT_NE(trailer, nullptr);
	Transform* sheetObject = trailer->GetTransform().Find("BedSheet");
	Transform* bedObject = trailer->GetTransform().Find("Bed");
	ASSERT_NE(sheetObject, nullptr);
	ASSERT_NE(bedObject, nullptr);
	auto& sheet = *sheetObject->GetObject().GetComponent<SkinnedMeshRenderer>();
	auto& bed = *bedObject->GetObject().GetComponent<CleanableObject>();
	Transform* pillow = trailer->GetTransform().Find("Pillow");
	ASSERT_NE(pillow, nullptr);
	const Vec3 plumped = pillow->LocalPosition();
	const Quat straight = pillow->LocalRotation();
	EXPECT_EQ(sheet.GetBlendShapeWeight(0), 0.0f);
	trailer->SetActive(true);
	game.Rt().RunFrames(1); // the made pose is the one the pillow wakes in
	bed.UnClean();
	game.Run(1.0f);
	EXPECT_EQ(sheet.GetBlendShapeWeight(0), 100.0f);
	EXPECT_GT(Distance(pillow->LocalPosition(), plumped), 0.2f); // shoved aside
	EXPECT_GT(Angle(pillow->LocalRotation(), straight), 20.0f);  // and askew
	EXPECT_GT(pillow->LocalPosition().y, plumped.y - 0.001f);    // never into the mattress
	bed.Clean();
	game.Run(1.0f);
	EXPECT_EQ(sheet.GetBlendShapeWeight(0), 0.0f);
	EXPECT_LT(Distance(pillow->LocalPosition(), plumped), 1e-4f);
	EXPECT_LT(Angle(pillow->LocalRotation(), straight), 0.1f);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, WalkingKicksUpDustAtTheFeetAndStandingKicksUpNone) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	Transform* puffs = game.ThePlayer().GetTransform().Find("StepDust/Puffs");
	ASSERT_NE(puffs, nullptr);
	auto& dust = *puffs->GetObject().GetComponent<ParticleSystem>();
	game.Run(1.0f);
	EXPECT_EQ(dust.ParticleCount(), 0);

	const Color sand = dust.main.startColor;
	TestInput::SetStick({1, 0});
	int most = 0;
	for (int frame = 0; frame < 60; ++frame) { // over a second: a step every 0.3 s
		game.Rt().RunFrames(1);
		most = std::max(most, dust.ParticleCount());
	}
	EXPECT_GE(most, 2);
	ASSERT_GT(dust.ParticleCount(), 0);
	const Vec3 puff = dust.Particles().back().position;
	EXPECT_LT(puff.y, 0.5f); // at the feet, not the head
	EXPECT_LT(Distance(Vec2{puff.x, puff.z}, Vec2{game.PlayerPosition().x, game.PlayerPosition().z}), 2.0f);
	EXPECT_EQ(dust.Particles().back().color, sand);

	TestInput::SetStick({});
	game.Run(0.6f); // the last puff thins away and no new one comes
	EXPECT_EQ(dust.ParticleCount(), 0);
	game.Run(1.0f);
	EXPECT_EQ(dust.ParticleCount(), 0);

	// Taking the mower turns the puffs to cut grass; handing it back, to dirt again.
	EventManager::TriggerEvent(Player::OnGrassCutterTaken);
	EXPECT_NE(dust.main.startColor, sand);
	EXPECT_GT(dust.main.startColor.g, dust.main.startColor.r);
	EventManager::TriggerEvent(Player::OnGrassCutterGiven);
	EXPECT_EQ(dust.main.startColor, sand);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, TheReachLevelNoticeFacesTheCameraWhicheverWayThePlayerWalks) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	Player& player = game.ThePlayer();
	player.ToggleNeededLevel(true, 3);
	SceneObject* notice = player.neededLevelPopup.Get();
	ASSERT_NE(notice, nullptr);
	const Vec3 view = Camera::Main()->GetTransform().Forward();
	std::optional<Vec3> facing;
	for (Vec2 stick : {Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0.3f}}) {
		TestInput::SetStick(stick);
		game.Run(0.3f);
		const Vec3 now = notice->GetTransform().Forward();
		EXPECT_LT(Angle(now, view), 20.0f) << stick.x << "," << stick.y; // toward the camera, not away
		if (facing) {
			EXPECT_LT(Angle(now, *facing), 0.5f) << stick.x << "," << stick.y;
		}
		facing = now;
	}
	TestInput::SetStick({});
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, ACaughtPlayerGoesLimpLiesDownAndGetsBackUp) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	Player& player = game.ThePlayer();
	ASSERT_TRUE(player.ragdoll);
	Transform& body = *player.GetTransform().Find("Ragdoll/Body");
	const Vec3 standing = body.LocalPosition();
	EXPECT_FALSE(player.IsLimp());
	player.SmashPlayer();
	EXPECT_TRUE(player.IsLimp());
	game.Run(1.5f);
	const Vec3 up = body.Rotation() * Vec3::Up();
	EXPECT_GT(Angle(up, Vec3::Up()), 60.0f); // lying
	EXPECT_GT(body.Position().y, 0.2f);      // on the ground, not through it
	player.SmashPlayer();                    // caught again while down: down for longer
	game.Run(Player::LimpSeconds - 0.5f);
	EXPECT_TRUE(player.IsLimp());
	game.Run(0.6f);
	EXPECT_FALSE(player.IsLimp());
	EXPECT_EQ(body.LocalPosition(), standing);
	EXPECT_LT(Angle(body.Rotation() * Vec3::Up(), Vec3::Up()), 0.1f);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, ACatchCirclesStarsOverTheFallenHeadUntilThePlayerStandsUpAgain) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	Player& player = game.ThePlayer();
	SceneObject* stars = game.FindAny("DizzyStars");
	SceneObject* notice = game.FindAny("CaughtNotice");
	Transform* head = player.GetTransform().Find("Ragdoll/Body/HeadPoint");
	ASSERT_NE(stars, nullptr);
	ASSERT_NE(notice, nullptr);
	ASSERT_NE(head, nullptr);
	int revived = 0;
	player.GetComponent<AnimationEvents>()->onRevived.AddListener([&] { ++revived; });
	auto& dust = *player.GetTransform().Find("StepDust/Puffs")->GetObject().GetComponent<ParticleSystem>();
	game.Run(0.5f);
	EXPECT_FALSE(stars->ActiveInHierarchy());

	player.SmashPlayer();
	game.Run(0.3f);
	ASSERT_TRUE(stars->ActiveInHierarchy());
	EXPECT_EQ(stars->GetTransform().LocalScale(), Vec3::One()); // popped in
	EXPECT_TRUE(notice->ActiveInHierarchy());
	game.Run(1.0f);
	EXPECT_LT(head->Position().y, 1.2f); // the head is down, and the stars with it
	EXPECT_LT(Distance(stars->GetTransform().Position(), head->Position()), 0.01f);
	EXPECT_EQ(stars->GetTransform().Rotation(), Quat::Identity()); // level, not tumbling with the body
	game.Run(0.4f);
	EXPECT_FALSE(notice->ActiveSelf()); // the notice is brief
	EXPECT_TRUE(stars->ActiveInHierarchy());
	EXPECT_EQ(revived, 0);
	EXPECT_EQ(dust.ParticleCount(), 0);

	ASSERT_TRUE(game.RunUntil([&] { return !player.IsLimp(); }, 1.0f));
	game.Rt().RunFrames(1);
	EXPECT_EQ(revived, 1);
	EXPECT_EQ(dust.ParticleCount(), 1); // a puff as the feet land
	game.Run(0.4f);
	EXPECT_FALSE(stars->ActiveInHierarchy()); // shrunk away

	player.SmashPlayer(); // a second catch shows both again, the stars popping in from nothing
	game.Rt().RunFrames(2);
	EXPECT_TRUE(notice->ActiveInHierarchy());
	ASSERT_TRUE(stars->ActiveInHierarchy());
	EXPECT_LT(stars->GetTransform().LocalScale().x, 0.5f);
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, ThePlayersShoesAreFittedToTheBodysFeetAndFallWithIt) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	Player& player = game.ThePlayer();
	game.Run(0.2f);
	for (const char* side : {"L", "R"}) {
		SceneObject* made = game.FindAny(std::string("Shoe") + side);
		Transform* foot = player.GetTransform().Find(std::string("Ragdoll/Body/Foot") + side);
		ASSERT_NE(made, nullptr);
		ASSERT_NE(foot, nullptr);
		Transform* shoe = &made->GetTransform();
		EXPECT_EQ(shoe->Parent(), foot) << side;
		EXPECT_EQ(shoe->LocalPosition(), shoe->GetObject().GetComponent<ShoeAttacher>()->offset) << side;
		EXPECT_LT(shoe->Position().y, 0.05f) << side; // on the ground under the trouser leg
	}
	Transform& shoe = game.FindAny("ShoeL")->GetTransform();
	const Vec3 standing = shoe.Position();
	player.SmashPlayer();
	game.Run(1.5f);
	EXPECT_GT(Distance(shoe.Position(), standing), 0.3f); // kicked up with the falling body
	EXPECT_EQ(shoe.Parent(), player.GetTransform().Find("Ragdoll/Body/FootL"));
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, AMoppedSpillLeavesAWetPatchThatDriesAwayAndSparklesFromThePool) {
	Launch game("");
	TutorialLeftovers();
	game.LoadTrailerPark();
	game.Run(0.1f);
	EffectPool& pool = EffectPool::Instance();
	for (int spill = 0; spill < 2; ++spill) {
		CleanAreaManager::Instance().CreateCleanArea();
		game.Run(0.6f); // grown in
		std::vector<CleanableObject*> spots;
		for (CleanableObject* c : game.Get().FindObjectsOfType<CleanableObject>())
			if (c->GetObject().Name() == "DirtSpot(Clone)") spots.push_back(c);
		ASSERT_EQ(spots.size(), 1u) << spill;
		const Vec3 at = spots[0]->GetTransform().Position();
		spots[0]->Clean();
		game.Rt().RunFrames(1);
		// The same patch and burst every time: made once, handed out again.
		EXPECT_EQ(pool.TotalCount("WetPatch"), 1) << spill;
		EXPECT_EQ(pool.TotalCount("MopSparkle"), 1) << spill;
		EXPECT_EQ(pool.FreeCount("WetPatch"), 0) << spill;
		SceneObject* patch = game.Find("WetPatch(Clone)");
		ASSERT_NE(patch, nullptr);
		EXPECT_LT(Distance(patch->GetTransform().Position(), Vec3{at.x, 0, at.z}), 0.01f) << spill;
		auto& burst = *game.Find("MopSparkle(Clone)")->GetComponent<ParticleSystem>();
		EXPECT_GT(burst.ParticleCount(), 0) << spill;
		game.Run(1.0f); // the sparkles are gone and their burst is back in the pool; the patch lies wet
		EXPECT_EQ(pool.FreeCount("MopSparkle"), 1) << spill;
		EXPECT_EQ(patch->GetTransform().LocalScale(), Vec3::One()) << spill;
		game.Run(1.25f); // drying away
		EXPECT_LT(patch->GetTransform().LocalScale().x, 0.9f) << spill;
		game.Run(0.4f);
		EXPECT_EQ(pool.FreeCount("WetPatch"), 1) << spill;
	}
	ExpectNoUnexpectedLines(game);
}

TEST(LevelOneEffectsTest, AShelfsFloorTileSwellsWhileThePlayerStandsInItAndSettlesWhenTheyLeave) {
	Launch game("");
	TutorialLeftovers();
	SaveData::SetInt(PurchaseManager::IndexKey, 3); // the toilets and their paper shelf bought
	game.LoadTrailerPark();
	ASSERT_TRUE(game.Shown("PaperShelf"));
	Transform& shelf = game.Find("PaperShelf")->GetTransform();
	Transform& tile = *shelf.Find("Tile");
	const Vec3 made = tile.LocalScale();
	game.Teleport(shelf.Position());
	game.Run(0.5f);
	EXPECT_NEAR(tile.LocalScale().x, made.x * 1.15f, 1e-4f);
	EXPECT_NEAR(tile.LocalScale().z, made.z * 1.15f, 1e-4f);
	game.Teleport(shelf.Position() + Vec3{0, 0, -5});
	game.Run(0.5f);
	EXPECT_EQ(tile.LocalScale(), made);
	ExpectNoUnexpectedLines(game);
}

} // namespace
