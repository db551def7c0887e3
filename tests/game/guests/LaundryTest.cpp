// The laundry exchange: the basket handed over (or refused by a full stack), and clean laundry
// taken and paid once however often the player touches the guest.

#include <gtest/gtest.h>

#include "game/framework/SaveData/SaveData.h"
#include "game/guests/Customer.h"
#include "game/guests/LaundryBasket.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/LogGuard.h"

namespace {

using namespace GuestTest;

constexpr Vec3 Away{0, 0, -10};

// A guest standing at the origin with its touch zone, holding baskets of kind `a`; clean laundry
// is kind `c`; the player waits away from it.
struct LaundrySite {
	WorldScene world;
	Customer* guest = nullptr;
	Player* player = nullptr;

	explicit LaundrySite(int stackCapacity) {
		const ResourceSO* dirty = &world.a;
		guest = world
		            .Spawn("Guest", {},
		                   [&](SceneObject& o) {
			                   auto& zone = o.AddComponent<CapsuleCollider>();
			                   zone.isTrigger = true;
			                   zone.center = {0, 1, 0};
			                   zone.radius = 0.5f;
			                   SceneObject& hand = CreateObject("HandPoint", &o.GetTransform());
			                   hand.GetTransform().SetLocalPosition({0, 1.1f, 0.45f});
			                   auto& c = o.AddComponent<Customer>();
			                   c.handPoint = HandleOf(hand.GetTransform());
			                   c.laundryClean = &world.c;
			                   c.laundryBasketTemplate = Prefab{"Basket", [dirty](SceneObject& b) {
				                                                    dirty->model3D.build(b);
				                                                    b.AddComponent<LaundryBasket>();
			                                                    }};
		                   })
		            .GetComponent<Customer>();
		player = &world.MakePlayer(Away, stackCapacity);
		world.rt.RunFrames(2);
	}
	Stackpack& Stack() { return *player->stackpack; }
	void PlayerAt(Vec3 at, float seconds) {
		player->GetTransform().SetPosition(at);
		world.rt.RunSeconds(seconds);
	}
	Transform& Hand() { return *guest->handPoint; }
};

TEST(LaundryTest, AFullStackRefusesTheBasketWhichIsTakenAtALaterTouch) {
	LaundrySite site(1);
	ASSERT_TRUE(site.Stack().Push(site.world.Item(site.world.b, Away)));
	site.guest->CreateLaundryBasket();
	site.world.rt.RunFrames(2);
	ASSERT_EQ(site.Hand().ChildCount(), 1);
	const Vec3 basket = site.Hand().GetChild(0).Position();

	site.PlayerAt(basket, 0.5f);
	EXPECT_EQ(site.Hand().ChildCount(), 1); // still held out
	EXPECT_FALSE(site.guest->isWaitingForCleanLaundry);
	EXPECT_EQ(site.Stack().CountOf(&site.world.a), 0);

	site.PlayerAt(Away, 0.2f);
	Resource* other = site.Stack().Pop();
	ASSERT_NE(other, nullptr);
	Destroy(other->GetObject());
	site.PlayerAt(basket, 1.0f);
	EXPECT_EQ(site.Hand().ChildCount(), 0);
	EXPECT_TRUE(site.guest->isWaitingForCleanLaundry);
	EXPECT_TRUE(site.guest->isLaundryProcessing); // until the clean laundry comes back
	EXPECT_EQ(site.Stack().CountOf(&site.world.a), 1);
}

// Touching the guest again while the first clean laundry is still in the air, with a second one on
// the stack, takes one only and pays 15 once.
TEST(LaundryTest, CleanLaundryIsTakenAndPaidOnceWhenTheGuestIsTouchedAgainDuringTheHop) {
	LaundrySite site(3);
	for (int i = 0; i < 2; ++i)
		ASSERT_TRUE(site.Stack().Push(site.world.Item(site.world.c, Away)));
	site.guest->isLaundryProcessing = true;
	site.guest->isWaitingForCleanLaundry = true;
	site.world.rt.RunFrames(2);
	const float before = SaveData::Money();
	// This small scene has no token looks: the popper says so and pays the money at once.
	ExpectLog(LogLevel::Error, "a token template is not set");

	site.PlayerAt({}, 0.08f);
	site.PlayerAt(Away, 0.04f);
	site.PlayerAt({}, 0.08f); // back in while the item still flies
	EXPECT_EQ(site.Stack().CountOf(&site.world.c), 1);
	site.world.rt.RunSeconds(4.0f);
	EXPECT_FALSE(site.guest->isLaundryProcessing);
	EXPECT_EQ(site.Stack().CountOf(&site.world.c), 1);
	EXPECT_FLOAT_EQ(SaveData::Money() - before, Customer::LaundryMoney);

	site.PlayerAt(Away, 0.1f);
	site.PlayerAt({}, 0.5f); // after the delivery nothing more is taken
	EXPECT_EQ(site.Stack().CountOf(&site.world.c), 1);
}

} // namespace
