#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

std::vector<std::string> journal;

// Writes "<step>:<object>.<Event>(<other object>)" for every trigger hook its object receives.
class TriggerLog : public Component {
public:
	static inline int step = 0;
	std::function<void(TriggerLog&, Collider&)> onEnter;

protected:
	void OnTriggerEnter(Collider& other) override {
		Write("Enter", other);
		if (onEnter) onEnter(*this, other);
	}
	void OnTriggerStay(Collider& other, float) override { Write("Stay", other); }
	void OnTriggerExit(Collider& other) override { Write("Exit", other); }

private:
	void Write(const char* what, Collider& other) {
		journal.push_back(std::to_string(step) + ":" + Object().Name() + "." + what + "(" +
		                  other.Object().Name() + ")");
	}
};

// A static 2 m trigger box at the origin and kinematic 1 m sphere visitors far away.
class TriggerFixture {
public:
	TriggerFixture() {
		journal.clear();
		TriggerLog::step = 0;
	}
	SceneObject& Zone(std::string name = "Zone", Vec3 at = {}) {
		auto& o = rt.Create(std::move(name), at);
		auto& box = o.AddComponent<BoxCollider>();
		box.size = {2, 2, 2};
		box.isTrigger = true;
		o.AddComponent<TriggerLog>();
		return o;
	}
	SceneObject& Visitor(std::string name = "Visitor", Vec3 at = {10, 0, 0}) {
		auto& o = rt.Create(std::move(name), at);
		o.AddComponent<Rigidbody>().isKinematic = true;
		o.AddComponent<SphereCollider>();
		o.AddComponent<TriggerLog>();
		return o;
	}
	void Step(int steps = 1) {
		for (int i = 0; i < steps; ++i) {
			++TriggerLog::step;
			rt.RunFrames(1);
		}
	}
	TestRuntime rt;
};

struct Scenario {
	const char* name;
	// Runs before each step (1-based) with the zone and visitor; a step past the last ends it.
	std::function<void(int step, SceneObject& zone, SceneObject& visitor)> act;
	int steps;
	std::vector<std::string> expected; // the zone's and visitor's hooks, in order
};

void MoveTo(SceneObject& o, Vec3 at) {
	o.GetTransform().SetPosition(at);
}

const Scenario Scenarios[] = {
    {"MoveInStayFiveMoveOut",
     [](int step, SceneObject&, SceneObject& v) {
	     if (step == 1) MoveTo(v, {0.5f, 0, 0});
	     if (step == 7) MoveTo(v, {10, 0, 0});
     },
     8,
     {"1:Zone.Enter(Visitor)", "1:Visitor.Enter(Zone)", "2:Zone.Stay(Visitor)", "2:Visitor.Stay(Zone)",
      "3:Zone.Stay(Visitor)", "3:Visitor.Stay(Zone)", "4:Zone.Stay(Visitor)", "4:Visitor.Stay(Zone)",
      "5:Zone.Stay(Visitor)", "5:Visitor.Stay(Zone)", "6:Zone.Stay(Visitor)", "6:Visitor.Stay(Zone)",
      "7:Zone.Exit(Visitor)", "7:Visitor.Exit(Zone)"}},
    {"ShrinkToZeroExits",
     [](int step, SceneObject& z, SceneObject& v) {
	     if (step == 1) MoveTo(v, {});
	     if (step == 2) z.GetTransform().SetLocalScale({1, 0, 1});
     },
     3,
     {"1:Zone.Enter(Visitor)", "1:Visitor.Enter(Zone)", "2:Zone.Exit(Visitor)", "2:Visitor.Exit(Zone)"}},
    {"DisableInsideNoExitReenableEnters",
     [](int step, SceneObject&, SceneObject& v) {
	     if (step == 1) MoveTo(v, {});
	     if (step == 2) v.GetComponent<SphereCollider>()->SetEnabled(false);
	     if (step == 4) v.GetComponent<SphereCollider>()->SetEnabled(true);
     },
     4,
     {"1:Zone.Enter(Visitor)", "1:Visitor.Enter(Zone)", "4:Zone.Enter(Visitor)", "4:Visitor.Enter(Zone)"}},
    {"HideInsideNoExitShowEnters",
     [](int step, SceneObject&, SceneObject& v) {
	     if (step == 1) MoveTo(v, {});
	     if (step == 2) v.SetActive(false);
	     if (step == 3) v.SetActive(true);
     },
     3,
     {"1:Zone.Enter(Visitor)", "1:Visitor.Enter(Zone)", "3:Zone.Enter(Visitor)", "3:Visitor.Enter(Zone)"}},
    {"DestroyInsideNoExit",
     [](int step, SceneObject&, SceneObject& v) {
	     if (step == 1) MoveTo(v, {});
	     if (step == 2) Destroy(v);
     },
     3,
     {"1:Zone.Enter(Visitor)", "1:Visitor.Enter(Zone)"}},
    {"ZoneDisabledInsideNoExit",
     [](int step, SceneObject& z, SceneObject& v) {
	     if (step == 1) MoveTo(v, {});
	     if (step == 2) z.GetComponent<BoxCollider>()->SetEnabled(false);
     },
     3,
     {"1:Zone.Enter(Visitor)", "1:Visitor.Enter(Zone)"}},
};

class TriggerScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(TriggerScenarioTest, ReportsTheExpectedHooks) {
	const Scenario& s = GetParam();
	TriggerFixture f;
	SceneObject& zone = f.Zone();
	Handle<SceneObject> visitor = f.Visitor().GetHandle();
	for (int step = 1; step <= s.steps; ++step) {
		if (visitor) s.act(step, zone, *visitor);
		f.Step();
	}
	EXPECT_EQ(journal, s.expected);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TriggerScenarioTest, testing::ValuesIn(Scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerEventsTest, EveryStayingBodyHasItsOwnStayAndStaticZonesNeverMeet) {
	TriggerFixture f;
	f.Zone("Zone");
	f.Zone("Overlapping", {0.5f, 0, 0}); // static-static: never reported
	f.Visitor("A", {0, 0, 0});
	f.Visitor("B", {0, 0.5f, 0});
	f.Step(2);
	journal.erase(std::remove_if(journal.begin(), journal.end(),
	                             [](const std::string& line) { return line.rfind("2:", 0) != 0; }),
	              journal.end());
	// Exits, Enters, Stays each sorted by (trigger, other) creation order; both sides hear each.
	EXPECT_EQ(journal,
	          (std::vector<std::string>{"2:Zone.Stay(A)", "2:A.Stay(Zone)", "2:Zone.Stay(B)",
	                                    "2:B.Stay(Zone)", "2:Overlapping.Stay(A)", "2:A.Stay(Overlapping)",
	                                    "2:Overlapping.Stay(B)", "2:B.Stay(Overlapping)"}));
}

TEST(TriggerEventsTest, ChildColliderReportsToItsBodysObjectToo) {
	TriggerFixture f;
	f.Zone();
	auto& carrier = f.rt.Create("Carrier", {10, 0, 0});
	carrier.AddComponent<Rigidbody>().isKinematic = true;
	carrier.AddComponent<TriggerLog>();
	auto& hand = f.rt.Create("Hand");
	hand.GetTransform().SetParent(&carrier.GetTransform(), false);
	hand.AddComponent<BoxCollider>();
	carrier.GetTransform().SetPosition({});
	f.Step();
	EXPECT_EQ(journal, (std::vector<std::string>{"1:Zone.Enter(Hand)", "1:Carrier.Enter(Zone)"}));
}

TEST(TriggerEventsTest, CallbackDestroyingTheOtherSideSkipsItsRemainingEvents) {
	TriggerFixture f;
	f.Zone().GetComponent<TriggerLog>()->onEnter = [](TriggerLog&, Collider& other) {
		Destroy(other.Object());
	};
	f.Visitor("A", {});
	f.Visitor("B", {});
	f.Step(3);
	EXPECT_EQ(journal, (std::vector<std::string>{"1:Zone.Enter(A)", "1:Zone.Enter(B)"}));
}

// A zone's own timer in the game's form: sums the step and fires once past 0.1 s.
class StayTimer : public Component {
public:
	float timer = 0;
	int stays = 0, firedOnStay = 0;

protected:
	void OnTriggerStay(Collider&, float step) override {
		++stays;
		timer += step; // five 0.02f steps sum to 0.099999994, so the sixth one fires
		if (timer > 0.1f && firedOnStay == 0) firedOnStay = stays;
	}
};

TEST(TriggerEventsTest, SummedStaysPassATenthOnTheSixthStay) {
	TriggerFixture f;
	auto& timer = f.Zone().AddComponent<StayTimer>();
	f.Visitor("Visitor", {});
	f.Step(10);
	EXPECT_EQ(timer.firedOnStay, 6);
}

// The police's view: a flat fan on the ground, 6 m deep and 3 m wide at the far end, pointing +z.
std::shared_ptr<ConvexMesh> FlatCone() {
	auto mesh = std::make_shared<ConvexMesh>();
	mesh->vertices.push_back({0, 0, 0});
	for (int i = 0; i <= 8; ++i) {
		float angle = (-15.0f + 30.0f * static_cast<float>(i) / 8.0f) * Deg2Rad;
		mesh->vertices.push_back({6 * std::sin(angle), 0, 6 * std::cos(angle)});
	}
	return mesh;
}

TEST(TriggerEventsTest, RunTimeFlatConeContainsStandingCapsules) {
	struct Case {
		Vec3 at;
		bool inside;
	};
	const Case cases[] = {
	    {{0, 1, 4}, true}, // straight ahead, standing on the ground
	    {{0.5f, 1, 2}, true},
	    {{4, 1, 1}, false}, // beside the police, outside the fan
	    {{0, 1, 8}, false}, // beyond its reach
	};
	TriggerFixture f;
	auto& police = f.rt.Create("Police", {0, 0, 0});
	police.GetTransform().SetEulerAngles({0, 90, 0}); // the fan now points +x
	police.AddComponent<Rigidbody>().isKinematic = true;
	auto& cone = police.AddComponent<MeshCollider>();
	cone.isTrigger = true;
	cone.sharedMesh = FlatCone(); // built at run time, after the collider joined physics
	std::vector<std::string> expected;
	for (size_t i = 0; i < std::size(cases); ++i) {
		const Vec3 at = cases[i].at;
		const std::string name = "Guest" + std::to_string(i);
		auto& guest = f.rt.Create(name, {at.z, at.y, -at.x}); // the same spots turned by 90°
		auto& body = guest.AddComponent<CapsuleCollider>();   // 0.2 m to 1.8 m: clear of the flat mesh itself
		body.radius = 0.3f;
		body.height = 1.6f;
		guest.AddComponent<TriggerLog>();
		if (cases[i].inside) expected.push_back("1:" + name + ".Enter(Police)");
	}
	f.Step();
	EXPECT_EQ(journal, expected);
}

} // namespace
