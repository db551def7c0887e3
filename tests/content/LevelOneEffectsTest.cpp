// Level 1's effects, headless: a purchase throws confetti over the player, collected notes pop up
// as pooled "$" texts that credit nothing, a bed's sheet rumples when it gets dirty and smooths
// when cleaned, and a caught player goes limp, lies down and gets back up.
#include <gtest/gtest.h>

#include "content/scenes/common/Guidance.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/guests/CleanableObject.h"
#include "game/presentation/Effects/EffectPool.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "tests/content/LevelSupport.h"

namespace {

using namespace Engine;
using namespace LevelTest;

constexpr Vec3 ReceptionZone{-4, 0, -8};

TEST(LevelOneEffectsTest, APurchaseThrowsConfettiOverThePlayer) {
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
	ASSERT_TRUE(game.RunUntil([&] { return reception.IsPurchased(); }, 15.0f));
	EXPECT_TRUE(game.RunUntil(bursting, 0.5f));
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

TEST(LevelOneEffectsTest, ABedSheetRumplesWhenTheBedGetsDirtyAndSmoothsWhenCleaned) {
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
	EXPECT_EQ(sheet.GetBlendShapeWeight(0), 0.0f);
	trailer->SetActive(true);
	bed.UnClean();
	game.Run(1.0f);
	EXPECT_EQ(sheet.GetBlendShapeWeight(0), 100.0f);
	bed.Clean();
	game.Run(1.0f);
	EXPECT_EQ(sheet.GetBlendShapeWeight(0), 0.0f);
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

} // namespace
