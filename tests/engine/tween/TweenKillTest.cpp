/*
 * Checks the ways a tween can be stopped, paused and restarted, and which callbacks run then.
 * Probe tweens write their callbacks into a journal kept by the fixture, and the tests compare the
 * whole journal, so a missing, extra or misplaced callback fails. The cases cover kills by target,
 * through a sequence, from inside callbacks and with completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace Engine::Tw;

class TweenKillTest : public testing::Test {
protected:
	TestRuntime rt;
	std::vector<std::string> journal;

	Fn Note(std::string what) {
		// Copies the text but captures the fixture by pointer, so the callback may only run while
		// the fixture lives.
		return [this, what] { journal.push_back(what); };
	}
	// A 1 s float tween journalling its updates, completion and kill under `label`.
	Tween Probe(const std::string& label, float duration = 1.0f) {
		return Float(0, 1, duration, [](float) {})
		    .OnUpdate(Note(label + ".update"))
		    .OnComplete(Note(label + ".complete"))
		    .OnKill(Note(label + ".kill"));
	}
};

TEST_F(TweenKillTest, KillByTargetMatchesTheExactIdentity) {
	auto& a = rt.Create("A");
	auto& b = rt.Create("B");
	Tween move = DOMove(a.GetTransform(), {1, 0, 0}, 1.0f);
	Tween onObject = Probe("obj").SetTarget(a.GetHandle());
	Tween onB = Probe("b").SetTarget(b.GetHandle());
	// Returns the number of tweens killed. DOMove has the transform as its target, so only the
	// probe set on the object counts.
	EXPECT_EQ(Tw::Kill(a), 1); // the object, not its transform
	EXPECT_TRUE(move.IsActive());
	EXPECT_FALSE(onObject.IsActive());
	EXPECT_EQ(Tw::Kill(a.GetTransform()), 1);
	EXPECT_FALSE(move.IsActive());
	EXPECT_TRUE(onB.IsActive());
	EXPECT_EQ(Tw::Kill(a.GetTransform()), 0);
}

TEST_F(TweenKillTest, NestedTweensAreControlledThroughTheirSequenceOnly) {
	auto& a = rt.Create("A");
	Tween inner = DOMove(a.GetTransform(), {1, 0, 0}, 1.0f);
	Sequence s = NewSequence();
	s.Append(inner);
	// Once appended, the inner tween is no longer found by its target, so nothing is killed.
	EXPECT_EQ(Tw::Kill(a.GetTransform()), 0);
	inner.Kill();
	ExpectLog(LogLevel::Warning, "Tween.Kill: ignored on a tween inside a sequence");
	EXPECT_TRUE(inner.IsActive());
	// Killing the sequence is what ends its children.
	s.Kill();
	EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenKillTest, KillInsideOwnUpdateStopsAllFurtherCallbacks) {
	// Declared before it is assigned because the update callback captures it by reference and
	// needs the finished handle.
	Tween t;
	int updates = 0;
	t = Float(0, 1, 1.0f, [](float) {})
	        .OnUpdate([&] {
		        if (++updates == 3) t.Kill();
	        })
	        .OnComplete(Note("complete"))
	        .OnKill(Note("kill"));
	// Runs past the 1 s duration, so a fourth update or a completion would have had time to show.
	rt.RunSeconds(2.0f);
	EXPECT_EQ(updates, 3);
	EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenKillTest, KillWithCompleteJumpsToTheEnd) {
	float value = 0;
	int completes = 0;
	Tween t = Float(0, 4, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completes; });
	// Only 0.04 s of 1 s, so the value is still far from 4 and the jump must come from the kill.
	rt.RunFrames(2);
	t.Kill(true);
	EXPECT_EQ(value, 4.0f);
	EXPECT_EQ(completes, 1);
	// Passes the point where the tween would have ended by itself; it must not complete twice.
	rt.RunSeconds(1.0f);
	EXPECT_EQ(completes, 1);
}

TEST_F(TweenKillTest, KillAllFromACallbackTakesEveryoneAndTheirOffspring) {
	// This callback replaces the probe's own update callback, so first.update is noted once. The
	// count of 4 is the three probes and the offspring.
	Probe("first").OnUpdate([&] {
		Note("first.update")();
		EXPECT_EQ(Tw::KillAll(), 4);
	});
	// The second one's kill makes a fourth tween, which the same KillAll must take too.
	Probe("second").OnKill([&] {
		Note("second.kill")();
		Probe("offspring");
	});
	Probe("third");
	rt.RunFrames(3);
	EXPECT_EQ(journal, (std::vector<std::string>{"first.update", "first.kill", "second.kill", "third.kill",
	                                             "offspring.kill"}));
	EXPECT_EQ(rt.Get().Get<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenKillTest, AutoKillOffKeepsTheTweenForRestart) {
	auto& a = rt.Create("A");
	int completes = 0;
	Tween t = DOMove(a.GetTransform(), {2, 0, 0}, 0.1f).SetAutoKill(false).OnComplete([&] { ++completes; });
	// 0.2 s, well past the 0.1 s duration: the tween is finished and no longer playing, yet still
	// active.
	rt.RunFrames(10);
	EXPECT_EQ(completes, 1);
	EXPECT_TRUE(t.IsActive());
	EXPECT_FALSE(t.IsPlaying());
	EXPECT_EQ(a.GetTransform().Position(), Vec3(2, 0, 0));

	a.GetTransform().SetPosition({9, 9, 9}); // Restart replays from the recorded start, not from here
	t.Restart();
	// Restart writes the start value at once, before another frame runs.
	EXPECT_EQ(a.GetTransform().Position(), Vec3(0, 0, 0));
	EXPECT_TRUE(t.IsPlaying());
	rt.RunFrames(10);
	EXPECT_EQ(completes, 2);
	EXPECT_EQ(a.GetTransform().Position(), Vec3(2, 0, 0));
}

TEST_F(TweenKillTest, PausedTweenHoldsAndPlayResumes) {
	float value = 0;
	Tween t = Float(0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
	rt.RunSeconds(0.2f);
	t.Pause();
	rt.RunSeconds(0.5f);
	EXPECT_NEAR(value, 0.2f, 1e-4f);
	t.Play();
	// Only played time counts: 0.2 s before the pause and 0.3 s after it give 0.5, and the 0.5 s
	// spent paused adds nothing.
	rt.RunSeconds(0.3f);
	EXPECT_NEAR(value, 0.5f, 1e-4f);
	EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
}

} // namespace
