/*
 * Exercises Blackboard, a store of named values of mixed types, and BBParameter, which holds
 * either its own value or the name of a blackboard variable. A read asks for a type, and a value
 * stored as another type goes through a converter or a handle cast; if neither fits, the read
 * gives nothing and logs an error. One test runs a bound parameter inside a live graph, and the
 * others work on boards directly. The last ones check that a read follows writes, removals and
 * whole-board replacement.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/BBParameter.h"
#include "engine/graph/Blackboard.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphOwner.h"
#include "engine/graph/TypeConverters.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace Engine::Graph;

// A type of this file's own, with no converter to float until the test below registers one.
struct Score {
	int points = 0;
};

TEST(BlackboardTest, ReadsThroughConvertersAndHandleCastsOrReportsTheMismatch) {
	TestRuntime rt;
	SceneObject& chair = rt.Create("Chair", {3, 0, 4});
	Blackboard bb;
	bb.SetValue("object", chair.GetHandle());
	bb.SetValue("transform", HandleOf(chair.GetTransform()));
	// Stored as a handle to the base Component although it points at a Transform, so reading it
	// back as Handle<Transform> needs a downcast.
	bb.SetValue("component", Handle<Component>(HandleOf(chair.GetTransform())));
	bb.SetValue("count", 7);
	bb.SetValue("name", "Chair");
	bb.SetValue("score", Score{5});

	EXPECT_EQ(bb.GetValue<Vec3>("object"), (Vec3{3, 0, 4}));
	EXPECT_EQ(bb.GetValue<Vec3>("transform"), (Vec3{3, 0, 4}));
	EXPECT_EQ(bb.GetValue<Handle<Transform>>("component"), HandleOf(chair.GetTransform())); // a cast
	EXPECT_EQ(bb.GetValue<Handle<SceneObject>>("transform"), chair.GetHandle());            // a converter
	EXPECT_EQ(bb.GetValue<float>("count"), 7.0f);
	EXPECT_EQ(bb.GetValue<std::string>("name"), "Chair");
	// A missing name gives an empty result without an error; the zero count below covers this read
	// too.
	EXPECT_FALSE(bb.GetValue<int>("missing"));
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);

	EXPECT_FALSE(bb.GetValue<float>("score"));
	ExpectLog(LogLevel::Error, "Blackboard variable 'score' holds");
	// This has to come after the failed read above. The variable is not written again, so the 5
	// shows that conversion happens when reading, not when storing.
	TypeConverters::Register<Score, float>([](const Score& s) { return static_cast<float>(s.points); });
	EXPECT_EQ(bb.GetValue<float>("score"), 5.0f);
}

// Reads its target on every update into "seen".
class Follow : public ActionTask {
public:
	explicit Follow(BBParameter<Vec3> target) : target(std::move(target)) {}
	// Gives out the address of this task's own member, so the reference is good only as long as
	// the task lives.
	std::vector<ParameterRef> Parameters() override { return {{"target", &target}}; }

protected:
	// Asks for the value anew at each update instead of keeping one, so a change to the chair or
	// to Target between frames shows in the next "seen".
	void OnUpdate() override { GetBlackboard().SetValue("seen", target.Value()); }

private:
	BBParameter<Vec3> target;
};

TEST(BlackboardTest, BoundParameterReadsTheLiveValueThroughAConverter) {
	TestRuntime rt;
	SceneObject& chair = rt.Create("Chair", {1, 0, 0});
	GraphBuilder b("follow");
	StateRef a = b.State("A");
	b.Action<Follow>(a, Var{"Target"});
	b.Start(a);
	GraphAsset graph = b.Build();
	GraphOwner& owner = rt.Create("Guest").AddComponent<GraphOwner>();
	// Target holds an object handle while the parameter wants a Vec3, so each read converts the
	// handle to the chair's position at that moment.
	owner.blackboard.SetValue("Target", chair.GetHandle());
	owner.graph = &graph;
	owner.StartBehaviour();

	rt.RunFrames(1);
	EXPECT_EQ(owner.blackboard.GetValue<Vec3>("seen"), (Vec3{1, 0, 0}));
	chair.GetTransform().SetPosition({2, 0, 5});
	rt.RunFrames(1);
	EXPECT_EQ(owner.blackboard.GetValue<Vec3>("seen"), (Vec3{2, 0, 5}));
	owner.blackboard.SetValue("Target", Vec3{9, 9, 9}); // rewritten with another type
	rt.RunFrames(1);
	EXPECT_EQ(owner.blackboard.GetValue<Vec3>("seen"), (Vec3{9, 9, 9}));
	owner.blackboard.SetValue("Target", std::string("nowhere")); // no converter: default, with an error
	rt.RunFrames(1);
	EXPECT_EQ(owner.blackboard.GetValue<Vec3>("seen"), (Vec3{}));
	ExpectLog(LogLevel::Error, "Blackboard variable 'Target' holds");
}

TEST(BlackboardTest, ParameterWritesThroughWhenBoundAndKeepsItsOwnValueWhenFixed) {
	Blackboard bb;
	// Covers the three forms of a parameter: bound to a variable name, holding a fixed value, and
	// set to nothing.
	BBParameter<int> bound = Var{"n"}, fixed = 3, unset;
	// A bound parameter stores its value on the board, so it needs one before SetValue; "n" does
	// not exist until that write creates it.
	bound.SetBlackboard(&bb);
	bound.SetValue(4);
	fixed.SetValue(5);
	EXPECT_EQ(bb.GetValue<int>("n"), 4);
	EXPECT_EQ(bound.Value(), 4);
	EXPECT_EQ(fixed.Value(), 5);
	EXPECT_FALSE(unset.IsSet());
	EXPECT_TRUE(bound.IsBound());
}

// Names come back in name order however they were written, and a removed or rewritten name
// reads as it now stands.
TEST(BlackboardTest, NamesAreListedInNameOrderAndFollowWritesAndRemovals) {
	Blackboard bb;
	for (const char* name : {"speed", "Queue", "room", "count", "agent", "zone"})
		bb.SetValue(name, 1);
	bb.Remove("room");
	// Removing a name that is not there changes nothing.
	bb.Remove("missing");
	bb.SetValue("count", std::string("many"));
	// Capitals sort before lower case, so "Queue" comes ahead of "agent". Rewriting count with
	// another type keeps it listed once.
	EXPECT_EQ(bb.Names(), (std::vector<std::string>{"Queue", "agent", "count", "speed", "zone"}));
	EXPECT_FALSE(bb.Has("room"));
	EXPECT_EQ(bb.GetValue<std::string>("count"), "many");
}

// A read keeps the variable it found for the next read; every way the board changes, and a read of
// another name in the same storage, must still answer what the board holds now.
TEST(BlackboardTest, EveryWriteShowsInTheNextReadOfTheNameReadLast) {
	struct Step {
		const char* name;
		void (*change)(Blackboard& bb, std::string& name); // `name`: the storage the next read uses
		std::optional<int> read;                           // bb.GetValue<int>(name) afterwards
	};
	// The rows share one board and build on each other: the 9 stored by AnotherAddedBesideIt is
	// what SameStorageOtherName reads later. Moving or dropping a row changes what the following
	// ones should expect.
	const Step steps[] = {
	    {"Overwritten", [](Blackboard& bb, std::string&) { bb.SetValue("speed", 4); }, 4},
	    {"AnotherAddedBesideIt", [](Blackboard& bb, std::string&) { bb.SetValue("other", 9); }, 4},
	    {"ManyAdded",
	     [](Blackboard& bb, std::string&) {
		     for (int i = 0; i < 64; ++i)
			     bb.SetValue("v" + std::to_string(i), i); // the table grows and rehashes
	     },
	     4},
	    {"Removed", [](Blackboard& bb, std::string&) { bb.Remove("speed"); }, std::nullopt},
	    {"SetAgain", [](Blackboard& bb, std::string&) { bb.SetValue("speed", 6); }, 6},
	    {"SameStorageOtherName", [](Blackboard&, std::string& name) { name.assign("other"); }, 9},
	    {"AnotherRemoved", [](Blackboard& bb, std::string&) { bb.Remove("v3"); }, 9},
	    {"ReplacedByACopy",
	     [](Blackboard& bb, std::string&) {
		     Blackboard copy;
		     // The copy holds nothing but "other", so the assignment replaces both the old 9 and
		     // the rest of the board.
		     copy.SetValue("other", 12);
		     bb = copy;
	     },
	     12},
	};
	Blackboard bb;
	bb.SetValue("speed", 1);
	std::string name = "speed";
	// "speed" and "other" also have the same length, so a remembered read matched by address and
	// length alone would answer 6 where 9 is due.
	name.reserve(32); // so reassigning it keeps the same storage
	// This first read gives the board something to remember before the first change.
	EXPECT_EQ(bb.GetValue<int>(name), 1);
	for (const Step& step : steps) {
		SCOPED_TRACE(step.name);
		step.change(bb, name);
		EXPECT_EQ(bb.GetValue<int>(name), step.read);
	}
	Blackboard moved = std::move(bb);
	EXPECT_EQ(moved.GetValue<int>(name), 12);
}

} // namespace
