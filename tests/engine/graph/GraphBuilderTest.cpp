/*
 * Checks how GraphBuilder reports mistakes. Each table row adds one mistake to an otherwise sound
 * builder; Build then logs a line naming the graph and the place, and returns an invalid asset
 * that a GraphOwner refuses to start. Further tests cover a missing start state, a good graph that
 * builds without errors, and GraphLibrary, which builds a registered graph once and hands out the
 * same pointer on later requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphOwner.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using namespace Engine::Graph;

// A graph without a start state; building it logs so, which the calling test claims.
GraphAsset BrokenNested() {
	// Called before Build logs the line, whereas the tests below call ExpectLog after the error.
	ExpectLog(LogLevel::Error, "Graph 'broken': no start state");
	GraphBuilder b("broken");
	b.State("X");
	return b.Build(); // no start state
}

struct BuildCase {
	const char* name;
	std::function<void(GraphBuilder&, StateRef a)> write; // on a builder "guest" with start state "A"
	const char* error;
};

// The builder has only state A, so StateRef{7} matches nothing and the message has no name to
// quote; UnknownTarget was given a name and can quote it.
const BuildCase BuildCases[] = {
    {"DuplicateState", [](GraphBuilder& b, StateRef) { b.State("A"); },
     "Graph 'guest': duplicate state name 'A'"},
    {"UnknownTarget", [](GraphBuilder& b, StateRef a) { b.Transition(a, "CheckIn", Condition::Event("go")); },
     "Graph 'guest', state 'A': transition to 'CheckIn' has no target state"},
    {"ForeignTarget",
     [](GraphBuilder& b, StateRef a) { b.Transition(a, StateRef{7}, Condition::Finished()); },
     "Graph 'guest', state 'A': transition to an unknown state has no target state"},
    {"UnsetActionParameter",
     [](GraphBuilder& b, StateRef a) {
	     // A valid Wait goes first so that the faulty one is reported as action 2, which shows
	     // that the count starts at 1.
	     b.Action<Wait>(a, 1.0f);
	     b.Action<Wait>(a, BBParameter<float>{});
     },
     "Graph 'guest', state 'A', action 2 (Wait"},
    {"UnsetReactionParameter",
     [](GraphBuilder& b, StateRef a) { b.Action<Wait>(b.OnEvent(a, "MoveTo"), BBParameter<float>{}); },
     "Graph 'guest', state 'A', on 'MoveTo', action 1 (Wait"},
    {"UnsetConditionParameter",
     [](GraphBuilder& b, StateRef a) {
	     b.Transition(a, a, Condition::Check<CheckEvent<int>>(std::string("go"), BBParameter<int>{}));
     },
     "Graph 'guest', state 'A', transition to 'A' (Event go): parameter 'saveTo' is not set"},
    {"InvalidNested", [](GraphBuilder& b, StateRef) { b.Nested("Sleep", BrokenNested()); },
     "Graph 'guest', state 'Sleep': nested graph 'broken' is invalid"},
};

class GraphBuildTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(GraphBuildTest, MistakeNamesGraphAndNodeAndTheAssetRefusesToRun) {
	const BuildCase& c = GetParam();
	TestRuntime rt;
	GraphBuilder b("guest");
	StateRef a = b.State("A");
	// The start state is set before the row's mistake is added, so a missing start cannot be what
	// makes the graph invalid.
	b.Start(a);
	c.write(b, a);
	GraphAsset graph = b.Build();
	EXPECT_FALSE(graph.IsValid());
	ExpectLog(LogLevel::Error, c.error);

	GraphOwner& owner = rt.Create("Guest").AddComponent<GraphOwner>();
	owner.graph = &graph;
	owner.StartBehaviour();
	EXPECT_FALSE(owner.IsRunning());
	ExpectLog(LogLevel::Error, "graph 'guest' is invalid and will not run");
}

INSTANTIATE_TEST_SUITE_P(Mistakes, GraphBuildTest, ::testing::ValuesIn(BuildCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphBuildTest, MissingStartStateIsReportedAndAGoodGraphBuildsQuietly) {
	TestRuntime rt;
	BrokenNested();
	EXPECT_TRUE(rt.Log().Contains("Graph 'broken': no start state"));
	// Drops the error just checked, so the final count covers the good graph alone.
	rt.Log().Clear();
	GraphBuilder b("fine");
	StateRef a = b.State("A");
	// A parameter bound to a variable counts as set, even though no blackboard holds "delay" at
	// build time.
	b.Action<Wait>(a, Var{"delay"});
	b.Transition(a, "A", Condition::Finished());
	b.Start(a);
	EXPECT_TRUE(b.Build().IsValid());
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

} // namespace

namespace {

TEST(GraphLibraryTest, BuildsOncePerRuntimeAndRefusesUnknownNames) {
	Engine::TestRuntime rt;
	Engine::Graph::GraphLibrary::Register("broken", BrokenNested);
	const Engine::Graph::GraphAsset* first = Engine::Graph::GraphLibrary::Get("broken");
	// An invalid graph is still handed out; a null result means that the name is not registered.
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(Engine::Graph::GraphLibrary::Get("broken"), first);
	EXPECT_EQ(rt.Log().CountContaining("no start state"), 1); // built once
	// Other tests here build graphs called "guest", but naming a builder does not register it.
	EXPECT_EQ(Engine::Graph::GraphLibrary::Get("guest"), nullptr);
	ExpectLog(LogLevel::Error, "No graph named 'guest' is registered");
}

} // namespace
