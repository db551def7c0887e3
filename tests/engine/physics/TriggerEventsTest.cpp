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
#include "engine/physics/ConvexSolver.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeRay.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldShape.h"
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
	std::function<void(TriggerLog&, Collider&)> onEnter, onStay;

protected:
	void OnTriggerEnter(Collider& other) override {
		Write("Enter", other);
		if (onEnter) onEnter(*this, other);
	}
	void OnTriggerStay(Collider& other, float) override {
		Write("Stay", other);
		if (onStay) onStay(*this, other);
	}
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

// Two static zones, Early and Late (Late under a bare Stand), and a Hand collider under a
// kinematic Carrier, all overlapping. During Early's first Stay a callback changes which body a
// collider belongs to; the rest of that step's events reach the objects the change leaves them
// with, both for the Hand's side of Early's pair and for both sides of Late's.
struct BodyScene {
	TriggerFixture f;
	SceneObject& early = f.Zone("Early");
	SceneObject& stand = f.rt.Create("Stand");
	SceneObject& late = f.Zone("Late");
	SceneObject& carrier = f.rt.Create("Carrier");
	SceneObject& hand = f.rt.Create("Hand");
	SceneObject& other = f.rt.Create("Other");

	BodyScene() {
		stand.AddComponent<TriggerLog>();
		late.GetTransform().SetParent(&stand.GetTransform());
		for (SceneObject* o : {&carrier, &other}) {
			o->AddComponent<Rigidbody>().isKinematic = true;
			o->AddComponent<TriggerLog>();
		}
		hand.GetTransform().SetParent(&carrier.GetTransform());
		hand.AddComponent<BoxCollider>();
	}
};

Rigidbody& Kinematic(SceneObject& o) {
	auto& body = o.AddComponent<Rigidbody>();
	body.isKinematic = true;
	return body;
}

struct BodyChange {
	const char* name;
	void (*change)(BodyScene&);
	std::vector<std::string> rest; // step 2 after "2:Early.Stay(Hand)"
};

const BodyChange BodyChanges[] = {
    {"Nothing", [](BodyScene&) {}, {"2:Carrier.Stay(Early)", "2:Late.Stay(Hand)", "2:Carrier.Stay(Late)"}},
    {"BodyDisabled",
     [](BodyScene& s) { s.carrier.GetComponent<Rigidbody>()->SetEnabled(false); },
     {"2:Late.Stay(Hand)"}},
    {"BodyDestroyed",
     [](BodyScene& s) { Destroy(*s.carrier.GetComponent<Rigidbody>()); },
     {"2:Late.Stay(Hand)"}},
    {"CarrierHidden",
     [](BodyScene& s) { s.carrier.SetActive(false); },
     {"2:Carrier.Stay(Early)", "2:Late.Stay(Hand)", "2:Carrier.Stay(Late)"}},
    {"BodyOnTheColliderItself", [](BodyScene& s) { Kinematic(s.hand); }, {"2:Late.Stay(Hand)"}},
    {"SecondBodyOnTheCarrier",
     [](BodyScene& s) { Kinematic(s.carrier); },
     {"2:Carrier.Stay(Early)", "2:Late.Stay(Hand)", "2:Carrier.Stay(Late)"}},
    {"ColliderTakenOffItsBody",
     [](BodyScene& s) { s.hand.GetTransform().SetParent(nullptr); },
     {"2:Late.Stay(Hand)"}},
    {"ColliderMovedToAnotherBody",
     [](BodyScene& s) { s.hand.GetTransform().SetParent(&s.other.GetTransform()); },
     {"2:Other.Stay(Early)", "2:Late.Stay(Hand)", "2:Other.Stay(Late)"}},
    {"BodyAddedAboveAZone",
     [](BodyScene& s) { Kinematic(s.stand); },
     {"2:Carrier.Stay(Early)", "2:Late.Stay(Hand)", "2:Stand.Stay(Hand)", "2:Carrier.Stay(Late)"}},
};

class BodyChangeTest : public testing::TestWithParam<BodyChange> {};

TEST_P(BodyChangeTest, LaterEventsOfTheStepReachTheChangedBody) {
	BodyScene s;
	s.early.GetComponent<TriggerLog>()->onStay = [&](TriggerLog&, Collider&) {
		if (TriggerLog::step == 2) GetParam().change(s);
	};
	s.f.Step(2);
	std::erase_if(journal, [](const std::string& line) { return line.rfind("2:", 0) != 0; });
	std::vector<std::string> expected{"2:Early.Stay(Hand)"};
	expected.insert(expected.end(), GetParam().rest.begin(), GetParam().rest.end());
	EXPECT_EQ(journal, expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, BodyChangeTest, testing::ValuesIn(BodyChanges),
                         [](const auto& info) { return std::string(info.param.name); });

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

// --- changes seen on the very next step ---------------------------------------------------------

// An axis-aligned cube mesh of the given half size around the local origin.
std::vector<Vec3> CubeVertices(float half) {
	std::vector<Vec3> corners;
	for (float x : {-half, half})
		for (float y : {-half, half})
			for (float z : {-half, half})
				corners.push_back({x, y, z});
	return corners;
}

// A still pair 0.1 m apart along x, so each collider's shape has been placed before: the zone, a
// static 2 m trigger box at the origin under a parent and a grandparent, and a kinematic visitor
// whose 1 m sphere spans x 1.1 to 2.1. A change brings them together before step 4 and another
// parts them before step 6.
struct ChangeScene {
	ChangeScene() {
		grandparent = &f.rt.Create("Grandparent");
		parent = &f.rt.Create("Parent");
		parent->GetTransform().SetParent(&grandparent->GetTransform(), false);
		zone = &f.rt.Create("Zone");
		zone->GetTransform().SetParent(&parent->GetTransform(), false);
		box = &zone->AddComponent<BoxCollider>();
		box->size = {2, 2, 2};
		box->isTrigger = true;
		zone->AddComponent<TriggerLog>();
		elsewhere = &f.rt.Create("Elsewhere", {0.2f, 0, 0});
		visitor = &f.rt.Create("Visitor", {1.6f, 0, 0});
		body = &visitor->AddComponent<Rigidbody>();
		body->isKinematic = true;
		sphere = &visitor->AddComponent<SphereCollider>();
	}
	// A kinematic body with no collider of its own, away from the pair, to carry the visitor.
	SceneObject& Carrier() {
		if (!carrier) {
			carrier = &f.rt.Create("Carrier", {0, 5, 0});
			carrier->AddComponent<Rigidbody>().isKinematic = true;
		}
		return *carrier;
	}
	// The visitor overlapping the zone with its own body off: static beside static, never met.
	void VisitorInsideWithoutBody() {
		visitor->GetTransform().SetPosition({1.4f, 0, 0});
		body->SetEnabled(false);
	}
	// The visitor's sphere gives way to another collider.
	template <class C> C& Instead() {
		sphere->SetEnabled(false);
		return visitor->AddComponent<C>();
	}
	TriggerFixture f;
	SceneObject *grandparent, *parent, *zone, *elsewhere, *visitor, *carrier = nullptr;
	BoxCollider* box;
	SphereCollider* sphere;
	Rigidbody* body;
	std::shared_ptr<ConvexMesh> mesh = std::make_shared<ConvexMesh>(ConvexMesh{CubeVertices(0.5f), {}});
};

struct Change {
	const char* name;
	std::function<void(ChangeScene&)> setup; // before the first step; may be empty
	std::function<void(ChangeScene&)> bringTogether, partAgain;
};

Transform& T(SceneObject* o) {
	return o->GetTransform();
}

void NearMiss(ChangeScene& s) {
	T(s.zone).SetLocalEulerAngles({0, 45, 0});
	T(s.visitor).SetPosition({1.2f, 0, 1.2f});
}

const Change Changes[] = {
    {"BoxSize",
     {},
     [](ChangeScene& s) { s.box->size = Vec3(2.4f, 2, 2); },
     [](ChangeScene& s) { s.box->size = Vec3(2, 2, 2); }},
    {"BoxCenter",
     {},
     [](ChangeScene& s) { s.box->center = Vec3(0.2f, 0, 0); },
     [](ChangeScene& s) { s.box->center = {}; }},
    {"ZoneScale",
     {},
     [](ChangeScene& s) { T(s.zone).SetLocalScale(Vec3(1.2f, 1, 1)); },
     [](ChangeScene& s) { T(s.zone).SetLocalScale(Vec3::One()); }},
    {"ZoneTurned",
     {},
     [](ChangeScene& s) { T(s.zone).Rotate(Vec3(0, 45, 0)); },
     [](ChangeScene& s) { T(s.zone).SetLocalRotation(Quat::Identity()); }},
    {"ParentMoved",
     {},
     [](ChangeScene& s) { T(s.parent).SetPosition(Vec3(0.2f, 0, 0)); },
     [](ChangeScene& s) { T(s.parent).SetPosition(Vec3()); }},
    {"GrandparentMoved",
     {},
     [](ChangeScene& s) { T(s.grandparent).Translate(Vec3(0.2f, 0, 0)); },
     [](ChangeScene& s) { T(s.grandparent).SetLocalPosition(Vec3()); }},
    {"GrandparentScaled",
     {},
     [](ChangeScene& s) { T(s.grandparent).SetLocalScale(Vec3(1.2f, 1.2f, 1.2f)); },
     [](ChangeScene& s) { T(s.grandparent).SetLocalScale(Vec3::One()); }},
    {"ZoneReparented",
     {},
     [](ChangeScene& s) { T(s.zone).SetParent(&T(s.elsewhere), false); },
     [](ChangeScene& s) { T(s.zone).SetParent(&T(s.parent), false); }},
    {"SphereRadius",
     {},
     [](ChangeScene& s) { s.sphere->radius = 0.7f; },
     [](ChangeScene& s) { s.sphere->radius = 0.5f; }},
    {"SphereCenter",
     {},
     [](ChangeScene& s) { s.sphere->center = Vec3(-0.2f, 0, 0); },
     [](ChangeScene& s) { s.sphere->center = {}; }},
    {"BodyMovePosition",
     {},
     [](ChangeScene& s) { s.body->MovePosition(Vec3(1.4f, 0, 0)); },
     [](ChangeScene& s) { s.body->MovePosition(Vec3(1.6f, 0, 0)); }},
    {"BodyMoveRotation", [](ChangeScene& s) { s.sphere->center = Vec3(0.3f, 0, 0); }, // reaches 1.4 m
     [](ChangeScene& s) { s.body->MoveRotation(Quat::Euler(0, 180, 0)); },
     [](ChangeScene& s) { s.body->MoveRotation(Quat::Identity()); }},
    {"CapsuleHeight",
     [](ChangeScene& s) {
	     auto& c = s.Instead<CapsuleCollider>();
	     c.direction = 0;
	     c.height = 1;
     },
     [](ChangeScene& s) { s.visitor->GetComponent<CapsuleCollider>()->height = 1.4f; },
     [](ChangeScene& s) { s.visitor->GetComponent<CapsuleCollider>()->height = 1; }},
    {"CapsuleDirection",
     [](ChangeScene& s) {
	     auto& c = s.Instead<CapsuleCollider>();
	     c.radius = 0.3f; // 1.3 m across x while upright
	     c.height = 1.4f;
     },
     [](ChangeScene& s) { s.visitor->GetComponent<CapsuleCollider>()->direction = 0; },
     [](ChangeScene& s) { s.visitor->GetComponent<CapsuleCollider>()->direction = 1; }},
    {"CapsuleRadius", [](ChangeScene& s) { s.Instead<CapsuleCollider>().height = 1; },
     [](ChangeScene& s) { s.visitor->GetComponent<CapsuleCollider>()->radius = 0.7f; },
     [](ChangeScene& s) { s.visitor->GetComponent<CapsuleCollider>()->radius = 0.5f; }},
    {"MeshSwapped", [](ChangeScene& s) { s.Instead<MeshCollider>().sharedMesh = s.mesh; },
     [](ChangeScene& s) {
	     s.visitor->GetComponent<MeshCollider>()->sharedMesh =
	         std::make_shared<ConvexMesh>(ConvexMesh{CubeVertices(0.7f), {}});
     },
     [](ChangeScene& s) { s.visitor->GetComponent<MeshCollider>()->sharedMesh = s.mesh; }},
    {"MeshEditedInPlace", [](ChangeScene& s) { s.Instead<MeshCollider>().sharedMesh = s.mesh; },
     [](ChangeScene& s) {
	     s.mesh->vertices = CubeVertices(0.7f);
	     s.visitor->GetComponent<MeshCollider>()->MarkMeshChanged();
     },
     [](ChangeScene& s) {
	     s.mesh->vertices = CubeVertices(0.5f);
	     s.visitor->GetComponent<MeshCollider>()->MarkMeshChanged();
     }},
    {"MeshThickness", // a square flat across x, 1 m thick
     [](ChangeScene& s) {
	     auto& c = s.Instead<MeshCollider>();
	     c.planarThickness = 1;
	     c.sharedMesh = std::make_shared<ConvexMesh>(
	         ConvexMesh{{{0, -0.5f, -0.5f}, {0, -0.5f, 0.5f}, {0, 0.5f, -0.5f}, {0, 0.5f, 0.5f}}, {}});
     },
     [](ChangeScene& s) { s.visitor->GetComponent<MeshCollider>()->planarThickness = 1.4f; },
     [](ChangeScene& s) { s.visitor->GetComponent<MeshCollider>()->planarThickness = 1; }},
    {"MovedWhileDisabled",
     {},
     [](ChangeScene& s) {
	     s.sphere->SetEnabled(false);
	     T(s.visitor).SetPosition(Vec3(1.4f, 0, 0));
	     s.sphere->SetEnabled(true);
     },
     [](ChangeScene& s) { T(s.visitor).SetPosition(Vec3(1.6f, 0, 0)); }},
    {"ZoneBecomesTrigger",
     [](ChangeScene& s) {
	     T(s.visitor).SetPosition(Vec3(1.4f, 0, 0));
	     s.box->isTrigger = false;
     },
     [](ChangeScene& s) { s.box->isTrigger = true; }, [](ChangeScene& s) { s.box->isTrigger = false; }},
    // Near misses: the zone turned 45° and the visitor off its corner, boxes overlapping but shapes
    // 0.2 m apart, so the pair is tested (and found apart) every step before the change.
    {"NearMissSphereGrows", NearMiss, [](ChangeScene& s) { s.sphere->radius = 0.8f; },
     [](ChangeScene& s) { s.sphere->radius = 0.5f; }},
    {"NearMissVisitorSteps", NearMiss, [](ChangeScene& s) { s.body->MovePosition(Vec3(1, 0, 1)); },
     [](ChangeScene& s) { s.body->MovePosition(Vec3(1.2f, 0, 1.2f)); }},
    {"NearMissZoneTurnsBack", NearMiss, [](ChangeScene& s) { T(s.zone).SetLocalRotation(Quat::Identity()); },
     [](ChangeScene& s) { T(s.zone).SetLocalEulerAngles(Vec3(0, 45, 0)); }},
    // Which body a collider belongs to: static against static never meets.
    {"VisitorGainsItsBody", [](ChangeScene& s) { s.VisitorInsideWithoutBody(); },
     [](ChangeScene& s) { s.body->SetEnabled(true); }, [](ChangeScene& s) { s.body->SetEnabled(false); }},
    {"BodyAddedThenDestroyed", [](ChangeScene& s) { s.VisitorInsideWithoutBody(); },
     [](ChangeScene& s) { s.visitor->AddComponent<Rigidbody>().isKinematic = true; },
     [](ChangeScene& s) { Destroy(*s.visitor->GetComponents<Rigidbody>().back()); }},
    {"CarriedUnderABody", [](ChangeScene& s) { s.VisitorInsideWithoutBody(); },
     [](ChangeScene& s) { T(s.visitor).SetParent(&T(&s.Carrier()), true); },
     [](ChangeScene& s) { T(s.visitor).SetParent(nullptr, true); }},
    {"HolderCarriedUnderABody", // a body-less parent of the visitor's moves under the body
     [](ChangeScene& s) {
	     s.VisitorInsideWithoutBody();
	     T(s.visitor).SetParent(&s.f.rt.Create("Holder").GetTransform(), true);
     },
     [](ChangeScene& s) { T(s.visitor).Parent()->SetParent(&T(&s.Carrier()), true); },
     [](ChangeScene& s) { T(s.visitor).Parent()->SetParent(nullptr, true); }},
    {"CarriersBodyEnabled",
     [](ChangeScene& s) {
	     s.VisitorInsideWithoutBody();
	     T(s.visitor).SetParent(&T(&s.Carrier()), true);
	     s.Carrier().GetComponent<Rigidbody>()->SetEnabled(false);
     },
     [](ChangeScene& s) { s.Carrier().GetComponent<Rigidbody>()->SetEnabled(true); },
     [](ChangeScene& s) { s.Carrier().GetComponent<Rigidbody>()->SetEnabled(false); }},
};

// A ray along x through both: each enabled collider is hit where its freshly placed shape is.
void ExpectRaysMeetFreshShapes(ChangeScene& s) {
	const Vec3 from{-5, 0, 0}, along = Vec3::Right();
	const auto hits = Physics::RaycastAll(from, along, 20);
	std::vector<const Collider*> colliders{s.box};
	for (const auto& c : s.visitor->Components())
		if (auto* collider = Component::As<Collider>(*c)) colliders.push_back(collider);
	for (const Collider* c : colliders) {
		WorldShape fresh;
		std::optional<ShapeHit> expected;
		if (c->Enabled() && c->BuildWorldShape(fresh)) expected = RayShape(fresh, from, along, 20);
		auto hit =
		    std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == c; });
		ASSERT_EQ(hit != hits.end(), expected.has_value()) << c->Object().Name();
		if (expected) {
			EXPECT_EQ(hit->distance, expected->distance) << c->Object().Name();
		}
	}
}

class TriggerChangeTest : public testing::TestWithParam<Change> {};

TEST_P(TriggerChangeTest, NextStepAndNextQuerySeeTheChange) {
	const Change& change = GetParam();
	ChangeScene s;
	if (change.setup) change.setup(s);
	s.f.Step(3);
	ASSERT_EQ(journal, std::vector<std::string>{}) << "the pair starts apart";
	change.bringTogether(s);
	ExpectRaysMeetFreshShapes(s);
	s.f.Step(2);
	change.partAgain(s);
	ExpectRaysMeetFreshShapes(s);
	s.f.Step(2);
	EXPECT_EQ(journal, (std::vector<std::string>{"4:Zone.Enter(Visitor)", "5:Zone.Stay(Visitor)",
	                                             "6:Zone.Exit(Visitor)"}));
}

INSTANTIATE_TEST_SUITE_P(Changes, TriggerChangeTest, testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.name); });

// The same writers against a resting contact: the zone made solid and the visitor a dynamic body
// 5 mm off it (inside the contact skin, so it touches and stays put). A change that drives one
// into the other is pushed out on the very next step, though the pair's shapes had stood still.
const char* const ShapeChanges[] = {
    "BoxSize",       "BoxCenter",        "ZoneScale",         "ZoneTurned",
    "ParentMoved",   "GrandparentMoved", "GrandparentScaled", "ZoneReparented",
    "SphereRadius",  "SphereCenter",     "BodyMovePosition",  "CapsuleHeight",
    "CapsuleRadius", "MeshSwapped",      "MeshEditedInPlace", "MeshThickness"};

// How deep the two fresh shapes meet, 0 when apart.
float Depth(const Collider& a, const Collider& b) {
	WorldShape sa, sb;
	a.BuildWorldShape(sa);
	b.BuildWorldShape(sb);
	const auto penetration = ConvexSolver().Penetrate(sa, sb, 0);
	return penetration ? penetration->depth : 0.0f;
}

const Collider& VisitorCollider(ChangeScene& s) {
	for (const auto& c : s.visitor->Components())
		if (auto* collider = Component::As<Collider>(*c); collider && collider->Enabled()) return *collider;
	ADD_FAILURE() << "the visitor has no enabled collider";
	return *s.sphere;
}

class PushOutChangeTest : public testing::TestWithParam<const char*> {};

TEST_P(PushOutChangeTest, NextStepPushesOutOfTheChangedShape) {
	const Change& change = *std::find_if(std::begin(Changes), std::end(Changes),
	                                     [&](const Change& c) { return std::string(c.name) == GetParam(); });
	ChangeScene s;
	if (change.setup) change.setup(s);
	s.box->isTrigger = false;
	s.body->isKinematic = false;
	s.body->useGravity = false;
	T(s.visitor).Translate(Vec3(-0.095f, 0, 0), Space::World);
	const Vec3 resting = T(s.visitor).Position();
	s.f.Step(3);
	auto& physics = s.f.rt.Get().Get<PhysicsSystem>();
	ASSERT_EQ(physics.ContactCount(), 1u) << "the pair rests in contact";
	ASSERT_EQ(T(s.visitor).Position(), resting);
	change.bringTogether(s);
	ASSERT_GT(Depth(*s.box, VisitorCollider(s)), 0.05f) << "the change drives them together";
	s.f.Step();
	EXPECT_LE(Depth(*s.box, VisitorCollider(s)), PhysicsSystem::ContactSkin + 1e-4f);
	EXPECT_EQ(physics.ContactCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Changes, PushOutChangeTest, testing::ValuesIn(ShapeChanges),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
