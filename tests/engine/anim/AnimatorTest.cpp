#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// Counts the animation events it hears by name.
class EventProbe : public Component {
public:
	std::vector<std::string> heard;
	void Footstep() { heard.push_back("Footstep"); }
	void Release() { heard.push_back("Release"); }
	int Count(const std::string& name) const {
		return static_cast<int>(std::count(heard.begin(), heard.end(), name));
	}
	ENGINE_MESSAGES(Component, ENGINE_MSG("Footstep", &EventProbe::Footstep),
	                ENGINE_MSG("Release", &EventProbe::Release))
};

struct Character {
	SceneObject* object;
	Animator* animator;
	EventProbe* probe;
};

Character MakeCharacter(TestRuntime& rt) {
	SceneObject& o = rt.Create("Guest");
	auto& animator = o.AddComponent<Animator>();
	animator.AddState("Walk", 0.5f, true);
	animator.AddEvent("Walk", 0.1f, "Footstep");
	animator.AddEvent("Walk", 0.35f, "Footstep");
	animator.AddState("Throw", 0.3f);
	animator.AddEvent("Throw", 0.2f, "Release");
	animator.AddTransition("Throw", "Throw");
	return {&o, &animator, &o.AddComponent<EventProbe>()};
}

TEST(AnimatorTest, TriggerIsConsumedOnceByTheNextUpdate) {
	TestRuntime rt;
	Character c = MakeCharacter(rt);
	c.animator->Play("Walk");
	c.animator->SetTrigger("Throw");
	c.animator->SetTrigger("Throw"); // twice before an update is still one throw
	EXPECT_TRUE(c.animator->GetBool("Throw"));
	rt.RunFrames(1);
	EXPECT_FALSE(c.animator->GetBool("Throw"));
	EXPECT_TRUE(c.animator->WasTriggered("Throw"));
	EXPECT_EQ(c.animator->CurrentState(), "Throw");
	rt.RunFrames(1);
	EXPECT_FALSE(c.animator->WasTriggered("Throw"));
	rt.RunSeconds(1.0f);
	EXPECT_EQ(c.probe->Count("Release"), 1);
	EXPECT_FLOAT_EQ(c.animator->StateTime(), 0.3f); // held at its end

	c.animator->SetTrigger("Throw");
	c.animator->ResetTrigger("Throw");
	rt.RunFrames(1);
	EXPECT_FALSE(c.animator->WasTriggered("Throw"));
}

TEST(AnimatorTest, HiddenAnimatorKeepsParametersAndPendingTrigger) {
	TestRuntime rt;
	Character c = MakeCharacter(rt);
	c.animator->SetFloat("Speed", 2.5f);
	c.animator->SetBool("Carry", true);
	c.object->SetActive(false);
	c.animator->SetTrigger("Throw");
	rt.RunFrames(3);
	EXPECT_TRUE(c.animator->GetBool("Throw"));
	c.object->SetActive(true);
	rt.RunFrames(1);
	EXPECT_TRUE(c.animator->WasTriggered("Throw"));
	EXPECT_FLOAT_EQ(c.animator->GetFloat("Speed"), 2.5f);
	EXPECT_TRUE(c.animator->GetBool("Carry"));
}

TEST(AnimatorTest, UnknownParametersAreCreatedAndKindsConvert) {
	TestRuntime rt;
	Character c = MakeCharacter(rt);
	EXPECT_FALSE(c.animator->HasParameter("Dance"));
	EXPECT_EQ(c.animator->GetInteger("Dance"), 0);
	EXPECT_TRUE(c.animator->HasParameter("Dance"));
	c.animator->SetBool("Dance", true);
	EXPECT_EQ(c.animator->GetInteger("Dance"), 1);
	c.animator->SetInteger("Level", 3);
	EXPECT_FLOAT_EQ(c.animator->GetFloat("Level"), 3.0f);
}

// Two footsteps per 0.5 s lap of "Walk", on scaled time × speed.
struct WalkCase {
	const char* name;
	float speed;
	float timeScale;
	float seconds;
	int footsteps;
};

const WalkCase WalkCases[] = {
    {"TwoPerLap", 1.0f, 1.0f, 1.0f, 4},
    {"SpeedDoublesThem", 2.0f, 1.0f, 1.0f, 8},
    {"SlowGameHalvesThem", 1.0f, 0.5f, 1.0f, 2},
    {"ZeroSpeedHolds", 0.0f, 1.0f, 1.0f, 0},
    {"PartLapStopsBetweenEvents", 1.0f, 1.0f, 0.3f, 1},
};

void PrintTo(const WalkCase& c, std::ostream* os) {
	*os << c.name;
}

class AnimatorEventTest : public testing::TestWithParam<WalkCase> {};

TEST_P(AnimatorEventTest, EventsArriveByNameAsTheStateClockPasses) {
	const WalkCase& w = GetParam();
	TestRuntime rt;
	Character c = MakeCharacter(rt);
	c.animator->speed = w.speed;
	c.animator->Play("Walk");
	Time::SetTimeScale(w.timeScale);
	rt.RunSeconds(w.seconds);
	EXPECT_EQ(c.probe->Count("Footstep"), w.footsteps);
	EXPECT_EQ(c.probe->Count("Release"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorEventTest, testing::ValuesIn(WalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At its first footstep, makes a walking animator and destroys another.
class FootstepHandler : public Component {
public:
	Animator* made = nullptr;
	Handle<SceneObject> doomed;
	void Footstep() {
		if (made) return;
		made = &Runtime::Current().CreateObject("Made").AddComponent<Animator>();
		made->AddState("Walk", 0.5f, true);
		made->Play("Walk");
		if (SceneObject* o = doomed.Get()) Destroy(*o);
	}
	ENGINE_MESSAGES(Component, ENGINE_MSG("Footstep", &FootstepHandler::Footstep))
};

// The animators listed when the pass starts are advanced once: one an event makes waits for the
// next frame, one an event destroys is not advanced, and the others go on.
TEST(AnimatorTest, AnEventsNewAnimatorWaitsAFrameAndOneItDestroysIsSkipped) {
	TestRuntime rt;
	auto walker = [&](const char* name) {
		auto& animator = rt.Create(name).AddComponent<Animator>();
		animator.AddState("Walk", 0.5f, true);
		animator.Play("Walk");
		return &animator;
	};
	Animator* first = walker("First");
	first->AddEvent("Walk", 0.01f, "Footstep");
	auto& handler = first->GetObject().AddComponent<FootstepHandler>();
	Animator* doomed = walker("Doomed");
	Handle<Animator> doomedHandle(*doomed);
	handler.doomed = doomed->GetObject().GetHandle();
	Animator* last = walker("Last");
	rt.RunFrames(1); // the first footstep falls in this frame
	ASSERT_NE(handler.made, nullptr);
	EXPECT_FLOAT_EQ(handler.made->StateTime(), 0.0f);
	EXPECT_FALSE(doomedHandle.IsAlive());
	EXPECT_FLOAT_EQ(last->StateTime(), first->StateTime());
	rt.RunFrames(1);
	EXPECT_FLOAT_EQ(handler.made->StateTime(), 0.02f);
}

// The current state's length and loop are kept between updates; every way they change shows at the
// next update: entering another state, or the current one given a new shape.
TEST(AnimatorTest, TheStateShapeFollowsEveryChangeAtTheNextUpdate) {
	TestRuntime rt;
	Character c = MakeCharacter(rt); // Walk 0.5 s looping, Throw 0.3 s held
	struct Step {
		const char* name;
		void (*change)(Animator&);
		float seconds;   // run after the change
		float stateTime; // then
	};
	const Step steps[] = {
	    {"WalkLoops", [](Animator& a) { a.Play("Walk"); }, 0.6f, 0.1f},
	    {"WalkMadeShortAndHeld", [](Animator& a) { a.AddState("Walk", 0.2f); }, 0.3f, 0.2f},
	    {"ThrowHeldAtItsEnd", [](Animator& a) { a.Play("Throw"); }, 0.5f, 0.3f},
	    {"AStateWithNoShapeRunsOn", [](Animator& a) { a.Play("Idle"); }, 0.7f, 0.7f},
	    {"WalkAgainShort", [](Animator& a) { a.Play("Walk"); }, 0.4f, 0.2f},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.name);
		step.change(*c.animator);
		rt.RunSeconds(step.seconds);
		EXPECT_NEAR(c.animator->StateTime(), step.stateTime, 1e-4f);
	}
}

} // namespace
