/*
 * Advances a simulated runtime and checks when timed work fires: methods invoked by name,
 * coroutine routines and async delays, under several time scales and after their owner is hidden
 * or destroyed. A test builds a scene through TestRuntime, keeps a raw pointer to the component
 * added in the build callback, starts work on it, then moves time on with RunFrames or RunSeconds
 * and reads the counters or the log. A Waiter needs its log pointer set before a routine starts,
 * since the body runs at once up to its first await.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// Counts what fires over one simulated second at a given time scale.
class Counter : public Component {
public:
	int invokes = 0, fixedSteps = 0, scaledWaits = 0, realtimeWaits = 0;
	void Tick() { ++invokes; }
	// Ties the string passed to Invoke or InvokeRepeating to the member function. A name without
	// an entry, such as "Nope" in UnknownMethodWarns, ends in a warning instead of a call.
	ENGINE_MESSAGES(Component, ENGINE_MSG("Tick", &Counter::Tick))

	Routine WaitScaled() {
		co_await WaitForSeconds(0.5f);
		++scaledWaits;
	}
	Routine WaitRealtime() {
		co_await WaitForSecondsRealtime(0.5f);
		++realtimeWaits;
	}

protected:
	void FixedUpdate(float) override { ++fixedSteps; }
};

// A coroutine must not be a capturing lambda called as a temporary: its frame would outlive the
// closure it reads. A free function with the counter passed in is safe.
Async<> CountAfterDelay(int milliseconds, int* counter) {
	co_await Delay(milliseconds);
	// Written after the delay, so the int must still exist when the task resumes; the caller keeps
	// it on the test's stack.
	++*counter;
}

struct ScaleCase {
	const char* name;
	float timeScale;
	int invokes, scaledWaits, realtimeWaits, asyncDone;
	bool anyFixedSteps;
};

class TimeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleTest, WhatFiresWithinALittleOverOneSecond) {
	const ScaleCase& c = GetParam();
	TestRuntime rt;
	Counter* counter = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { counter = &ctx.CreateObject("C").AddComponent<Counter>(); });
	rt.RunFrames(1);
	rt.Get().SetTimeScale(c.timeScale);
	counter->Invoke("Tick", 0.5f);
	counter->StartRoutine(counter->WaitScaled());
	counter->StartRoutine(counter->WaitRealtime());
	int asyncDone = 0;
	Async<> delay = CountAfterDelay(500, &asyncDone);
	// The frame run before the scale was set may already have made a fixed step at normal speed,
	// which would spoil the "Paused" case that expects none.
	counter->fixedSteps = 0;
	rt.RunSeconds(1.1f); // a margin over 1 s: scaled time sums float frames
	EXPECT_EQ(counter->invokes, c.invokes);
	EXPECT_EQ(counter->scaledWaits, c.scaledWaits);
	EXPECT_EQ(counter->realtimeWaits, c.realtimeWaits);
	EXPECT_EQ(asyncDone, c.asyncDone);
	EXPECT_EQ(counter->fixedSteps > 0, c.anyFixedSteps);
}

// The 1.1 s run gives 0.55 s of scaled time at scale 0.5, enough for the 0.5 s waits, but 0.275 s
// at 0.25 and none at 0. The realtime wait and the 500 ms Delay ignore the scale, so they finish
// in all four cases.
INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{"Normal", 1.0f, 1, 1, 1, 1, true},
                                           ScaleCase{"Paused", 0.0f, 0, 0, 1, 1, false},
                                           ScaleCase{"Half", 0.5f, 1, 1, 1, 1, true},
                                           ScaleCase{"Quarter", 0.25f, 0, 0, 1, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InvokeTest, RepeatingFiresAtFirstThenEveryPeriod) {
	TestRuntime rt;
	Counter* counter = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { counter = &ctx.CreateObject("C").AddComponent<Counter>(); });
	counter->InvokeRepeating("Tick", 1.0f, 2.0f);
	rt.RunSeconds(10.0f);
	EXPECT_EQ(counter->invokes, 5); // 1, 3, 5, 7, 9
	// Without the cancel, the next 4 s would bring calls at 11 and 13 s, so a count still at 5
	// proves it worked.
	counter->CancelInvoke("Tick");
	rt.RunSeconds(4.0f);
	EXPECT_EQ(counter->invokes, 5);
}

TEST(InvokeTest, ZeroDelayRunsNextFrameAndDestroyedOwnerIsNeverCalled) {
	TestRuntime rt;
	Counter* counter = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { counter = &ctx.CreateObject("C").AddComponent<Counter>(); });
	counter->Invoke("Tick", 0.0f);
	EXPECT_EQ(counter->invokes, 0);
	rt.RunFrames(1);
	EXPECT_EQ(counter->invokes, 1);
	counter->Invoke("Tick", 0.1f);
	Destroy(counter->GetObject());
	rt.RunFrames(20); // would crash or count if the dead owner were called
	SUCCEED();
}

TEST(InvokeTest, UnknownMethodWarns) {
	TestRuntime rt;
	Counter* counter = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { counter = &ctx.CreateObject("C").AddComponent<Counter>(); });
	counter->Invoke("Nope", 0.0f);
	rt.RunFrames(2);
	ExpectLog(LogLevel::Warning, "Counter has no method Nope");
}

// Lives in a coroutine's frame, so its destructor reports the frame's end, whether the body
// finished or was dropped while suspended.
struct Probe {
	bool* freed;
	~Probe() { *freed = true; }
};

class Waiter : public Component {
public:
	std::vector<std::string>* log = nullptr;
	bool freed = false;
	// The name is taken by value so that the frame owns a copy; a reference to the caller's
	// temporary would dangle after the await.
	Routine Run(std::string name, float seconds) {
		Probe probe{&freed};
		log->push_back(name + " start");
		co_await WaitForSeconds(seconds);
		log->push_back(name + " end");
	}
	Routine Outer() {
		log->push_back("outer start");
		co_await Run("inner", 0.1f);
		log->push_back("outer end");
	}
};

TEST(RoutineTest, RunsToFirstAwaitAtOnceResumesInStartOrderAndNests) {
	TestRuntime rt;
	std::vector<std::string> log;
	Waiter* w = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { w = &ctx.CreateObject("W").AddComponent<Waiter>(); });
	w->log = &log;
	w->StartRoutine(w->Run("a", 0.0f));
	w->StartRoutine(w->Run("b", 0.0f));
	w->StartRoutine(w->Outer());
	EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "outer start", "inner start"}));
	rt.RunFrames(1); // WaitForSeconds(0) still yields one frame
	EXPECT_EQ(log.size(), 6u);
	EXPECT_EQ(log[4], "a end");
	EXPECT_EQ(log[5], "b end");
	// Long enough for the inner 0.1 s wait; Outer resumes only after the routine it awaits has
	// ended.
	rt.RunSeconds(0.2f);
	EXPECT_EQ(log.back(), "outer end");
}

TEST(RoutineTest, HidingOrDestroyingTheOwnerEndsTheRoutineAndFreesItsFrame) {
	for (bool destroy : {false, true}) {
		TestRuntime rt;
		std::vector<std::string> log;
		Waiter* w = nullptr;
		rt.Build([&](SceneBuildContext& ctx) { w = &ctx.CreateObject("W").AddComponent<Waiter>(); });
		w->log = &log;
		bool* freed = &w->freed;
		w->StartRoutine(w->Run("r", 1.0f));
		if (destroy)
			Destroy(w->GetObject());
		else
			w->GetObject().SetActive(false);
		rt.RunFrames(2);
		// The flag is a member of the component, so it is read only when the owner was hidden and
		// still exists.
		if (!destroy) {
			EXPECT_TRUE(*freed);
			// Showing the object again must not revive the routine: the 2 s that follow exceed its
			// 1 s wait, yet "r end" must not appear.
			w->GetObject().SetActive(true);
		}
		rt.RunSeconds(2.0f);
		EXPECT_EQ(log, (std::vector<std::string>{"r start"})) << (destroy ? "destroy" : "hide");
	}
}

TEST(RoutineTest, StartingOnInactiveObjectIsRefused) {
	TestRuntime rt;
	std::vector<std::string> log;
	Waiter* w = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { w = &ctx.CreateObject("W").AddComponent<Waiter>(); });
	w->log = &log;
	w->GetObject().SetActive(false);
	EXPECT_FALSE(w->StartRoutine(w->Run("r", 0.1f)).IsRunning());
	ExpectLog(LogLevel::Warning, "Coroutine couldn't be started because the game object 'W' is inactive!");
}

TEST(AsyncTest, OverlappingDelaysInterleaveByDueTimeAndExceptionsAreCaptured) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	std::vector<std::string> log;
	// This lambda captures and is read again after the await, which works because `pass` is a
	// named local that outlives both tasks.
	auto pass = [&](std::string name, int ms) -> Async<> {
		log.push_back(name + " wait");
		co_await Delay(ms);
		log.push_back(name + " done");
	};
	auto a = pass("a", 500);
	auto b = pass("b", 200);
	rt.RunSeconds(1.0f);
	EXPECT_EQ(log, (std::vector<std::string>{"a wait", "b wait", "b done", "a done"}));

	// Calling a temporary lambda is fine here because it captures nothing the resumed body could
	// read.
	auto failing = []() -> Async<int> {
		co_await Delay(10);
		throw std::runtime_error("boom");
	}();
	rt.RunFrames(3);
	EXPECT_TRUE(failing.IsDone());
	EXPECT_TRUE(failing.IsFaulted());
	EXPECT_EQ(failing.Exception(), "boom");
}

} // namespace
