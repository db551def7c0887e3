#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/Cash.h"
#include "game/world/CashSpawner.h"
#include "game/world/MoneyLayoutSaver.h"
#include "game/world/WagonTrigger.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;

Prefab NoteTemplate(float money) {
	return {"Cash", [money](SceneObject& o) {
		        auto& shape = o.AddComponent<BoxCollider>();
		        shape.isTrigger = true;
		        shape.size = {0.5f, 0.1f, 0.5f};
		        o.AddComponent<Cash>().money = money;
	        }};
}

LayoutGroup3D& Pile(WorldScene& world, const char* name, Vec3 at) {
	return *world.Spawn(name, at, [](SceneObject& o) { o.AddComponent<LayoutGroup3D>(); })
	            .GetComponent<LayoutGroup3D>();
}

void MovePlayer(Player& player, Vec3 to) {
	player.GetTransform().SetPosition(to);
	player.GetComponent<Rigidbody>()->MovePosition(to);
}

// Every item that leaves the stack for the counter comes back as exactly one note on the pile, also
// when the player walks off while the last items are still hopping onto the counter.
TEST(WagonTest, PaysOneNotePerItemLaidEvenWhenLeavingMidJump) {
	WorldScene world;
	LayoutGroup3D& counter = Pile(world, "Counter", {0, 0, 3});
	LayoutGroup3D& cashPile = Pile(world, "CashPile", {20, 0, 3});
	Handle<SellArea> area = HandleOf(*world
	                                      .Spawn("SellArea", {0, 0, 3},
	                                             [&](SceneObject& o) {
		                                             auto& a = o.AddComponent<SellArea>();
		                                             a.layoutGroup = HandleOf(counter);
		                                             a.capacity = 5;
	                                             })
	                                      .GetComponent<SellArea>());
	WagonTrigger& wagon = world.MakeZone<WagonTrigger>({0, 0, 0}, [&](WagonTrigger& w) {
		w.sellArea = area;
		w.cashLayout = HandleOf(cashPile);
		w.cashTemplate = NoteTemplate(10);
		w.cooldown = 1.0f;
	});
	Player& player = world.MakePlayer({0, 0, 0}, 10);
	Stackpack& stack = *player.stackpack.Get();
	for (int i = 0; i < 8; ++i)
		ASSERT_TRUE(stack.Push(world.Item(world.a)));

	world.rt.RunFrames(40); // 0.8 s: the capacity is reached, the last item still in its jump
	EXPECT_EQ(stack.GetTotalAmount(), 3);
	MovePlayer(player, {40, 0, 0});
	world.rt.RunFrames(2);
	EXPECT_TRUE(wagon.IsAnimating());
	MovePlayer(player, {0, 0, 0}); // back during the trip: nothing is laid
	world.rt.RunSeconds(1.0f);
	EXPECT_EQ(stack.GetTotalAmount(), 3);
	MovePlayer(player, {40, 0, 0});
	world.rt.RunSeconds(6.0f);

	EXPECT_FALSE(wagon.IsAnimating());
	EXPECT_EQ(cashPile.GetTransform().ChildCount(), 5);
	EXPECT_EQ(counter.GetTransform().ChildCount(), 0);
}

// A pile pays each note once, at the note's value, into the store (no HUD in this scene).
TEST(CashPileTest, EveryNoteTouchedIsPaidOnce) {
	WorldScene world;
	LayoutGroup3D& pile = Pile(world, "DeskPile", {0, 0, 0});
	pile.ElementDimensions = {0.02f, 0.02f, 0.02f}; // a tight stack, all under the player
	CashSpawner& spawner = *world
	                            .Spawn("Spawner", {0, 0, 0},
	                                   [&](SceneObject& o) {
		                                   auto& s = o.AddComponent<CashSpawner>();
		                                   s.layoutGroup3D = HandleOf(pile);
		                                   s.cashTemplate = NoteTemplate(5);
	                                   })
	                            .GetComponent<CashSpawner>();
	spawner.CreateCash(10);
	EXPECT_EQ(pile.GetTransform().ChildCount(), 10);
	SaveData::SetMoney(0.0f);
	world.MakePlayer({0, 0, 0});
	world.rt.RunSeconds(2.0f);
	EXPECT_FLOAT_EQ(SaveData::Money(), 50.0f);
	EXPECT_EQ(pile.GetTransform().ChildCount(), 0);
}

TEST(CashPileTest, NoteValueGrowsByATenthPerIncomeLevel) {
	const std::pair<int, float> levels[] = {{1, 10.0f}, {2, 11.0f}, {3, 12.0f}, {11, 20.0f}};
	for (auto [level, value] : levels)
		EXPECT_FLOAT_EQ(NoteValue(10.0f, level), value) << level;
}

// A saved count tops the pile up to that count; notes the scene already placed are not doubled.
TEST(MoneyLayoutSaverTest, LoadMakesOnlyTheMissingNotes) {
	WorldScene world;
	LayoutGroup3D& pile = Pile(world, "Pile", {0, 0, 5});
	for (int i = 0; i < 3; ++i)
		Instantiate(NoteTemplate(5), &pile.GetTransform());
	MoneyLayoutSaver& saver = *world
	                               .Spawn("Saver", {},
	                                      [&](SceneObject& o) {
		                                      auto& s = o.AddComponent<MoneyLayoutSaver>();
		                                      s.layoutGroup = HandleOf(pile);
		                                      s.cashTemplate = NoteTemplate(5);
	                                      })
	                               .GetComponent<MoneyLayoutSaver>();
	saver.OnLoad("7");
	EXPECT_EQ(pile.GetTransform().ChildCount(), 7);
	saver.OnLoad("2");
	EXPECT_EQ(pile.GetTransform().ChildCount(), 7);
	EXPECT_EQ(saver.OnSave(), "7");
	// Out of range: refused with a line rather than a billion notes.
	for (const char* bad : {"-1", "1000000000"}) {
		world.rt.Log().Clear();
		saver.OnLoad(bad);
		EXPECT_EQ(pile.GetTransform().ChildCount(), 7) << bad;
		EXPECT_TRUE(world.rt.Log().Contains(MoneyLayoutSaver::MalformedLine)) << bad;
		ExpectLog(LogLevel::Warning, MoneyLayoutSaver::MalformedLine);
	}
}

} // namespace
