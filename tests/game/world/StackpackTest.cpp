#include <gtest/gtest.h>

#include "game/world/StorageSystem/StackpackSaver.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo;  // the table cases below print as their names

using namespace Engine;

class StackpackTest : public ::testing::Test {
protected:
	void SetUp() override {
		player = &world.MakePlayer({0, 0, -20}, 3);
		stack = player->stackpack.Get();
	}
	// The invariant: one live child per counted item, the list in child order, counts matching.
	void ExpectPile(std::vector<const ResourceSO*> kinds) {
		Transform& base = *stack->LayoutTransform();
		ASSERT_EQ(stack->ResourceStack().size(), kinds.size());
		ASSERT_EQ(base.ChildCount(), static_cast<int>(kinds.size()));
		for (size_t i = 0; i < kinds.size(); ++i) {
			Resource* r = stack->ResourceStack()[i].Get();
			ASSERT_NE(r, nullptr);
			EXPECT_EQ(r->data, kinds[i]);
			EXPECT_EQ(&base.GetChild(static_cast<int>(i)), &r->GetTransform());
		}
		int total = 0;
		for (const ResourceSO* k : {&world.a, &world.b, &world.c}) {
			int n = static_cast<int>(std::count(kinds.begin(), kinds.end(), k));
			EXPECT_EQ(stack->CountOf(k), n) << k->id;
			total += n;
		}
		EXPECT_EQ(stack->GetTotalAmount(), total);
	}
	bool PushNew(const ResourceSO& kind) { return stack->Push(world.Item(kind)); }

	WorldScene world;
	Player* player = nullptr;
	Stackpack* stack = nullptr;
};

TEST_F(StackpackTest, PushesAndTheThreePopsKeepOneChildPerCountedItemInOrder) {
	stack->capacity = 10;
	for (const ResourceSO* k : {&world.a, &world.b, &world.a, &world.c}) ASSERT_TRUE(PushNew(*k));
	ExpectPile({&world.a, &world.b, &world.a, &world.c});

	Resource* midA = stack->Pop(&world.a);  // the upper A, from the middle: the caller parents it
	ASSERT_NE(midA, nullptr);
	midA->GetTransform().SetParent(nullptr, true);
	ExpectPile({&world.a, &world.b, &world.c});
	stack->RebuildLayout();
	EXPECT_NEAR(stack->ResourceStack()[2].Get()->GetTransform().LocalPosition().y, 0.5f, 1e-4f);  // C on B

	Resource* b = stack->PopWithExcept({&world.a, &world.c});
	ASSERT_NE(b, nullptr);
	EXPECT_EQ(b->data, &world.b);
	EXPECT_EQ(b->GetTransform().Parent(), nullptr);
	ExpectPile({&world.a, &world.c});

	Resource* top = stack->Pop();
	ASSERT_NE(top, nullptr);
	EXPECT_EQ(top->data, &world.c);
	ExpectPile({&world.a});

	EXPECT_EQ(stack->PopWithExcept({&world.a}), nullptr);
	EXPECT_EQ(stack->Pop(&world.b), nullptr);
	ExpectPile({&world.a});
}

TEST_F(StackpackTest, RefusalsLeaveTheItemAndThePileAlone) {
	stack->filter = {&world.a, &world.b};
	Resource& refused = world.Item(world.c);
	EXPECT_FALSE(stack->Push(refused));  // the filter refuses silently
	EXPECT_EQ(refused.GetTransform().Parent(), nullptr);
	for (int i = 0; i < 3; ++i) ASSERT_TRUE(PushNew(world.a));
	EXPECT_FALSE(PushNew(world.b));  // full
	EXPECT_TRUE(world.rt.Log().Contains(Backpack::FullLine));
	ExpectPile({&world.a, &world.a, &world.a});

	stack->Clear();
	world.rt.Log().Clear();
	EXPECT_EQ(stack->Pop(), nullptr);  // empty: nothing, and no line
	EXPECT_FALSE(world.rt.Log().Contains(Backpack::EmptyLine));
	ExpectPile({});
}

TEST_F(StackpackTest, BackpackOnlyTestsFullnessAndGetTakesExactly) {
	auto& bag = *player->backpack.Get();
	bag.capacity = 3;
	ASSERT_TRUE(bag.Put(&world.a, 2));
	EXPECT_TRUE(bag.Put(&world.a, 5));
	EXPECT_EQ(bag.GetTotalAmount(), 7);
	EXPECT_FALSE(bag.Put(&world.a, 1));
	EXPECT_EQ(bag.Get(&world.a, 8), 0);
	EXPECT_EQ(bag.Get(&world.a, 7), 7);
	EXPECT_TRUE(bag.Resources().empty());
	EXPECT_EQ(bag.Get(&world.a, 1), 0);
	EXPECT_TRUE(world.rt.Log().Contains(Backpack::EmptyLine));
}

TEST_F(StackpackTest, ClearDestroysEveryCarriedObject) {
	for (const ResourceSO* k : {&world.a, &world.b}) PushNew(*k);
	Handle<Resource> first = stack->ResourceStack()[0];
	int updates = 0;
	stack->OnUpdate.AddListener([&](Storage&) { ++updates; });
	stack->Clear();
	EXPECT_EQ(updates, 1);
	EXPECT_FALSE(first.IsAlive());
	ExpectPile({});
}

struct LoadCase {
	const char* name;
	std::string record;
	int capacity;
	std::vector<int> counts;  // a, b, c after the load
	bool fullLine;
	bool malformedLine;
};

const LoadCase LoadCases[] = {
    {"Empty", "{}", 5, {0, 0, 0}, false, false},
    {"EmptyText", "", 5, {0, 0, 0}, false, false},
    {"TwoKinds", "a:2,b:1", 5, {2, 1, 0}, false, false},
    {"FullStackRefusesTheRest", "a:3,b:2", 3, {3, 0, 0}, true, false},
    {"UnknownIdIsSkipped", "z:4,c:1", 5, {0, 0, 1}, false, false},
    {"MalformedPiecesAreSkipped", "a:x,b,c:1:2,a:1", 5, {1, 0, 0}, false, true},
};

class StackpackLoadTest : public StackpackTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(StackpackLoadTest, RebuildsCountsAndOneObjectPerItem) {
	const LoadCase& c = GetParam();
	stack->capacity = c.capacity;
	PushNew(world.c);  // whatever was carried goes first
	auto& saver = player->Object().AddComponent<StackpackSaver>();
	saver.storage = HandleCast<Storage>(HandleOf(*stack));
	saver.possibleResources = {&world.a, &world.b, &world.c};
	world.rt.Log().Clear();
	saver.OnLoad(c.record);
	const ResourceSO* order[] = {&world.a, &world.b, &world.c};
	for (size_t n = 0; n < 3; ++n) EXPECT_EQ(stack->CountOf(order[n]), c.counts[n]) << order[n]->id;
	std::vector<const ResourceSO*> pile;
	for (const auto& [kind, count] : stack->Resources()) pile.insert(pile.end(), static_cast<size_t>(count), kind);
	ExpectPile(pile);
	EXPECT_EQ(world.rt.Log().Contains(Backpack::FullLine), c.fullLine);
	EXPECT_EQ(world.rt.Log().Contains(StorageSaver::MalformedLine), c.malformedLine);
	if (c.malformedLine) ExpectLog(LogLevel::Warning, StorageSaver::MalformedLine);
	saver.OnLoad(saver.OnSave());  // its own record reads back the same
	ExpectPile(pile);
}

INSTANTIATE_TEST_SUITE_P(Records, StackpackLoadTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StorageRecordTest, WritesPairsInArrivalOrderAndBracesWhenEmpty) {
	ResourceSO t, p;
	t.id = "t";
	p.id = "p";
	EXPECT_EQ(StorageRecord({}), "{}");
	EXPECT_EQ(StorageRecord({{&t, 2}, {&p, 1}}), "t:2,p:1");
}

}  // namespace
