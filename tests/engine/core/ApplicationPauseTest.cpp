// Losing the window's focus or minimising it pauses the game: components and systems hear it once
// per change, and no clock moves until the game is back.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

class PauseListener : public Component {
public:
	std::vector<bool> heard;
	int updates = 0;

protected:
	void Update(float) override { ++updates; }
	void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST(ApplicationPauseTest, PausedFramesRunWithStillClocksAndEachChangeIsHeardOnce) {
	TestRuntime rt;
	PauseListener& listener = rt.Create("Listener").AddComponent<PauseListener>();
	rt.RunSeconds(1.0f);
	const double scaled = rt.Get().ScaledTime(), unscaled = rt.Get().UnscaledTime(),
	             real = rt.Get().RealTime();

	rt.Get().ApplicationPause(true); // focus lost
	rt.Get().ApplicationPause(true); // then minimised: the same pause
	EXPECT_TRUE(rt.Get().ApplicationPaused());
	const int updatesBefore = listener.updates;
	rt.RunSeconds(2.0f);
	EXPECT_EQ(rt.Get().ScaledTime(), scaled);
	EXPECT_EQ(rt.Get().UnscaledTime(), unscaled);
	EXPECT_EQ(rt.Get().RealTime(), real);
	EXPECT_EQ(rt.Get().DeltaTime(), 0.0f);
	EXPECT_GT(listener.updates, updatesBefore); // frames still run, for events and drawing

	rt.Get().ApplicationPause(false);
	rt.Get().ApplicationPause(false);
	rt.RunSeconds(1.0f);
	EXPECT_NEAR(rt.Get().ScaledTime(), scaled + 1.0, 1e-6);
	EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
}

} // namespace
