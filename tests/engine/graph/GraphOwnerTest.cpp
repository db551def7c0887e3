/*
 * Drives GraphOwner through whole runs and checks them against a journal in which Probe tasks
 * record their Execute, Update, Pause and Stop calls. A typical test builds a graph, starts it
 * with Run, steps frames and then compares the journal, the current state name or the owner's
 * blackboard. The journal is a global shared by the probes, so it is reset before each test and
 * again wherever earlier lines would blur a check. TriggerState called from outside a task acts at
 * once, while a sent event waits for the next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphOwner.h"
#include "tests/engine/graph/GraphTestSupport.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using namespace Engine::Graph;
using GraphTest::journal;
using GraphTest::Probe;
using Lines = std::vector<std::string>;

class GraphOwnerTest : public ::testing::Test {
protected:
	void SetUp() override { journal = {}; }

	// An owner on a fresh object running `graph`, journal cleared after the start.
	GraphOwner& Run(const GraphAsset& graph) {
		SceneObject& o = rt.Create("Guest");
		GraphOwner& owner = o.AddComponent<GraphOwner>();
		// The owner keeps only the address, so pass a named graph that stays alive during the run,
		// not a temporary.
		owner.graph = &graph;
		// The start state's tasks execute inside this call, so their Execute lines are already in
		// the journal when Run returns.
		owner.StartBehaviour();
		return owner;
	}

	TestRuntime rt;
};

// A: the probe "p" (ends per the row), "go" leads to B; "other" is a second graph.
GraphAsset ProbeGraph(int updates, bool result) {
	GraphBuilder b("probe");
	// B has no tasks, so entering it adds nothing to the journal beyond the probe's Stop.
	StateRef a = b.State("A"), bState = b.State("B");
	b.Action<Probe>(a, std::string("p"), updates, result);
	b.Transition(a, bState, Condition::Event("go"));
	b.Start(a);
	return b.Build();
}
GraphAsset OtherGraph() {
	GraphBuilder b("other");
	b.Action<Probe>(b.State("X"), std::string("x"));
	// X is the first state added and its reference was not kept, so it is named by index 0.
	b.Start(StateRef{0});
	return b.Build();
}

struct EndCase {
	const char* name;
	int updates; // the probe's own end; -1 never
	bool result;
	// Empty for the two rows in which the probe ends by itself.
	std::function<void(GraphOwner&, const GraphAsset& other)> end; // how the run is ended from outside
};

const EndCase EndCases[] = {
    {"OwnSuccess", 2, true, {}},
    {"OwnFailure", 2, false, {}},
    {"StateExit", -1, true, [](GraphOwner& o, const GraphAsset&) { o.SendEvent("go"); }},
    {"Trigger", -1, true, [](GraphOwner& o, const GraphAsset&) { o.TriggerState("B"); }},
    {"Stop", -1, true, [](GraphOwner& o, const GraphAsset&) { o.StopBehaviour(); }},
    {"Disable", -1, true, [](GraphOwner& o, const GraphAsset&) { o.SetEnabled(false); }},
    {"Hide", -1, true, [](GraphOwner& o, const GraphAsset&) { o.GetObject().SetActive(false); }},
    {"Destroy", -1, true, [](GraphOwner& o, const GraphAsset&) { Destroy(o.GetObject()); }},
    {"Switch", -1, true, [](GraphOwner& o, const GraphAsset& other) { o.SwitchGraph(&other); }},
    {"PausedThenStopped", -1, true,
     [](GraphOwner& o, const GraphAsset&) {
	     o.PauseBehaviour();
	     o.StopBehaviour();
     }},
};

// Joins the fixture's runtime and Run helper with a table row as the parameter.
class GraphStopTest : public GraphOwnerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GraphStopTest, EveryEndStopsTheTaskExactlyOnce) {
	const EndCase& c = GetParam();
	GraphAsset graph = ProbeGraph(c.updates, c.result), other = OtherGraph();
	GraphOwner& owner = Run(graph);
	// Gives the probe one Update before the run is ended from outside, which is where the 1 in the
	// last check comes from.
	rt.RunFrames(1);
	if (c.end) c.end(owner, other);
	// The extra frames let the self-ending rows reach their second update, and would show a
	// repeated Stop or a late Update in the others.
	rt.RunFrames(5);
	EXPECT_EQ(journal.Count("p.Execute"), 1);
	EXPECT_EQ(journal.Count("p.Stop"), 1);
	// StateExit counts 1 as well: the stored "go" is acted on in the next frame before the probe
	// would update again.
	EXPECT_EQ(journal.Count("p.Update"), c.updates > 0 ? c.updates : 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, GraphStopTest, ::testing::ValuesIn(EndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphOwnerTest, EnableStartsInsideTheEnableAndStartTwiceDoesNothing) {
	GraphAsset graph = ProbeGraph(-1, true);
	// The graph is assigned inside the build callback, so the owner already has it when it is
	// enabled and starts by itself, with no call to StartBehaviour.
	rt.Build(
	    [&](SceneBuildContext& ctx) { ctx.CreateObject("Guest").AddComponent<GraphOwner>().graph = &graph; });
	EXPECT_EQ(journal.lines, (Lines{"p.Execute"})); // before any frame
	auto* owner = rt.Get().FindFirstObjectOfType<GraphOwner>();
	// The owner is already running, so this must not add a second Execute line.
	owner->StartBehaviour();
	rt.RunFrames(2);
	EXPECT_EQ(journal.lines, (Lines{"p.Execute", "p.Update", "p.Update"}));
	EXPECT_EQ(owner->CurrentStateName(), "A");

	journal = {}; // off and on again: a fresh start
	owner->SetEnabled(false);
	// Unlike a resume after a pause, this begins again at the start state with a new Execute.
	owner->SetEnabled(true);
	EXPECT_EQ(journal.lines, (Lines{"p.Stop", "p.Execute"}));
}

TEST_F(GraphOwnerTest, LateEndActionIsIgnored) {
	GraphAsset graph = ProbeGraph(-1, true);
	GraphOwner& owner = Run(graph);
	// Copied out because the probe overwrites the entry under "p" each time it executes.
	TaskCompletion firstRun = journal.completions["p"];
	owner.SendEvent("go");
	rt.RunFrames(1);
	ASSERT_EQ(owner.CurrentStateName(), "B");
	firstRun(true); // a tween finishing after its task was stopped
	EXPECT_EQ(journal.Count("p.Stop"), 1);

	owner.TriggerState("A"); // a new run; the old run's callback must not end it
	firstRun(false);
	rt.RunFrames(1);
	EXPECT_EQ(journal.Count("p.Stop"), 1);
	// The entry now belongs to the second run, so this call does end the task.
	journal.completions["p"](true);
	EXPECT_EQ(journal.Count("p.Stop"), 2); // ended at once, outside any tick
}

TEST_F(GraphOwnerTest, EventIsSeenAtTheNextTickOnlyAndDroppedUnlessWanted) {
	GraphBuilder b("events");
	StateRef a = b.State("A"), s = b.State("B"), c = b.State("C");
	b.Transition(a, s, Condition::Event("go"));
	b.Transition(s, c, Condition::Event("next"));
	b.Start(a);
	GraphAsset graph = b.Build();
	GraphOwner& owner = Run(graph);

	owner.SendEvent("next"); // nobody in A wants it: dropped at the tick
	// Both events wait for the same tick. A takes "go" and moves to B, and "next" must not carry
	// the owner on to C.
	owner.SendEvent("go");
	EXPECT_EQ(owner.CurrentStateName(), "A"); // stored, not applied
	rt.RunFrames(1);
	EXPECT_EQ(owner.CurrentStateName(), "B");
	rt.RunFrames(3);
	EXPECT_EQ(owner.CurrentStateName(), "B"); // the dropped "next" did not wait for B

	owner.PauseBehaviour();
	owner.SendEvent("next"); // to an owner not running: dropped
	owner.StartBehaviour();
	// Starting after a pause resumes in B instead of going back to A. Had "next" been kept, these
	// frames would have led to C.
	rt.RunFrames(2);
	EXPECT_EQ(owner.CurrentStateName(), "B");
}

TEST_F(GraphOwnerTest, TriggerStateLeavesAtOnceAndRefusesUnknownNames) {
	GraphBuilder b("trigger");
	StateRef a = b.State("A"), s = b.State("B"), c = b.State("C");
	b.Action<Probe>(a, std::string("a"));
	b.Action<Probe>(s, std::string("b"));
	// From inside a task: applied when the call returns, so "late" never runs.
	b.Action<Call>(c, [](SceneObject& o) { o.GetComponent<GraphOwner>()->TriggerState("A"); });
	b.Action<Probe>(c, std::string("late"));
	b.Start(a);
	GraphAsset graph = b.Build();
	GraphOwner& owner = Run(graph);

	owner.TriggerState("B");
	// No frame has run: the old state's task stops before the new state's task starts, all within
	// the call.
	EXPECT_EQ(journal.lines, (Lines{"a.Execute", "a.Stop", "b.Execute"}));
	EXPECT_EQ(owner.CurrentStateName(), "B");

	// An unknown name is logged and leaves the current state as it was.
	owner.TriggerState("Nope");
	ExpectLog(LogLevel::Error, "no state named 'Nope'");
	EXPECT_EQ(owner.CurrentStateName(), "B");

	journal = {};
	owner.TriggerState("C");
	// C is entered and left within one call. Its Call task writes no lines, and "late" has neither
	// an Execute nor a Stop.
	EXPECT_EQ(journal.lines, (Lines{"b.Stop", "a.Execute"}));
	EXPECT_EQ(owner.CurrentStateName(), "A");
}

TEST_F(GraphOwnerTest, PauseHoldsTasksAndStartResumes) {
	GraphAsset graph = ProbeGraph(-1, true);
	GraphOwner& owner = Run(graph);
	rt.RunFrames(1);
	owner.PauseBehaviour();
	rt.RunFrames(3);
	EXPECT_FALSE(owner.IsRunning());
	owner.StartBehaviour();
	rt.RunFrames(1);
	// The three paused frames add no Update, and resuming adds no second Execute: the next Update
	// simply follows the Pause.
	EXPECT_EQ(journal.lines, (Lines{"p.Execute", "p.Update", "p.Pause", "p.Update"}));
}

TEST_F(GraphOwnerTest, SequenceRunsInTurnAndParallelTogether) {
	for (ListMode mode : {ListMode::Sequence, ListMode::Parallel}) {
		journal = {};
		GraphBuilder b("lists");
		StateRef a = b.State("A");
		b.Action<Probe>(a, std::string("1"), 1);
		// The one failing task sits in the middle, so the two modes differ in what happens to 3: a
		// sequence never starts it, a parallel list lets it run to its own end.
		b.Action<Probe>(a, std::string("2"), 1, false);
		b.Action<Probe>(a, std::string("3"), 1);
		if (mode == ListMode::Parallel) b.Parallel(a);
		// Finished also holds for a list that ended in failure, so both modes must arrive at Done.
		b.Transition(a, b.State("Done"), Condition::Finished());
		b.Start(a);
		GraphAsset graph = b.Build();
		GraphOwner& owner = Run(graph);
		rt.RunFrames(4);
		EXPECT_EQ(owner.CurrentStateName(), "Done");
		if (mode == ListMode::Sequence) // the failure of 2 ends the list: 3 never runs
			EXPECT_EQ(journal.lines,
			          (Lines{"1.Execute", "1.Update", "1.Stop", "2.Execute", "2.Update", "2.Stop"}));
		else
			EXPECT_EQ(journal.lines, (Lines{"1.Execute", "2.Execute", "3.Execute", "1.Update", "1.Stop",
			                                "2.Update", "2.Stop", "3.Update", "3.Stop"}));
	}
}

// A guest-like visit: queue, reacting to "MoveTo"; check-in waits for the game; a nested sleep graph
// that ends on "wake"; then leave.
GraphAsset SleepGraph() {
	GraphBuilder b("sleep");
	StateRef walk = b.State("Walk"), rest = b.State("Rest"), done = b.State("Done");
	// Long enough that the "wake" sent just after entering finds it still running, short enough to
	// be over within the six frames that follow.
	b.Action<Wait>(walk, 0.1f);
	b.Transition(walk, rest, Condition::Finished());
	b.Transition(rest, done, Condition::Event("wake"));
	b.Start(walk);
	return b.Build();
}
GraphAsset VisitGraph() {
	GraphBuilder b("visit");
	StateRef queue = b.State("Queue"), checkIn = b.State("CheckIn"), sleep = b.Nested("Sleep", SleepGraph()),
	         leave = b.State("Leave");
	// A reaction runs its own list without leaving Queue, and the event's Vec3 is saved under
	// "QueuePoint".
	ListRef moveTo = b.OnEvent(queue, "MoveTo", "QueuePoint");
	b.Action<Call>(moveTo, [](SceneObject&, Blackboard& bb) {
		// "moves" does not exist at the first event, so value_or starts it from 0; two MoveTo
		// events make it 2.
		bb.SetValue("moves", bb.GetValue<int>("moves").value_or(0) + 1);
	});
	b.Transition(queue, checkIn, Condition::Event("ProcessingComplete"));
	// Polled while CheckIn is current. An unset variable counts as false, so the owner waits until
	// the flag is written.
	b.Transition(checkIn, sleep, Condition::When([](SceneObject&, Blackboard& bb) {
		             return bb.GetValue<bool>("isProcessed").value_or(false);
	             }));
	b.Transition(sleep, leave, Condition::Finished());
	// The int sent with "again" is saved under "times", and the target is given by name.
	b.Transition(leave, "Queue", Condition::Event<int>("again", "times"));
	b.Start(queue);
	return b.Build();
}

struct VisitStep {
	const char* event; // sent before the frames; "" none
	int frames;
	const char* state;
};

TEST_F(GraphOwnerTest, VisitFollowsEventsThroughNestedGraph) {
	// The rows are one continuous visit, so each expected state depends on all the steps before
	// it.
	const VisitStep steps[] = {
	    {"MoveTo", 1, "Queue"},
	    {"MoveTo", 1, "Queue"},
	    {"wake", 1, "Queue"}, // not for this state
	    {"ProcessingComplete", 1, "CheckIn"},
	    {"", 3, "CheckIn"}, // waits for the game
	    {"isProcessed", 1, "Sleep"},
	    {"wake", 1, "Sleep"}, // nested still walking
	    {"", 6, "Sleep"},
	    {"wake", 2, "Leave"}, // rest → done → finished
	    {"again", 1, "Queue"},
	};
	GraphAsset graph = VisitGraph();
	GraphOwner& owner = Run(graph);
	for (const VisitStep& step : steps) {
		std::string event = step.event;
		// The step's text picks what is done: "isProcessed" is written to the blackboard instead
		// of sent, "MoveTo" carries a Vec3 and "again" carries 3. Other names go without a
		// payload, and an empty one sends nothing.
		if (event == "isProcessed")
			owner.blackboard.SetValue("isProcessed", true);
		else if (event == "MoveTo")
			owner.SendEvent(event, Vec3{1, 0, 2});
		else if (event == "again")
			owner.SendEvent(event, 3);
		else if (!event.empty())
			owner.SendEvent(event);
		rt.RunFrames(step.frames);
		EXPECT_EQ(owner.CurrentStateName(), step.state) << "after " << event;
	}
	EXPECT_EQ(owner.blackboard.GetValue<int>("moves"), 2);
	EXPECT_EQ(owner.blackboard.GetValue<Vec3>("QueuePoint"), (Vec3{1, 0, 2}));
	EXPECT_EQ(owner.blackboard.GetValue<int>("times"), 3);
}

// Not added to the owner, so that a CallOf<Walker> task finds no agent.
class Walker : public Component {};

TEST_F(GraphOwnerTest, CallTasksReachTheAgentAndAMissingAgentFailsTheList) {
	GraphBuilder b("agents");
	StateRef a = b.State("A"), done = b.State("Done");
	b.Action<CallOf<Transform>>(a, [](Transform& t) { t.SetPosition({1, 2, 3}); });
	b.Action<CallOf<Walker>>(a, [](Walker&) {});
	b.Action<Probe>(a, std::string("after"));
	// The list ends in failure at the second task, and the owner still moves on to Done.
	b.Transition(a, done, Condition::Finished());
	b.Start(a);
	GraphAsset graph = b.Build();
	GraphOwner& owner = Run(graph);
	rt.RunFrames(1);
	EXPECT_EQ(owner.GetTransform().Position(), (Vec3{1, 2, 3}));
	// An ASSERT, because the checks below index the first log line. They also rely on nothing
	// being logged before this error.
	ASSERT_EQ(rt.Log().Count(LogLevel::Error), 1);
	EXPECT_NE(rt.Log().Lines()[0].text.find("Graph 'agents' on 'Guest', state 'A', task CallOf"),
	          std::string::npos)
	    << rt.Log().Lines()[0].text;
	EXPECT_NE(rt.Log().Lines()[0].text.find("the owner has no"), std::string::npos);
	ExpectLog(LogLevel::Error, "the owner has no");
	EXPECT_EQ(journal.Count("after.Execute"), 0);
	EXPECT_EQ(owner.CurrentStateName(), "Done");
}

} // namespace
