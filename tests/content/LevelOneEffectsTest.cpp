// Level 1's effects, headless: a purchase throws confetti over the player, and collected notes pop
// up as pooled "$" texts that credit nothing.
#include <gtest/gtest.h>

#include "content/scenes/common/Guidance.h"
#include "engine/anim/ParticleSystem.h"
#include "game/framework/SaveData/SaveData.h"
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

} // namespace
