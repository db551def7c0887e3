/*
 * Exercises a stack that holds up to ten picked objects and a zone that drops a sorted pile of
 * blocks when a hole enters it. Picking up and putting down change the list and the parent at once
 * but move the object over time, so the tests check those first and let half a second pass before
 * judging what is hidden. Lists and handles are read straight from the components.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/devtools/Prototypes/HoleChecker.h"
#include "game/devtools/Prototypes/StackManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

class StackManagerTest : public ::testing::Test {
protected:
	// The runtime is declared before the stack, so it is built first and can create the object
	// that the reference binds to. Swapping the two members would use the runtime before it
	// exists.
	StackManagerTest() : stack(rt.Create("Stack").AddComponent<StackManager>()) {}
	// Each box carries an enabled collider, so a pick can be seen to switch it off, and a refused
	// one to leave it on.
	SceneObject& Box(int i) {
		SceneObject& o = rt.Create("Box" + std::to_string(i), {static_cast<float>(i), 0, 3});
		o.AddComponent<BoxCollider>();
		return o;
	}
	TestRuntime rt;
	StackManager& stack;
};

TEST_F(StackManagerTest, TheEleventhPickIsRefusedAndLeavesTheObjectWhereItIs) {
	for (int i = 0; i < 10; ++i)
		stack.AddStack(Box(i));
	EXPECT_FALSE(stack.IsStackAvailable());
	SceneObject& last = Box(10);
	// The expected error is announced before the call that logs it.
	ExpectLog(LogLevel::Error, StackManager::FullLine);
	stack.AddStack(last);
	EXPECT_EQ(stack.stackList.size(), 10u);
	EXPECT_EQ(last.GetTransform().Parent(), nullptr);
	EXPECT_TRUE(last.GetComponent<BoxCollider>()->Enabled());
	// Long enough for the ten accepted boxes to land and hide, so the eleventh still being visible
	// shows that it was never taken.
	rt.RunSeconds(0.5f);
	EXPECT_TRUE(last.ActiveSelf());
	EXPECT_FALSE(stack.stackList[0]->ActiveSelf()) << "a picked object hides once it landed";
	EXPECT_FALSE(stack.stackList[0]->GetComponent<BoxCollider>()->Enabled());
}

TEST_F(StackManagerTest, PuttingDownTakesTheLastPickedAndJumpsItToTheTarget) {
	SceneObject* boxes[] = {&Box(0), &Box(1), &Box(2)};
	for (SceneObject* b : boxes)
		stack.AddStack(*b);
	// The boxes must have landed and hidden first, or seeing one active after the removal would
	// prove nothing.
	rt.RunSeconds(0.5f);
	SceneObject& target = rt.Create("Target", {5, 0, 5});
	// A null object asks for the last one picked, here boxes[2]. It is shown for the jump and
	// hides again on arrival.
	stack.RemoveFromStack(nullptr, &target);
	EXPECT_EQ(stack.stackList.size(), 2u);
	EXPECT_EQ(boxes[2]->GetTransform().Parent(), nullptr);
	EXPECT_TRUE(boxes[2]->ActiveSelf());
	rt.RunSeconds(0.5f);
	EXPECT_FALSE(boxes[2]->ActiveSelf());
	EXPECT_LT(Distance(boxes[2]->GetTransform().Position(), {5, 0, 5}), 1e-3f);

	stack.RemoveFromStack(boxes[0], nullptr); // no target: stays hidden where it is
	EXPECT_FALSE(boxes[0]->ActiveSelf());
	EXPECT_EQ(stack.stackList.size(), 1u);
}

TEST_F(StackManagerTest, PuttingDownFromAnEmptyStackLogs) {
	ExpectLog(LogLevel::Error, StackManager::EmptyLine);
	stack.RemoveFromStack(nullptr, nullptr);
	EXPECT_TRUE(stack.stackList.empty());
}

TEST(HoleCheckerTest, BlocksSortLowestRowFirstThenByXThenZAndFallForAHole) {
	TestRuntime rt;
	SceneObject& pile = rt.Create("Pile");
	// Height decides first, so both blocks at y = 0 come before the one at y = 1. Between those
	// two, x = 0 goes before x = 1, although its z is 5.
	for (Vec3 at : {Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 5}}) {
		SceneObject& block = rt.Create("Block");
		block.GetTransform().SetParent(&pile.GetTransform());
		block.GetTransform().SetPosition(at);
		// Held still at first, so a cleared flag shows that the block was released.
		block.AddComponent<Rigidbody>().isKinematic = true;
	}
	SceneObject& zone = rt.Create("Zone");
	auto& checker = zone.AddComponent<HoleChecker>();
	checker.blockParent = HandleOf(pile.GetTransform());
	// Fills the block list from the parent, so the parent has to be set before this call.
	checker.OnValidate();
	ASSERT_EQ(checker.blocks.size(), 3u);
	EXPECT_EQ(checker.blocks[0]->Position(), (Vec3{0, 0, 5}));
	EXPECT_EQ(checker.blocks[1]->Position(), (Vec3{1, 0, 0}));
	EXPECT_EQ(checker.blocks[2]->Position(), (Vec3{0, 1, 0}));

	SceneObject& hole = rt.Create("Hole");
	hole.SetTag("Hole");
	auto& shape = hole.AddComponent<BoxCollider>();
	// Calls the trigger hook directly instead of moving the hole through physics; the tag has to
	// be on the object by then.
	ComponentHooks::TriggerEnter(checker, shape);
	for (const auto& b : checker.blocks)
		EXPECT_FALSE(b->GetObject().GetComponent<Rigidbody>()->isKinematic);
}

} // namespace
