// A task that switches its owner's graph from inside its own update frees the running state; the
// rest of that tick must not touch it (a guest finishing its visit switches to its leaving graph).

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphOwner.h"
#include "tests/engine/graph/GraphTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace Engine::Graph;

const GraphAsset* nextGraph = nullptr;

class SwitchOnUpdate : public ActionTask {
protected:
	void OnUpdate() override { OwnerObject().GetComponent<GraphOwner>()->SwitchGraph(nextGraph); }
};

TEST(GraphSwitchTest, SwitchingFromAnUpdateWithReactionsRunningIsSafe) {
	GraphTest::journal = {};
	GraphBuilder first("first");
	auto a = first.State("A");
	first.Action<SwitchOnUpdate>(a);
	first.OnEvent(a, "Poke");
	first.Action<GraphTest::Probe>(first.OnEvent(a, "Other"), "reaction");
	first.Start(a);
	GraphAsset one = first.Build();
	GraphBuilder second("second");
	auto b = second.State("B");
	second.Action<GraphTest::Probe>(b, "next");
	second.Start(b);
	GraphAsset two = second.Build();
	nextGraph = &two;

	TestRuntime rt;
	GraphOwner* owner = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		owner = &ctx.CreateObject("Owner").AddComponent<GraphOwner>();
		owner->graph = &one;
	});
	rt.RunFrames(3);
	EXPECT_EQ(owner->CurrentStateName(), "B");
	EXPECT_EQ(GraphTest::journal.Count("next.Execute"), 1);
}

} // namespace
