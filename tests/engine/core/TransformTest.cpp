#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
	EXPECT_NEAR(a.x, b.x, eps);
	EXPECT_NEAR(a.y, b.y, eps);
	EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, EulerRoundTripsAndReadsBackInZeroTo360) {
	struct Case {
		Vec3 in, out;
	} cases[] = {
	    {{0, 90, 0}, {0, 90, 0}}, {{0, -90, 0}, {0, 270, 0}}, {{30, 45, 60}, {30, 45, 60}},
	    {{0, 360, 0}, {0, 0, 0}}, {{-10, 0, 0}, {350, 0, 0}},
	};
	for (const auto& c : cases)
		ExpectNear(Quat::Euler(c.in).EulerAngles(), c.out);
	ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
	ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
}

TEST(TransformTest, ReparentingKeepsWorldPoseOrLocalValues) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	auto& parent = rt.Create("P", {10, 0, 0});
	parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
	parent.GetTransform().SetLocalScale({2, 2, 2});
	auto& child = rt.Create("C", {1, 0, 0});

	child.GetTransform().SetParent(&parent.GetTransform(), true);
	ExpectNear(child.GetTransform().Position(), {1, 0, 0});
	ExpectNear(child.GetTransform().LossyScale(), {1, 1, 1});

	auto& other = rt.Create("O", {0, 0, 1});
	other.GetTransform().SetParent(&parent.GetTransform(), false);
	ExpectNear(other.GetTransform().Position(), {12, 0, 0}); // (0,0,1) turned to +x, scaled 2
	ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

	auto& pivot = rt.Create("R", {1, 0, 0});
	pivot.GetTransform().RotateAround({0, 0, 0}, Vec3::Up(), 90);
	ExpectNear(pivot.GetTransform().Position(), {0, 0, -1});
}

TEST(TransformTest, SendMessageReachesAnswersInAddOrderAndRequiresReceiverWhenAsked) {
	struct Receiver : Component {
		std::vector<std::string>* log = nullptr;
		void Hit(int n) { log->push_back("int " + std::to_string(n)); }
		void Ping() { log->push_back("ping"); }
		ENGINE_MESSAGES(Component, ENGINE_MSG("Hit", &Receiver::Hit), ENGINE_MSG("Ping", &Receiver::Ping))
	};
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	std::vector<std::string> log;
	auto& o = rt.Create("O");
	o.AddComponent<Receiver>().log = &log;
	auto& disabled = o.AddComponent<Receiver>();
	disabled.log = &log;
	disabled.SetEnabled(false);
	o.SendMessage("Hit", 3);
	o.SendMessage("Hit", 2.5f); // wrong kind: nobody answers
	o.SendMessage("Ping", std::string("x"));
	EXPECT_EQ(log, (std::vector<std::string>{"int 3", "int 3", "ping", "ping"}));
	o.SendMessage("Missing", {}, SendOptions::RequireReceiver);
	ExpectLog(LogLevel::Error, "SendMessage Missing has no receiver!");
	o.SetActive(false);
	o.SendMessage("Ping");
	EXPECT_EQ(log.size(), 4u);
}

} // namespace
