#include <gtest/gtest.h>

#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/world/StorageSystem/StackpackSaver.h"
#include "tests/game/world/WorldScene.h"
#include "tests/support/CaseNames.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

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
	for (const ResourceSO* k : {&world.a, &world.b, &world.a, &world.c})
		ASSERT_TRUE(PushNew(*k));
	ExpectPile({&world.a, &world.b, &world.a, &world.c});

	Resource* midA = stack->Pop(&world.a); // the upper A, from the middle: the caller parents it
	ASSERT_NE(midA, nullptr);
	midA->GetTransform().SetParent(nullptr, true);
	ExpectPile({&world.a, &world.b, &world.c});
	stack->RebuildLayout();
	EXPECT_NEAR(stack->ResourceStack()[2].Get()->GetTransform().LocalPosition().y, 0.5f, 1e-4f); // C on B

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
	EXPECT_FALSE(stack->Push(refused)); // the filter refuses silently
	EXPECT_EQ(refused.GetTransform().Parent(), nullptr);
	for (int i = 0; i < 3; ++i)
		ASSERT_TRUE(PushNew(world.a));
	EXPECT_FALSE(PushNew(world.b)); // full
	EXPECT_TRUE(world.rt.Log().Contains(Backpack::FullLine));
	ExpectPile({&world.a, &world.a, &world.a});

	stack->Clear();
	world.rt.Log().Clear();
	EXPECT_EQ(stack->Pop(), nullptr); // empty: nothing, and no line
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
	for (const ResourceSO* k : {&world.a, &world.b})
		PushNew(*k);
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
	std::vector<int> counts; // a, b, c after the load
	bool fullLine;
	bool malformedLine;
	int rangeLines = 0; // counts out of range, each named
};

const LoadCase LoadCases[] = {
    {"Empty", "{}", 5, {0, 0, 0}, false, false},
    {"EmptyText", "", 5, {0, 0, 0}, false, false},
    {"TwoKinds", "a:2,b:1", 5, {2, 1, 0}, false, false},
    {"FullStackRefusesTheRest", "a:3,b:2", 3, {3, 0, 0}, true, false},
    {"UnknownIdIsSkipped", "z:4,c:1", 5, {0, 0, 1}, false, false},
    {"MalformedPiecesAreSkipped", "a:x,b,c:1:2,a:1.5,a:1", 5, {1, 0, 0}, false, true},
    // A count of none would be an entry no object stands for.
    {"ZeroCountIsSkipped", "a:0,c:1", 5, {0, 0, 1}, false, true},
    {"CountsNoIntHoldsAreNamed", "a:99999999999,b:1,c:1e20", 5, {0, 1, 0}, false, false, 2},
    {"NegativeCountsAreNamed", "a:-3,b:2", 5, {0, 2, 0}, false, false, 1},
    {"HugeCountIsNamed", "a:2000000000,b:1", 5, {0, 1, 0}, false, false, 1},
};

class StackpackLoadTest : public StackpackTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(StackpackLoadTest, RebuildsCountsAndOneObjectPerItem) {
	const LoadCase& c = GetParam();
	stack->capacity = c.capacity;
	PushNew(world.c); // whatever was carried goes first
	auto& saver = player->Object().AddComponent<StackpackSaver>();
	saver.storage = HandleCast<Storage>(HandleOf(*stack));
	saver.possibleResources = {&world.a, &world.b, &world.c};
	world.rt.Log().Clear();
	saver.OnLoad(c.record);
	world.rt.RunFrames(1); // a record delivered before the first frame is rebuilt then
	const ResourceSO* order[] = {&world.a, &world.b, &world.c};
	for (size_t n = 0; n < 3; ++n)
		EXPECT_EQ(stack->CountOf(order[n]), c.counts[n]) << order[n]->id;
	std::vector<const ResourceSO*> pile;
	for (const auto& [kind, count] : stack->Resources())
		pile.insert(pile.end(), static_cast<size_t>(count), kind);
	ExpectPile(pile);
	EXPECT_EQ(world.rt.Log().Contains(Backpack::FullLine), c.fullLine);
	EXPECT_EQ(world.rt.Log().Contains(StorageSaver::MalformedLine), c.malformedLine);
	EXPECT_EQ(world.rt.Log().Count(LogLevel::Error), c.rangeLines);
	EXPECT_EQ(world.rt.Log().CountContaining(StorageSaver::CountOutOfRangeLine), c.rangeLines);
	world.rt.Log().Clear();
	if (c.malformedLine) ExpectLog(LogLevel::Warning, StorageSaver::MalformedLine);
	if (c.rangeLines) ExpectLog(LogLevel::Error, StorageSaver::CountOutOfRangeLine);
	saver.OnLoad(saver.OnSave()); // its own record reads back the same
	ExpectPile(pile);
}

INSTANTIATE_TEST_SUITE_P(Records, StackpackLoadTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Items destroyed while carried (a guest consumed one): the counts follow the list, and the places
// come back by the next frame, or at once when the stack is next used.
struct LostCase {
	const char* name;
	std::vector<int> destroyed; // positions in the pile a, b, c (bottom first)
	bool nextFrame;             // wait a frame; otherwise push again at once
	std::vector<int> left;      // positions still carried
};

const LostCase LostCases[] = {
    {"TopByTheNextFrame", {2}, true, {0, 1}},    {"MiddleByTheNextFrame", {1}, true, {0, 2}},
    {"AllByTheNextFrame", {0, 1, 2}, true, {}},  {"TopAtTheNextPush", {2}, false, {0, 1}},
    {"BottomAtTheNextPush", {0}, false, {1, 2}},
};

class StackpackLostItemTest : public StackpackTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(StackpackLostItemTest, GivesItsPlaceBack) {
	const LostCase& c = GetParam();
	const ResourceSO* kinds[] = {&world.a, &world.b, &world.c};
	for (const ResourceSO* k : kinds)
		ASSERT_TRUE(PushNew(*k));
	std::vector<Handle<Resource>> carried = stack->ResourceStack();
	for (int i : c.destroyed)
		Destroy(carried[static_cast<size_t>(i)]->Object());
	std::vector<const ResourceSO*> left;
	for (int i : c.left)
		left.push_back(kinds[i]);
	if (c.nextFrame) {
		world.rt.RunFrames(1);
		EXPECT_TRUE(stack->HasSpace());
		ExpectPile(left);
	} else {
		EXPECT_TRUE(PushNew(world.a)); // the stack was full by its counts
		left.push_back(&world.a);
		world.rt.RunFrames(1); // the destroyed objects leave the pile at the end of the frame
		ExpectPile(left);
	}
	// Filled again to capacity, it is full exactly at capacity.
	while (stack->HasSpace())
		ASSERT_TRUE(PushNew(world.b));
	EXPECT_EQ(stack->GetTotalAmount(), 3);
	EXPECT_EQ(stack->ResourceStack().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Destroyed, StackpackLostItemTest, ::testing::ValuesIn(LostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stack record delivered before the carrier wakes meets the capacity its upgrade gives: an
// upgraded player gets its whole stack back; an unupgraded one as much as fits.
struct UpgradedLoadCase {
	const char* name;
	int handsLevel;          // stack_capacity level: capacity 3 + level - 1
	std::vector<int> counts; // a, b after the load
	bool fullLine;
};

const UpgradedLoadCase UpgradedLoadCases[] = {
    {"UpgradedGetsItAll", 3, {3, 2}, false},
    {"UnupgradedGetsWhatFits", 1, {3, 0}, true},
};

class StackpackUpgradedLoadTest : public ::testing::TestWithParam<UpgradedLoadCase> {};

TEST_P(StackpackUpgradedLoadTest, AppliesTheRecordAfterTheCapacityRule) {
	const UpgradedLoadCase& c = GetParam();
	WorldScene world;
	TamrokGame::UpgradeSystem::Upgrade hands;
	hands.key = "stack_capacity";
	hands.level = c.handsLevel;
	StackpackSaver* saver = nullptr;
	Player& player = world.MakePlayer({0, 0, -20}, 3, [&](Player& p) {
		p.stackCapacityUpgrade = &hands;
		saver = &p.Object().AddComponent<StackpackSaver>();
		saver->storage = HandleCast<Storage>(p.stackpack);
		saver->possibleResources = {&world.a, &world.b};
		saver->OnLoad("a:3,b:2"); // as the save system does: after the build, before any wake-up
	});
	EXPECT_EQ(saver->OnSave(), "a:3,b:2"); // not yet applied: saving keeps the record
	world.rt.RunFrames(1);
	Stackpack& stack = *player.stackpack.Get();
	EXPECT_EQ(stack.capacity, 2 + c.handsLevel);
	EXPECT_EQ(stack.CountOf(&world.a), c.counts[0]);
	EXPECT_EQ(stack.CountOf(&world.b), c.counts[1]);
	EXPECT_EQ(static_cast<int>(stack.ResourceStack().size()), stack.GetTotalAmount());
	EXPECT_EQ(world.rt.Log().Contains(Backpack::FullLine), c.fullLine);
}

INSTANTIATE_TEST_SUITE_P(Levels, StackpackUpgradedLoadTest, ::testing::ValuesIn(UpgradedLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A count that would carry a kind's total past MaxCount was never written by the game.
TEST(StorageRecordTest, StoredCountsStayWithinTheIntRange) {
	struct Case {
		const char* text;
		int already;
		std::optional<int> count;
	} cases[] = {
	    {"3", 0, 3},
	    {"0", 5, 0},
	    {"100000", 0, 100000},
	    {"100001", 0, std::nullopt},
	    {"1", 100000, std::nullopt},
	    {"60000", 50000, std::nullopt},
	    {"2147483647", 0, std::nullopt},
	    {"2147483648", 0, std::nullopt},
	    {"-1", 0, std::nullopt},
	    {"1e3", 0, std::nullopt},
	};
	for (const Case& c : cases)
		EXPECT_EQ(StoredCount(c.text, c.already), c.count) << c.text << " + " << c.already;
}

TEST(StorageRecordTest, WritesPairsInArrivalOrderAndBracesWhenEmpty) {
	ResourceSO t, p;
	t.id = "t";
	p.id = "p";
	EXPECT_EQ(StorageRecord({}), "{}");
	EXPECT_EQ(StorageRecord({{&t, 2}, {&p, 1}}), "t:2,p:1");
}

} // namespace
