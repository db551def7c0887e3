/*
 * Drives a guest queue over three points 1.2 m apart and checks who is sent where and when. Guests
 * are recorders that keep the messages they get with their times, so a test joins, serves or
 * removes guests, lets scene time run in 0.02 s frames and then reads those records back. Movement
 * orders come in passes over the queue, with 0.2 s between one guest and the next. Tests that look
 * at a later pass first clear the records or count the earlier orders in.
 */
#include <gtest/gtest.h>

#include "game/guests/LineSystem/Line.h"
#include "tests/game/guests/GuestSceneSupport.h"

namespace {

using namespace GuestTest;

constexpr float Frame = 0.02f;
// Two frames: a delay resumes in the first timer phase past due, and 0.02 s frames summed in
// float fall a hair short of a round time, so each wait may take one frame more.
constexpr double Tolerance = 0.041;

class LineTest : public testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext&) {});
		// Nothing here fills linePoints by hand, so the three children are in place before Line is
		// added and can look for them.
		line = Spawn(rt, "ReceptionLine", {0, 0, 0}, [](SceneObject& o) {
			       for (int i = 0; i < 3; ++i)
				       CreateObject("Line Point " + std::to_string(i), &o.GetTransform())
				           .GetTransform()
				           .SetLocalPosition({0, 0, 1.2f * i});
			       o.AddComponent<Line>();
		       }).GetComponent<Line>();
	}
	Recorder& Guest(Vec3 at = {10, 0, 0}) {
		SceneObject& o = rt.Create("Guest", at);
		return o.AddComponent<Recorder>();
	}
	static std::vector<Message> Of(const Recorder& r, const char* kind) {
		std::vector<Message> out;
		for (const auto& m : r.messages)
			if (m.kind == kind) out.push_back(m);
		return out;
	}
	Vec3 Point(int i) const { return line->linePoints[static_cast<size_t>(i)]->Position(); }

	TestRuntime rt;
	Line* line = nullptr;
};

TEST_F(LineTest, JoiningSendsEveryGuestItsPointAfterATenthThen200msApart) {
	Recorder& a = Guest();
	const double joinedA = rt.Get().RealTime();
	line->AddCustomer(a.GetObject());
	rt.RunSeconds(2.0f, Frame);
	ASSERT_EQ(Of(a, "MoveTo").size(), 1u);
	EXPECT_NEAR(Of(a, "MoveTo")[0].at - joinedA, 0.1, Tolerance);
	EXPECT_EQ(Of(a, "MoveTo")[0].point, Point(0));

	Recorder& b = Guest();
	line->AddCustomer(b.GetObject());
	line->AddCustomer(b.GetObject()); // already queued: ignored
	rt.RunSeconds(1.0f, Frame);
	EXPECT_EQ(line->Count(), 2);
	// B's join starts a new pass from the head, so A has its first order plus one more, 1 + 1 = 2;
	// a pass for the ignored second join would have made it 3.
	ASSERT_EQ(Of(a, "MoveTo").size(), 2u);
	ASSERT_EQ(Of(b, "MoveTo").size(), 1u);
	EXPECT_NEAR(Of(b, "MoveTo")[0].at - Of(a, "MoveTo")[1].at, 0.2, Tolerance);
	EXPECT_EQ(Of(b, "MoveTo")[0].point, Point(1));
}

TEST_F(LineTest, ServingTheHeadMovesTheOthersUpAt500And700ms) {
	Recorder* guests[3] = {&Guest(Point(0)), &Guest(), &Guest()};
	for (Recorder* g : guests)
		line->AddCustomer(g->GetObject());
	rt.RunSeconds(1.0f, Frame);
	for (Recorder* g : guests)
		g->messages.clear();

	// The pass after a service waits 0.5 s before the new head and 0.2 s more before the next
	// guest, which gives 0.7 s.
	const double served = rt.Get().RealTime();
	line->AdvanceLine();
	ASSERT_EQ(Of(*guests[0], "SendEvent").size(), 1u);
	EXPECT_EQ(Of(*guests[0], "SendEvent")[0].event, "ProcessingComplete");
	EXPECT_EQ(line->Count(), 2);
	rt.RunSeconds(1.0f, Frame);
	ASSERT_EQ(Of(*guests[1], "MoveTo").size(), 1u);
	ASSERT_EQ(Of(*guests[2], "MoveTo").size(), 1u);
	EXPECT_NEAR(Of(*guests[1], "MoveTo")[0].at - served, 0.5, Tolerance);
	EXPECT_NEAR(Of(*guests[2], "MoveTo")[0].at - served, 0.7, Tolerance);
	EXPECT_EQ(Of(*guests[1], "MoveTo")[0].point, Point(0));
	EXPECT_EQ(Of(*guests[2], "MoveTo")[0].point, Point(1));
	EXPECT_TRUE(Of(*guests[0], "MoveTo").empty());
}

TEST_F(LineTest, GuestsBeyondThePointsGetNoPointAndNoWait) {
	Recorder* guests[4] = {&Guest(), &Guest(), &Guest(), &Guest()};
	for (Recorder* g : guests)
		line->AddCustomer(g->GetObject()); // no capacity check
	// Three points less four guests.
	EXPECT_EQ(line->EmptySpots(), -1);
	EXPECT_EQ(line->GetNextLinePosition(), nullptr);
	rt.RunSeconds(1.0f, Frame); // four joins, four passes
	// The four joins fall in one frame, before any pass has sent an order, so each pass finds the
	// full queue: the guest who joined third still gets four orders, not two.
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(Of(*guests[i], "MoveTo").size(), 4u) << i;
		for (const auto& m : Of(*guests[i], "MoveTo"))
			EXPECT_EQ(m.point, Point(i));
	}
	EXPECT_TRUE(Of(*guests[3], "MoveTo").empty());
}

TEST_F(LineTest, LeavingFromInsideTellsTheRestAndReformsAtOnce) {
	Recorder* guests[3] = {&Guest(), &Guest(), &Guest()};
	for (Recorder* g : guests)
		line->AddCustomer(g->GetObject());
	rt.RunSeconds(1.0f, Frame);
	for (Recorder* g : guests)
		g->messages.clear();

	line->RemoveCustomer(guests[1]->GetObject());
	EXPECT_EQ(line->Count(), 2);
	EXPECT_TRUE(line->IsFirstElementOfLine(guests[0]->GetObject()));
	ASSERT_EQ(Of(*guests[0], "MoveTo").size(), 1u); // the pass starts at once
	ASSERT_EQ(Of(*guests[2], "SendEvent").size(), 1u);
	EXPECT_EQ(Of(*guests[2], "SendEvent")[0].event, "OnToiletLineChanged");
	EXPECT_TRUE(Of(*guests[1], "SendEvent").empty());
	rt.RunSeconds(0.5f, Frame);
	// Guest 2 now holds index 1, so its order follows the head's by 0.2 s, inside the 0.5 s run.
	ASSERT_EQ(Of(*guests[2], "MoveTo").size(), 1u);
	EXPECT_EQ(Of(*guests[2], "MoveTo")[0].point, Point(1));
}

TEST_F(LineTest, TheHeadHasArrivedOnlyCloserThanOneMetreToPointZero) {
	Recorder& head = Guest(Point(0) + Vec3{1.0f, 0, 0});
	line->AddCustomer(head.GetObject());
	EXPECT_FALSE(line->HasCustomer());
	head.GetTransform().SetPosition(Point(0) + Vec3{0.99f, 0, 0});
	EXPECT_TRUE(line->HasCustomer());
}

TEST_F(LineTest, AGuestDestroyedWhileQueuedIsDroppedWithoutMessages) {
	Recorder& a = Guest();
	Recorder& b = Guest();
	line->AddCustomer(a.GetObject());
	line->AddCustomer(b.GetObject());
	Destroy(a.GetObject());
	rt.RunSeconds(0.5f, Frame);
	// Had the destroyed guest kept its place at the head, this call would have served it and left
	// B without an event.
	line->AdvanceLine();
	ASSERT_EQ(Of(b, "SendEvent").size(), 1u);
	EXPECT_EQ(line->Count(), 0);
	Destroy(line->GetObject());
	rt.RunSeconds(1.0f, Frame); // the move-up pass finds the queue gone and ends
}

} // namespace
