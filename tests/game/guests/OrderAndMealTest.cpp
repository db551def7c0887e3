/*
 * Builds small order bubbles and meal trays in a world scene and checks what they show. An order
 * groups the wanted resources by the line that stands for their kind, and each line's piece keeps
 * a running count, a text and a shown state. The tests read those three separately because they do
 * not always change together. Each test ends by requiring a quiet log.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/guests/CafeteriaSystem/Meal.h"
#include "game/guests/CafeteriaSystem/Order.h"
#include "game/guests/CafeteriaSystem/OrderPiece.h"
#include "tests/game/guests/GuestSceneSupport.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

// An order bubble with two lines: one for kind a, one for kinds b and c.
struct Bubble {
	explicit Bubble(WorldScene& world) {
		SceneObject& o = world.Spawn("Bubble", {}, [&](SceneObject& b) {
			auto& order = b.AddComponent<Order>();
			for (const std::vector<const ResourceSO*>& kinds :
			     {std::vector<const ResourceSO*>{&world.a}, {&world.b, &world.c}}) {
				SceneObject& line = CreateObject("Line", &b.GetTransform());
				auto& piece = line.AddComponent<OrderPiece>();
				piece.countText = HandleOf(line.AddComponent<Ui::Text>());
				order.orderTypes.push_back({kinds, HandleOf(piece)});
			}
		});
		order = o.GetComponent<Order>();
	}
	OrderPiece& Piece(int i) const { return *order->orderTypes[static_cast<size_t>(i)].orderPiece; }
	static std::string Text(const OrderPiece& p) { return p.countText->GetText(); }
	Order* order = nullptr;
};

TEST(OrderTest, EachWantedKindCountsOnceOnTheFirstLineStandingForIt) {
	WorldScene world;
	Bubble bubble(world);
	// Repeats add up: two of b and one of c share the second line, 2 + 1 = 3.
	bubble.order->ShowOrder({&world.b, &world.c, &world.b});
	EXPECT_FALSE(bubble.Piece(0).GetObject().ActiveSelf());
	EXPECT_EQ(bubble.Piece(0).count, 0);
	EXPECT_TRUE(bubble.Piece(1).GetObject().ActiveSelf());
	EXPECT_EQ(bubble.Piece(1).count, 3);
	EXPECT_EQ(Bubble::Text(bubble.Piece(1)), "x3");

	// A new order starts from nothing; a kind no line stands for is left out.
	const ResourceSO unknown;
	bubble.order->ShowOrder({&world.a, &unknown});
	EXPECT_TRUE(bubble.Piece(0).GetObject().ActiveSelf());
	EXPECT_EQ(Bubble::Text(bubble.Piece(0)), "x1");
	EXPECT_FALSE(bubble.Piece(1).GetObject().ActiveSelf());
	EXPECT_EQ(bubble.Piece(1).count, 0);

	bubble.order->ShowOrder({});
	EXPECT_FALSE(bubble.Piece(0).GetObject().ActiveSelf());
	GuestTest::ExpectQuietLog(world.rt.Log());
}

TEST(OrderPieceTest, NothingMoreWantedHidesTheLineAndKeepsTheLastText) {
	WorldScene world;
	Bubble bubble(world);
	OrderPiece& piece = bubble.Piece(0);
	struct Step {
		int more;
		int count;
		bool shown;
		const char* text;
	};
	// The count runs on from step to step, 0 + 2 + 1 + 0 - 1 = 2, while the text is written only
	// for a positive amount and so stays x3.
	const Step steps[] = {{2, 2, true, "x2"}, {1, 3, true, "x3"}, {0, 3, false, "x3"}, {-1, 2, false, "x3"}};
	for (const Step& s : steps) {
		// The zero step leaves the piece hidden, so it is shown again before each step; otherwise
		// the -1 step could not tell whether SetText hid it.
		piece.GetObject().SetActive(true);
		piece.SetText(s.more);
		EXPECT_EQ(piece.count, s.count) << s.more;
		EXPECT_EQ(piece.GetObject().ActiveSelf(), s.shown) << s.more;
		EXPECT_EQ(Bubble::Text(piece), s.text) << s.more;
	}
	GuestTest::ExpectQuietLog(world.rt.Log());
}

TEST(MealTest, ATrayShowsExactlyOneDishAndEveryDishComesUp) {
	WorldScene world;
	std::set<size_t> seen;
	// If each dish is equally likely, the chance that 40 trays miss one of the three is about 3 *
	// (2/3)^40, below one in a million.
	for (int tray = 0; tray < 40; ++tray) {
		std::vector<SceneObject*> dishes;
		world.Spawn("Tray", {}, [&](SceneObject& o) {
			auto& meal = o.AddComponent<Meal>();
			for (int i = 0; i < 3; ++i) {
				dishes.push_back(&CreateObject("Dish", &o.GetTransform()));
				meal.meals.push_back(dishes.back()->GetHandle());
			}
		});
		world.rt.RunFrames(1);
		size_t shown = 0;
		for (size_t i = 0; i < dishes.size(); ++i)
			if (dishes[i]->ActiveSelf()) {
				++shown;
				seen.insert(i);
			}
		EXPECT_EQ(shown, 1u);
	}
	EXPECT_EQ(seen.size(), 3u);
	// No dishes at all: the tray is left as it is.
	world.Spawn("Plain", {}, [](SceneObject& o) { o.AddComponent<Meal>(); });
	world.rt.RunFrames(1);
	GuestTest::ExpectQuietLog(world.rt.Log());
}

} // namespace
