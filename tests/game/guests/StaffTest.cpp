/*
 * Runs hired workers in small scenes and checks what a hire starts, how it ends and what is saved.
 * Staff takes its shift length from the hire zone's timer, turns its graph on, hides the zone and
 * counts down in whole seconds; at the end it stops the graph, walks to its idle point and only
 * then shows the zone again. The tests advance the runtime by frames or seconds between calls,
 * since starting, counting and walking all need time to pass. The janitor, cameraman, guardian and
 * converter tests cover separate helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/graph/GraphBuilder.h"
#include "engine/graph/GraphOwner.h"
#include "engine/graph/TypeConverters.h"
#include "engine/nav/NavAgent.h"
#include "game/framework/LayoutSystem/Layout3D.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/Staff/Chef.h"
#include "game/guests/Staff/CustomConverters.h"
#include "game/guests/Staff/Guardian.h"
#include "game/guests/Staff/Janitor.h"
#include "game/guests/Staff/Staff.h"
#include "game/progression/Ads/RVArea.h"
#include "game/progression/Ads/RVTimer.h"
#include "game/progression/Ads/RVTimerManager.h"
#include "game/progression/Ads/RVTimerSO.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/game/guests/GraphTaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace GraphTaskTest;

// The single state does nothing; the tests only ask whether the graph's owner is enabled.
Graph::GraphAsset Idle() {
	Graph::GraphBuilder b("work");
	b.Start(b.State("Work"));
	return b.Build();
}

// A worker on a floor, hired through a zone with a shift timer; `saved` is its save record. Without
// an agent it walks as the chef does, by its own tween between its idle point and a work spot.
struct StaffScene {
	TestRuntime rt;
	RVTimerSO timer;
	Graph::GraphAsset graph = Idle();
	Staff* staff = nullptr;
	RVArea* area = nullptr;
	RVTimerManager* timers = nullptr;
	Transform* idle = nullptr;
	int returned = 0;

	// A null `saved` means OnLoad is not called at all, which differs from loading an empty
	// record. `shift` is the full hire in seconds.
	explicit StaffScene(float shift, const std::string* saved = nullptr, bool withTimer = true,
	                    Vec3 start = {4, 0, 0}, bool withAgent = true) {
		timer.time = shift;
		rt.Build([&](SceneBuildContext& ctx) {
			Floor(ctx, 30, false);
			timers = &ctx.CreateObject("RVTimerManager").AddComponent<RVTimerManager>();
			timers->timerParent = HandleOf(ctx.CreateObject("Timers").GetTransform());
			timers->rvTimerTemplate = Prefab{"Timer", [](SceneObject& o) { o.AddComponent<RVTimer>(); }};
			area = &ctx.CreateObject("HireZone").AddComponent<RVArea>();
			area->eventName = "OnWorkerOfferRewarded";
			// Left unset for the test of a zone that has no timer.
			if (withTimer) area->rvTimerSO = &timer;
			idle = &ctx.CreateObject("IdlePoint", {0, 0, 0}).GetTransform();
			idle->SetRotation(Quat::LookRotation({0, 0, -1}));
			SceneObject& worker = ctx.CreateObject("Worker", start);
			auto& owner = worker.AddComponent<Graph::GraphOwner>();
			owner.graph = &graph;
			staff = &worker.AddComponent<Staff>();
			staff->fsmOwner = HandleOf(owner);
			if (withAgent) {
				auto& agent = worker.AddComponent<Nav::NavAgent>();
				agent.speed = 4;
				staff->navMeshAgent = HandleOf(agent);
			} else {
				WalkLikeTheChef(ctx, worker);
			}
			staff->animator = HandleOf(worker.AddComponent<Animator>());
			staff->idlePoint = HandleOf(*idle);
			staff->rvArea = HandleOf(*area);
			staff->onReturnToStart.AddPersistentFn(worker.GetHandle(), [this] { ++returned; });
			// Loading comes after the wiring and before the first frame, where a saved hire is
			// taken up again.
			if (saved) staff->OnLoad(*saved);
		});
	}
	// Needs `staff` and `idle` set already. The chef is started and stopped through Staff's two
	// events, and Staff has no agent to ask whether the walk is over.
	void WalkLikeTheChef(SceneBuildContext& ctx, SceneObject& worker) {
		auto& chef = worker.AddComponent<Chef>();
		chef.idlePosition = HandleOf(*idle);
		chef.workPosition = HandleOf(ctx.CreateObject("WorkSpot", {6, 0, 0}).GetTransform());
		staff->onActivate.AddPersistentCall(HandleOf(chef), &Chef::Activate);
		staff->onDeactivate.AddPersistentCall(HandleOf(chef), &Chef::Deactivate);
	}
	bool GraphOn() const { return staff->fsmOwner.Get()->Enabled(); }
	bool AreaShown() const { return area->GetObject().ActiveSelf(); }
};

// A 60 s hire ends 60 s in: the graph stops then, the worker walks back, and the zone shows again
// only once it has arrived.
TEST(StaffTest, AShiftCountsDownThenTheWorkerWalksBackBeforeTheZoneReturns) {
	StaffScene s(60);
	s.rt.RunFrames(2);
	EXPECT_FALSE(s.GraphOn());
	s.staff->Activate();
	EXPECT_TRUE(s.GraphOn());
	EXPECT_FALSE(s.AreaShown());
	EXPECT_TRUE(s.staff->animator.Get()->GetBool("Active"));
	// Whole seconds only: 59 have passed after 59.5 s, which leaves 60 - 59 = 1.
	s.rt.RunSeconds(59.5f);
	EXPECT_TRUE(s.staff->active);
	EXPECT_FLOAT_EQ(s.staff->remainingTime, 1.0f);
	EXPECT_EQ(s.staff->OnSave(), "1");
	s.rt.RunSeconds(0.6f);
	EXPECT_FALSE(s.staff->active);
	EXPECT_FALSE(s.GraphOn());
	EXPECT_TRUE(s.staff->IsWalkingBack());
	EXPECT_FALSE(s.AreaShown());
	// The way back is 4 m at speed 4, a little over one second, so 5 s is ample.
	s.rt.RunSeconds(5.0f);
	EXPECT_EQ(s.returned, 1);
	EXPECT_TRUE(s.AreaShown());
	EXPECT_LT(FlatDistance(s.staff->GetTransform().Position(), {0, 0, 0}), 0.3f);
	EXPECT_FALSE(s.staff->animator.Get()->GetBool("Walk"));
	EXPECT_FALSE(s.staff->animator.Get()->GetBool("Active"));
}

// The chef has no agent: its 3 s walk back from the counter is waited for all the same, so the
// zone returns once it is there, not as the shift ends.
TEST(StaffTest, AWorkerWalkingByItsOwnTweenIsBackBeforeTheZoneReturns) {
	StaffScene s(5, nullptr, true, {0, 0, 0}, false);
	s.rt.RunFrames(1);
	s.staff->Activate();
	s.rt.RunSeconds(5.2f); // at the work spot since 3 s, the shift over at 5 s
	EXPECT_FALSE(s.staff->active);
	// Now 7.7 s in: the walk back began at 5 s and has about 0.3 s to go.
	s.rt.RunSeconds(2.5f);
	EXPECT_GT(FlatDistance(s.staff->GetTransform().Position(), {0, 0, 0}), 0.5f);
	EXPECT_FALSE(s.AreaShown());
	EXPECT_EQ(s.returned, 0);
	s.rt.RunSeconds(1.5f);
	EXPECT_LT(FlatDistance(s.staff->GetTransform().Position(), {0, 0, 0}), 0.01f);
	EXPECT_TRUE(s.AreaShown());
	EXPECT_EQ(s.returned, 1);
}

TEST(StaffTest, AFractionalShiftEndsOnTheNextWholeSecondAndSavesBelowZero) {
	StaffScene s(12.5f);
	s.rt.RunFrames(1);
	s.staff->Activate();
	s.rt.RunSeconds(12.9f);
	EXPECT_TRUE(s.staff->active);
	// The 13th second takes the time from 0.5 to -0.5 and ends the shift; the record keeps the
	// negative value, which a later load treats as no hire.
	s.rt.RunSeconds(0.2f);
	EXPECT_FALSE(s.staff->active);
	EXPECT_EQ(s.staff->OnSave(), "-0.5");
}

// A second hire while one runs starts over with the full shift: one countdown, never two.
TEST(StaffTest, HiringAgainDuringAShiftOrTheWalkBackRestartsRatherThanDrainingTwice) {
	StaffScene s(10);
	s.rt.RunFrames(1);
	s.staff->Activate();
	s.rt.RunSeconds(4.1f);
	s.staff->Activate();
	s.rt.RunSeconds(5.0f);
	// The second hire set the time back to 10, and 5 s take it to 5. With two countdowns running
	// it would be 0 by now.
	EXPECT_FLOAT_EQ(s.staff->remainingTime, 5.0f);
	s.rt.RunSeconds(5.2f);
	EXPECT_TRUE(s.staff->IsWalkingBack());
	s.staff->Activate(); // hired again on the way back
	EXPECT_FALSE(s.staff->IsWalkingBack());
	// If the old walk were still pending, it would have ended in this time and raised
	// onReturnToStart.
	s.rt.RunSeconds(9.5f);
	EXPECT_EQ(s.returned, 0);
	EXPECT_TRUE(s.staff->active);
}

// Quitting with 17 s left saves "17"; the next start hires the worker at its first frame with 17 s
// and shows the countdown with 17 s.
TEST(StaffTest, ASavedShiftResumesWithItsRemainingTimeAndCountdown) {
	const std::string saved = "17";
	StaffScene s(180, &saved);
	s.rt.RunFrames(1);
	EXPECT_TRUE(s.staff->active);
	EXPECT_TRUE(s.GraphOn());
	EXPECT_FALSE(s.AreaShown());
	// One countdown only, and it starts from the saved 17 s rather than the timer's 180.
	ASSERT_EQ(s.timers->rvTimers.size(), 1u);
	EXPECT_FLOAT_EQ(s.timers->rvTimers[0].Get()->time, 17.0f);
	s.rt.RunSeconds(17.2f);
	EXPECT_FALSE(s.staff->active);
}

TEST(StaffTest, ARecordThatIsNotAPositiveNumberLoadsAsNoHire) {
	// "12x" is refused whole, not read as 12, and "-0.5" is what a fractional shift can leave
	// behind. Each of these records is saved again as "0".
	for (const std::string saved : {"0", "-0.5", "abc", "", "12x"}) {
		SCOPED_TRACE("record '" + saved + "'");
		StaffScene s(180, &saved);
		s.rt.RunFrames(1);
		EXPECT_FALSE(s.staff->active);
		EXPECT_FALSE(s.GraphOn());
		EXPECT_TRUE(s.timers->rvTimers.empty());
		EXPECT_EQ(s.staff->OnSave(), "0");
	}
}

// The save pass reuses the last text until the time moves: every way the time moves shows in the
// record written on the next frame, into a string that still holds the previous record.
TEST(StaffTest, TheFrameRecordFollowsEveryChangeOfTheRemainingTime) {
	StaffScene s(12.5f);
	s.rt.RunFrames(1);
	std::string record;
	s.staff->WriteRecord(record);
	EXPECT_EQ(record, "0");
	// The cases share one scene and run in order, each starting from the time the last one left:
	// 0, 12.5, 11.5, 3.25, 7, 0, -0. The final pair compares equal as floats, so a reuse check by
	// == would keep the stale "0".
	const struct {
		const char* change;
		std::function<void(StaffScene&)> apply;
		const char* expected;
	} cases[] = {
	    {"a hire for the full shift", [](StaffScene& t) { t.staff->Activate(); }, "12.5"},
	    {"a second of the shift", [](StaffScene& t) { t.rt.RunSeconds(1.0f); }, "11.5"},
	    {"a resumed hire", [](StaffScene& t) { t.staff->Activate(3.25f); }, "3.25"},
	    {"a load", [](StaffScene& t) { t.staff->OnLoad("7"); }, "7"},
	    {"a write to the field", [](StaffScene& t) { t.staff->remainingTime = 0.0f; }, "0"},
	    {"zero's negative twin", [](StaffScene& t) { t.staff->remainingTime = -0.0f; }, "-0"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.change);
		c.apply(s);
		// One frame is too short to take a second off a running shift.
		s.rt.RunFrames(1);
		s.staff->WriteRecord(record);
		EXPECT_EQ(record, c.expected);
		EXPECT_EQ(s.staff->OnSave(), c.expected);
	}
}

TEST(StaffTest, AZoneWithoutATimerIsLoggedAndHiresForGood) {
	StaffScene s(60, nullptr, false);
	s.rt.RunFrames(1);
	// Announced after the first frame and before the hire, so the error is expected from the hire
	// on, not from start-up.
	ExpectLog(LogLevel::Error, Staff::NoTimerLine);
	s.staff->Activate();
	// Well past the 60 s of the scene's timer, which the zone does not point to here.
	s.rt.RunSeconds(100);
	EXPECT_TRUE(s.staff->active);
	EXPECT_TRUE(s.timers->rvTimers.empty());
}

TEST(StaffTest, AWorkerAtItsIdlePointWhenTheShiftEndsIsIdleAQuarterSecondLater) {
	StaffScene s(1, nullptr, true, {0.1f, 0, 0});
	s.rt.RunFrames(1);
	s.staff->Activate();
	s.rt.RunSeconds(1.02f);
	EXPECT_FALSE(s.staff->active);
	EXPECT_EQ(s.returned, 0);
	// 1.32 s in total, past the shift's end at 1 s plus a quarter second.
	s.rt.RunSeconds(0.3f);
	EXPECT_EQ(s.returned, 1);
}

// The janitor's hooks over two baths and a carried stack.
struct JanitorScene {
	TestRuntime rt;
	ResourceSO towel, soap;
	Janitor* janitor = nullptr;
	Stackpack* stack = nullptr;
	Bath *bathA = nullptr, *bathB = nullptr;
	JanitorScene() {
		towel.name = "towel";
		soap.name = "soap";
		// The copy points back to `towel`, so a carried piece can be told by its kind.
		towel.model3D = Prefab{"Towel", [this](SceneObject& o) { o.AddComponent<Resource>().data = &towel; }};
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& w = ctx.CreateObject("Janitor");
			stack = &w.AddComponent<Stackpack>();
			stack->capacity = 3;
			stack->layout = HandleOf(ctx.CreateObject("Pile", &w.GetTransform())
			                             .AddComponent<TamrokGame::LayoutSystem::Layout3D>());
			janitor = &w.AddComponent<Janitor>();
			janitor->stackpack = HandleOf(*stack);
			janitor->resourceSO = &towel;
			janitor->towelDepot = HandleOf(ctx.CreateObject("Depot", {3, 0, 0}).GetTransform());
			bathA = &ctx.CreateObject("BathA").AddComponent<Bath>();
			bathB = &ctx.CreateObject("BathB").AddComponent<Bath>();
			janitor->baths = {HandleOf(*bathA), HandleOf(*bathB)};
		});
	}
};

TEST(JanitorTest, TowelHooksCountKindsAndWantACarriedTowel) {
	JanitorScene s;
	s.rt.RunFrames(1);
	EXPECT_EQ(s.janitor->GetNeededTowelCount(), 2);
	EXPECT_EQ(s.janitor->GetBathNeedsTowel(), nullptr); // carrying nothing
	for (int i = 0; i < 4; ++i)
		s.janitor->GetTowel(); // the fourth is refused by the full stack
	s.rt.RunSeconds(1);
	EXPECT_EQ(s.stack->GetTotalAmount(), 3);
	// Kinds, not pieces: the three carried towels are one kind, so this is 1 while the stack holds
	// 3.
	EXPECT_EQ(s.janitor->TowelCount(), 1);
	EXPECT_EQ(s.janitor->GetBathNeedsTowel(), s.bathA);
	s.janitor->SetTowel(*s.bathA);
	EXPECT_TRUE(s.bathA->hasTowel);
	// With A supplied, the search goes on to the next bath in the list; the stack must still hold
	// a towel for this, as the null result above shows.
	EXPECT_EQ(s.janitor->GetBathNeedsTowel(), s.bathB);
	EXPECT_EQ(s.janitor->GetNeededTowelCount(), 1);
	s.janitor->ClearStackpack();
	EXPECT_EQ(s.stack->GetTotalAmount(), 0);
	s.janitor->SetTowel(*s.bathB); // nothing carried: the bath stays without
	EXPECT_FALSE(s.bathB->hasTowel);
}

TEST(JanitorTest, TheFirstDirtyObjectInListOrder) {
	JanitorScene s;
	// In the janitor's own scene: a new scene would take the janitor with the old one.
	CleanableObject* a = &s.rt.Create("A").AddComponent<CleanableObject>();
	CleanableObject* b = &s.rt.Create("B").AddComponent<CleanableObject>();
	s.janitor->cleanableObjects = {HandleOf(*a), HandleOf(*b)};
	EXPECT_EQ(s.janitor->GetDirtyObject(), nullptr);
	// B is dirtied first and A second, so the change of answer shows that list order decides, not
	// the order of getting dirty.
	b->isCleaned = false;
	EXPECT_EQ(s.janitor->GetDirtyObject(), b);
	a->isCleaned = false;
	EXPECT_EQ(s.janitor->GetDirtyObject(), a);
}

// Hired, the cameraman walks to its work point, turns to its facing and films; the end of the hire
// only stops the filming.
TEST(CameramanTest, WalksToWorkFilmsAndStaysWhenLetGo) {
	TestRuntime rt;
	Cameraman* cameraman = nullptr;
	Transform* point = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		Floor(ctx, 30, false);
		point = &ctx.CreateObject("WorkPoint", {5, 0, 3}).GetTransform();
		point->SetRotation(Quat::LookRotation({1, 0, 0}));
		SceneObject& o = ctx.CreateObject("Cameraman", {-5, 0, -3});
		auto& agent = o.AddComponent<Nav::NavAgent>();
		agent.speed = 4;
		cameraman = &o.AddComponent<Cameraman>();
		cameraman->navMeshAgent = HandleOf(agent);
		cameraman->animator = HandleOf(o.AddComponent<Animator>());
		cameraman->workPoint = HandleOf(*point);
	});
	rt.RunFrames(2);
	cameraman->Activate();
	rt.RunFrames(2);
	EXPECT_TRUE(cameraman->animator.Get()->GetBool("Walk"));
	// The way is sqrt(10^2 + 6^2), about 11.7 m, or 3 s at speed 4; the rest of the 6 s is for the
	// turn.
	rt.RunSeconds(6);
	EXPECT_LT(FlatDistance(cameraman->GetTransform().Position(), point->Position()), 0.3f);
	EXPECT_FALSE(cameraman->animator.Get()->GetBool("Walk"));
	EXPECT_TRUE(cameraman->animator.Get()->GetBool("Work"));
	// Above 0.95 means within about 18 degrees of the work point's facing.
	EXPECT_GT(Dot(cameraman->GetTransform().Forward(), Vec3{1, 0, 0}), 0.95f);
	cameraman->Deactivate();
	rt.RunSeconds(1);
	EXPECT_FALSE(cameraman->animator.Get()->GetBool("Work"));
	EXPECT_LT(FlatDistance(cameraman->GetTransform().Position(), point->Position()), 0.3f);
}

TEST(GuardianTest, EventsSentByNameReachItsGraph) {
	TestRuntime rt;
	Graph::GraphBuilder b("guard");
	Graph::StateRef wander = b.State("Wander"), alarm = b.State("Alarm");
	b.Transition(wander, alarm, Graph::Condition::Event("Intruder"));
	b.Start(wander);
	const Graph::GraphAsset graph = b.Build();
	SceneObject* o = nullptr;
	Graph::GraphOwner* owner = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		o = &ctx.CreateObject("Guardian");
		owner = &o->AddComponent<Graph::GraphOwner>();
		owner->graph = &graph;
		o->AddComponent<Guardian>().fsmOwner = HandleOf(*owner);
	});
	// Two frames let the graph enter Wander, the only state with a transition on the event.
	rt.RunFrames(2);
	// The message is found by its name on the object; Guardian passes the string to the graph
	// through fsmOwner.
	o->SendMessage("SendEvent", std::string("Intruder"));
	rt.RunFrames(2);
	EXPECT_EQ(owner->CurrentStateName(), "Alarm");
}

TEST(CustomConvertersTest, SceneObjectsReadAsTheirPositionAndOtherPairsHaveNoConverter) {
	TestRuntime rt;
	const std::type_index object = typeid(Handle<SceneObject>), vector = typeid(Vec3);
	const auto* convert = CustomConverters::OnConvert(object, vector);
	ASSERT_NE(convert, nullptr);
	// The same pointer must come back for the same pair, rather than a converter built for each
	// call.
	EXPECT_EQ(CustomConverters::OnConvert(object, vector), convert);
	EXPECT_EQ(CustomConverters::OnConvert(object, typeid(float)), nullptr);
	SceneObject& o = rt.Create("Thing", {1, 2, 3});
	EXPECT_EQ(std::any_cast<Vec3>((*convert)(std::any(o.GetHandle()))), (Vec3{1, 2, 3}));
	// A null handle and a value of the wrong type both give zero instead of letting a failed cast
	// throw.
	EXPECT_EQ(std::any_cast<Vec3>((*convert)(std::any(Handle<SceneObject>()))), Vec3::Zero());
	EXPECT_EQ(std::any_cast<Vec3>((*convert)(std::any(5))), Vec3::Zero());
}

} // namespace
