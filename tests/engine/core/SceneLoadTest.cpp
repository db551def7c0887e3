/*
 * Checks when a requested scene replaces the active one and what outlives the change. Two small
 * scenes each hold a Marker that writes its waking and destruction into a shared journal, and the
 * first can ask for another load while waking. A plain request waits for the end of a frame; an
 * asynchronous one can also be held back by its caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// Shared by the tests, so each clears it before making its runtime.
std::vector<std::string> journal;

class Marker : public Component {
public:
	std::string label;
	int loadRequest = -1; // build index to load from Awake

protected:
	void Awake() override {
		journal.push_back(label + ".Awake");
		if (loadRequest >= 0) Runtime::Current().LoadScene(loadRequest);
	}
	void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

RuntimeOptions TwoScenes(int loadFromFirst = -1) {
	RuntimeOptions o = TestRuntime::DefaultOptions();
	// Captured by value, because the builder runs after this function has returned.
	o.buildList.push_back({"First", [loadFromFirst](SceneBuildContext& ctx) {
		                       auto& m = ctx.CreateObject("M").AddComponent<Marker>();
		                       m.label = "first";
		                       // Still in time for Awake, which waits until the builder is done.
		                       m.loadRequest = loadFromFirst;
	                       }});
	o.buildList.push_back({"Second", [](SceneBuildContext& ctx) {
		                       ctx.CreateObject("M").AddComponent<Marker>().label = "second";
	                       }});
	return o;
}

TEST(SceneLoadTest, LoadRequestedFromAwakeRunsAtEndOfFrame) {
	journal.clear();
	TestRuntime rt(TwoScenes(1));
	rt.Get().LoadScene(0);
	// This frame ends by loading First, whose Awake asks for scene 1; that request waits for the
	// end of the next frame.
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().ActiveScene().Name(), "First");
	EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake"}));
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().ActiveScene().Name(), "Second");
	EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake", "first.OnDestroy", "second.Awake"}));
}

TEST(SceneLoadTest, LastRequestWinsAndBadIndexLogs) {
	journal.clear();
	TestRuntime rt(TwoScenes());
	rt.Get().LoadScene(1);
	rt.Get().LoadScene(0);
	// Not in the list, so it logs an error and leaves the pending request for 0 in place.
	rt.Get().LoadScene(7);
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().ActiveScene().Name(), "First");
	ExpectLog(LogLevel::Error,
	          "Scene with build index 7 couldn't be loaded because it is not in the build list");
}

TEST(SceneLoadTest, KeptObjectSurvivesWithItsHandle) {
	journal.clear();
	TestRuntime rt(TwoScenes());
	rt.LoadScene(0);
	auto& kept = rt.Create("Kept");
	KeepAcrossLoads(kept);
	Handle<SceneObject> h = kept.GetHandle();
	rt.LoadScene(1);
	EXPECT_TRUE(h.IsAlive());
	EXPECT_EQ(rt.Get().FindObjectByName("Kept"), h.Get());
	EXPECT_EQ(rt.Get().FindObjectsOfType<Marker>().size(), 1u);
}

TEST(SceneLoadTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
	journal.clear();
	TestRuntime rt(TwoScenes());
	rt.LoadScene(0);
	AsyncLoad& load = rt.Get().LoadSceneAsync(1);
	// Set before a frame runs, or the load could go live without waiting.
	load.allowSceneActivation = false;
	EXPECT_FLOAT_EQ(load.Progress(), 0.0f);
	rt.RunFrames(10);
	EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
	EXPECT_FALSE(load.IsDone());
	EXPECT_EQ(rt.Get().ActiveScene().Name(), "First");
	EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake"})); // staged objects are not awake
	load.allowSceneActivation = true;
	rt.RunFrames(1);
	// load is read after completion, so the runtime has to keep it alive past activation.
	EXPECT_TRUE(load.IsDone());
	EXPECT_FLOAT_EQ(load.Progress(), 1.0f);
	EXPECT_EQ(rt.Get().ActiveScene().Name(), "Second");
}

} // namespace
