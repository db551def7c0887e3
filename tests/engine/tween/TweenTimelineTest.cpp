/*
 * Checks the timing of tweens: loops, when they start and complete, how sequences lay out their
 * children, and which clock they follow. The fixture's journal adds the frame number to each
 * callback, so tests can compare both order and time. Loops and clocks are covered by tables,
 * while sequences are built by hand and played in frames of known length. Frame deltas are often
 * given explicitly so that a step falls exactly on, or well past, a boundary in the timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using namespace Engine::Tw;

class TweenTimelineTest : public testing::Test {
protected:
	TestRuntime rt;
	std::vector<std::string> journal;

	// Notes `what` with the frame it happened in.
	Fn Note(std::string what) {
		// The frame number is read when the callback runs, not when it is made.
		return [this, what] { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); };
	}
	Tween Probe(const std::string& label, float duration) {
		// A plus marks the start of a tween and a minus its completion.
		return Float(0, 1, duration, [](float) {}).OnStart(Note(label + "+")).OnComplete(Note(label + "-"));
	}
};

// --- loops -----------------------------------------------------------------------------------------

struct LoopCase {
	const char* name;
	LoopType type;
	float afterLoops; // seconds played of a 1 s linear tween, 4 loops
	float expected;
};

// After 1.25 s one loop is done and the next is a quarter in: Restart gives 0.25, Yoyo 1 - 0.25 =
// 0.75 and Incremental 1 + 0.25 = 1.25. After 2.5 s Yoyo is in its third pass, which runs forward
// again, so it matches Restart.
const LoopCase LoopCases[] = {
    {"RestartQuarter", LoopType::Restart, 1.25f, 0.25f},
    {"YoyoQuarterIsOnTheWayBack", LoopType::Yoyo, 1.25f, 0.75f},
    {"IncrementalQuarter", LoopType::Incremental, 1.25f, 1.25f},
    {"RestartTwoAndAHalf", LoopType::Restart, 2.5f, 0.5f},
    {"YoyoTwoAndAHalf", LoopType::Yoyo, 2.5f, 0.5f},
    {"IncrementalTwoAndAHalf", LoopType::Incremental, 2.5f, 2.5f},
};

class TweenLoops : public testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, ValueAfterPartOfTheLoops) {
	const LoopCase& c = GetParam();
	TestRuntime rt;
	float value = -1;
	int steps = 0;
	Float(0, 1, 1.0f, [&](float v) { value = v; })
	    .SetEase(Ease::Linear)
	    .SetLoops(4, c.type)
	    .OnStepComplete([&] { ++steps; });
	rt.RunSeconds(c.afterLoops, 0.05f);
	EXPECT_NEAR(value, c.expected, 1e-4f);
	// The cast drops the fraction, leaving the number of finished loops: 1 for 1.25 s and 2 for
	// 2.5 s.
	EXPECT_EQ(steps, static_cast<int>(c.afterLoops));
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops, testing::ValuesIn(LoopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTimelineTest, LongDeltaRunsEveryStepCompleteInOrderThenCompletes) {
	Tween t = Float(0, 1, 0.1f, [](float) {}).SetLoops(3).OnComplete(Note("done"));
	int steps = 0;
	t.OnStepComplete([&] { journal.push_back("step" + std::to_string(++steps)); });
	// A single frame of 0.5 s covers all three loops of 0.1 s. No step may be skipped, and the
	// completion comes after the last one.
	rt.RunFrames(1, 0.5f);
	EXPECT_EQ(journal, (std::vector<std::string>{"step1", "step2", "step3", "done@1"}));
	EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTimelineTest, InfiniteLoopsNeverComplete) {
	Tween t = Float(0, 1, 0.1f, [](float) {}).SetLoops(-1).OnComplete(Note("done"));
	// Time for 50 loops.
	rt.RunSeconds(5.0f);
	EXPECT_TRUE(t.IsPlaying());
	EXPECT_TRUE(journal.empty());
}

// --- start and completion ------------------------------------------------------------------------

// Makes a linear 1 s Float the first time it updates: created before the tween phase of a frame.
class StartsATween : public Component {
public:
	float value = -1;

protected:
	void Update(float) override {
		// Keeps later frames from starting a second tween that would write to the same value.
		if (made) return;
		made = true;
		Float(0, 1, 1.0f, [this](float v) { value = v; }).SetEase(Ease::Linear);
	}

private:
	bool made = false;
};

TEST_F(TweenTimelineTest, TweenMadeInUpdateAdvancesByThatFramesWholeDelta) {
	auto& maker = rt.Create("Maker").AddComponent<StartsATween>();
	rt.RunFrames(1, 0.1f);
	// The tween is made in the first frame's Update and still gets the whole 0.1 s, not a start at
	// 0.
	EXPECT_NEAR(maker.value, 0.1f, 1e-6f);
}

TEST_F(TweenTimelineTest, NothingCompletesInsideTheCallThatMadeIt) {
	int done = 0;
	auto count = [&] { ++done; };
	// Three things with no length: an empty sequence, a call without delay and a float of zero
	// duration. Each must wait for a frame before it completes.
	NewSequence().OnComplete(count);
	DelayedCall(0, count);
	Float(0, 1, 0, [](float) {}).OnComplete(count);
	EXPECT_EQ(done, 0);
	rt.RunFrames(1);
	EXPECT_EQ(done, 3);
}

TEST_F(TweenTimelineTest, TweensMadeDuringTheTweenPassStartNextFrame) {
	DelayedCall(0, [this] {
		Note("outer")();
		DelayedCall(0, Note("inner"));
	});
	// The inner call is made while tweens are being advanced. It waits for frame 2 even though its
	// delay is zero.
	rt.RunFrames(3);
	EXPECT_EQ(journal, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(TweenTimelineTest, StartValuesAreReadWhenTheDelayEnds) {
	float x = 0;
	float seen = -1;
	To([&] { return x; }, [&](float v) { seen = v; }, 10.0f, 1.0f).SetDelay(0.1f).SetEase(Ease::Linear);
	rt.RunFrames(2, 0.05f); // the delay ends exactly here
	x = 5;                  // changed after the delay: not seen
	rt.RunFrames(1, 0.05f);
	// From 0 to 10, 0.05 s in, is 0.5. Had the later 5 been read as the start, it would be 5.25.
	EXPECT_NEAR(seen, 0.5f, 1e-4f);
	float seen2 = -1;
	To([&] { return x; }, [&](float v) { seen2 = v; }, 10.0f, 1.0f).SetDelay(0.1f).SetEase(Ease::Linear);
	rt.RunFrames(1, 0.05f);
	x = 8; // changed during the delay: read
	rt.RunFrames(2, 0.05f);
	// The second frame ends the delay and reads 8, and the third plays 0.05 s of the way to 10: 8
	// + 2 * 0.05 = 8.1.
	EXPECT_NEAR(seen2, 8.1f, 1e-4f);
}

// --- sequences -----------------------------------------------------------------------------------

TEST_F(TweenTimelineTest, SequenceTimelineAgainstFrames) {
	// Built:  A [0, .1]  B joins A [0, .2]  interval to .3  cb at .3  C [.3, .4]  D inserted [.35, .4]
	//         "ins" at .15, then everything pushed .1 later by a prepended interval.
	// Frames are 0.05 s, so timeline second s is reached in frame s / 0.05.
	Sequence s = NewSequence();
	s.Append(Probe("A", 0.1f))
	    .Join(Probe("B", 0.2f))
	    .AppendInterval(0.1f)
	    .AppendCallback(Note("cb"))
	    .Append(Probe("C", 0.1f))
	    .Insert(0.35f, Probe("D", 0.05f))
	    .InsertCallback(0.15f, Note("ins"))
	    .PrependInterval(0.1f)
	    .OnComplete(Note("seq-"));
	// C and D both end at 0.4, and the prepended interval adds 0.1.
	EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
	// Two frames more than the timeline needs, so anything fired after the end would show. With
	// the shift, "ins" moves from 0.15 to 0.25 and lands in frame 5, and D starts at 0.45 in frame
	// 9. Where two things fall on the same time, as cb and C do at 0.4, the one added first comes
	// first.
	rt.RunFrames(12, 0.05f);
	EXPECT_EQ(journal, (std::vector<std::string>{"A+@2", "B+@2", "A-@4", "ins@5", "B-@6", "cb@8", "C+@8",
	                                             "D+@9", "C-@10", "D-@10", "seq-@10"}));
}

TEST_F(TweenTimelineTest, PrependPutsATweenBeforeEverything) {
	Sequence s = NewSequence();
	// P takes 0 to 0.1 and pushes A to 0.1 to 0.2. Both meet in frame 2, where P completes before
	// A starts.
	s.Append(Probe("A", 0.1f)).Prepend(Probe("P", 0.1f));
	rt.RunFrames(5, 0.05f);
	EXPECT_EQ(journal, (std::vector<std::string>{"P+@1", "P-@2", "A+@2", "A-@4"}));
}

TEST_F(TweenTimelineTest, AppendedMovesHandOverAtTheirJoin) {
	// The second tween reads its start when the sequence reaches it, i.e. the first one's end.
	float x = 0;
	// Both tweens read and write the same variable, so the second can only start from 2 if the
	// first has already written its end.
	auto get = [&] { return x; };
	auto set = [&](float v) { x = v; };
	Sequence s = NewSequence();
	s.Append(To(get, set, 2.0f, 0.1f)).Append(To(get, set, 3.0f, 0.1f).SetEase(Ease::Linear));
	rt.RunFrames(1, 0.15f); // past the first tween's end in one step
	// The step leaves 0.05 s for the second tween, half of its way from 2 to 3.
	EXPECT_NEAR(x, 2.5f, 1e-5f);
	rt.RunFrames(1, 0.1f);
	EXPECT_EQ(x, 3.0f);
}

TEST_F(TweenTimelineTest, SequenceLoopsReplayOrReverseTheirChildren) {
	struct Case {
		LoopType type;
		float atThreeHalves, atEnd;
		// Restart plays the child anew in each loop, so it starts twice. Yoyo runs the same child
		// backwards, so it starts once.
		int childStarts;
	};
	for (const Case c : {Case{LoopType::Restart, 0.5f, 1.0f, 2}, Case{LoopType::Yoyo, 0.5f, 0.0f, 1}}) {
		// Each case has its own runtime, so no tween carries over from the case before.
		TestRuntime local;
		float x = 0;
		int starts = 0;
		Sequence s = NewSequence();
		s.Append(
		    To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f).SetEase(Ease::Linear).OnStart([&] {
			    ++starts;
		    }));
		s.SetLoops(2, c.type);
		// 0.15 s is one and a half loops of 0.1 s. Both loop types are at 0.5 there, one going up
		// and the other coming down.
		local.RunFrames(3, 0.05f);
		EXPECT_NEAR(x, c.atThreeHalves, 1e-4f) << static_cast<int>(c.type);
		local.RunFrames(1, 0.05f);
		EXPECT_EQ(x, c.atEnd) << static_cast<int>(c.type);
		EXPECT_EQ(starts, c.childStarts) << static_cast<int>(c.type);
		EXPECT_FALSE(s.IsActive());
	}
}

TEST_F(TweenTimelineTest, SequenceRefusesTweensThatAlreadyPlayed) {
	Tween early = Probe("E", 1.0f);
	// One frame of play is enough for a sequence to refuse the tween.
	rt.RunFrames(1);
	Sequence s = NewSequence();
	// The interval gives the sequence something to play even though the other tween is refused.
	s.AppendInterval(1.0f).Append(early);
	ExpectLog(LogLevel::Warning, "Sequence: the tween to add has already played");
	EXPECT_TRUE(early.IsPlaying()); // left where it was
	rt.RunFrames(1);
	s.Append(Probe("late", 0.1f));
	ExpectLog(LogLevel::Warning, "Sequence: cannot add to a sequence that has already played");
}

// --- clocks --------------------------------------------------------------------------------------

struct ClockCase {
	const char* name;
	float engineScale, globalScale;
	float scaled, unscaled; // linear 1 s tweens after 0.5 s of frames
	bool delayedCall;       // a 0.5 s delayed call
};

// With the engine at half speed, 0.5 s moves the scaled tween by 0.25 and the unscaled one by 0.5.
// The global scale acts on both, so doubling it brings both to 1.0. By default a delayed call
// ignores the engine scale but follows the global one.
const ClockCase ClockCases[] = {
    {"Normal", 1, 1, 0.5f, 0.5f, true},
    {"EnginePausedFreezesScaledOnly", 0, 1, 0.0f, 0.5f, true},
    {"GlobalZeroFreezesEverything", 1, 0, 0.0f, 0.0f, false},
    {"HalfSpeedEngine", 0.5f, 1, 0.25f, 0.5f, true},
    {"DoubleGlobal", 1, 2, 1.0f, 1.0f, true},
};

class TweenClocks : public testing::TestWithParam<ClockCase> {};

TEST_P(TweenClocks, WhichTweensMove) {
	const ClockCase& c = GetParam();
	TestRuntime rt;
	Time::SetTimeScale(c.engineScale);
	SetGlobalTimeScale(c.globalScale);
	float scaled = 0, unscaled = 0;
	bool fired = false;
	Float(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
	// SetUpdate(true) takes this tween off the engine's time scale; the global scale still
	// applies.
	Float(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
	DelayedCall(0.5f, [&] { fired = true; });
	rt.RunSeconds(0.5f);
	EXPECT_NEAR(scaled, c.scaled, 1e-4f);
	EXPECT_NEAR(unscaled, c.unscaled, 1e-4f);
	EXPECT_EQ(fired, c.delayedCall);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClocks, testing::ValuesIn(ClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTimelineTest, ScaledDelayedCallWaitsForTheEngineClock) {
	bool fired = false;
	Time::SetTimeScale(0);
	DelayedCall(
	    0.1f, [&] { fired = true; }, false);
	// Ten times the delay, but with the engine stopped none of it counts. Passing false put the
	// call on the scaled clock.
	rt.RunSeconds(1.0f);
	EXPECT_FALSE(fired);
	Time::SetTimeScale(1);
	rt.RunSeconds(0.1f);
	EXPECT_TRUE(fired);
}

} // namespace
