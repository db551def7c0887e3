// The physics queries against a plain scan: every collider placed afresh from its transform, tested
// in creation order. Random scenes change between batches of queries in one way or several (shapes
// moved, added, destroyed, disabled, hidden, turned into triggers and back, moved to other layers,
// resized), sometimes with a physics step between the change and the queries and sometimes with
// none, so the queries meet both freshly placed and stale kept shapes. Answers must agree bit for
// bit: which collider, distance, point, normal and order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexSolver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeRay.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldShape.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// What a scene may do between batches of queries.
enum Changes : unsigned {
	Move = 1,
	Add = 2,
	Remove = 4,
	Disable = 8,
	Hide = 16,
	FlipTrigger = 32,
	Relayer = 64,
	Resize = 128,
	Everything = 255,
};

struct ScanCase {
	const char* name;
	unsigned changes;
	bool stepBetween; // a physics step between each change and its queries
	unsigned seed;
};

const ScanCase ScanCases[] = {
    {"StillScene", 0, true, 1},
    {"MovedWithoutAStep", Move, false, 2},
    {"MovedWithSteps", Move, true, 3},
    {"AddedAndRemoved", Add | Remove, false, 4},
    {"DisabledAndHidden", Disable | Hide, false, 5},
    {"TriggersTurnedOnAndOff", FlipTrigger, false, 6},
    {"MovedToOtherLayers", Relayer, false, 7},
    {"Resized", Resize, false, 8},
    {"EverythingWithoutAStep", Everything, false, 9},
    {"EverythingWithSteps", Everything, true, 10},
};

class QueryScanTest : public testing::TestWithParam<ScanCase> {
protected:
	float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
	int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
	bool Chance(float p) { return Uniform(0, 1) < p; }
	Vec3 Point(float half) { return {Uniform(-half, half), Uniform(-2, 2), Uniform(-half, half)}; }

	// A shape of a random kind, placed and turned at random, sometimes under another one (so a
	// caster's own parts move with it) and now and then squashed flat to nothing on an axis.
	void AddCollider() {
		SceneObject& object = rt.Create("Shape" + std::to_string(made++), Point(12));
		if (!colliders.empty() && Chance(0.3f))
			object.GetTransform().SetParent(&colliders[static_cast<size_t>(Pick(Count()))]->GetTransform());
		object.GetTransform().SetEulerAngles({Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)});
		Vec3 scale{Uniform(0.5f, 2), Uniform(0.5f, 2), Uniform(0.5f, 2)};
		if (Chance(0.05f)) scale.y = 0;
		object.GetTransform().SetLocalScale(scale);
		object.SetLayer(Pick(4));
		Collider* collider = nullptr;
		switch (Pick(3)) {
		case 0: {
			auto& box = object.AddComponent<BoxCollider>();
			box.size = {Uniform(0.2f, 3), Uniform(0.2f, 3), Uniform(0.2f, 3)};
			box.center = Point(0.5f);
			collider = &box;
			break;
		}
		case 1: {
			auto& sphere = object.AddComponent<SphereCollider>();
			sphere.radius = Uniform(0.1f, 1.5f);
			collider = &sphere;
			break;
		}
		default: {
			auto& capsule = object.AddComponent<CapsuleCollider>();
			capsule.radius = Uniform(0.1f, 0.8f);
			capsule.height = Uniform(0.5f, 3);
			capsule.direction = Pick(3);
			collider = &capsule;
		}
		}
		collider->isTrigger = Chance(0.4f);
		colliders.push_back(collider);
	}

	int Count() const { return static_cast<int>(colliders.size()); }
	Collider& Any() { return *colliders[static_cast<size_t>(Pick(Count()))]; }

	// A few changes of the kinds the case allows, each to a random collider.
	void Change(unsigned allowed) {
		for (int k = 0; k < 6; ++k) {
			const unsigned kind = 1u << Pick(8);
			if (!(allowed & kind) || colliders.empty()) continue;
			Collider& c = Any();
			Transform& t = c.GetTransform();
			switch (kind) {
			case Move:
				t.SetPosition(t.Position() + Point(1.5f));
				if (Chance(0.5f)) t.Rotate({0, Uniform(-90, 90), 0});
				break;
			case Add:
				AddCollider();
				break;
			case Remove: // with every shape under it
				std::erase_if(colliders, [&](Collider* o) { return o->GetTransform().IsChildOf(t); });
				Destroy(c.Object());
				break;
			case Disable:
				c.SetEnabled(!c.Enabled());
				break;
			case Hide:
				c.Object().SetActive(!c.Object().ActiveSelf());
				break;
			case FlipTrigger:
				c.isTrigger = !c.isTrigger;
				break;
			case Relayer:
				c.Object().SetLayer(Pick(4));
				break;
			case Resize: // one parameter of the collider's kind
				if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
					if (Chance(0.5f))
						box->size *= Uniform(0.3f, 3);
					else
						box->center += Point(1);
				}
				if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
					if (Chance(0.5f))
						sphere->radius *= Uniform(0.3f, 3);
					else
						sphere->center += Point(1);
				}
				if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) {
					switch (Pick(4)) {
					case 0:
						capsule->center += Point(1);
						break;
					case 1:
						capsule->radius *= Uniform(0.3f, 3);
						break;
					case 2:
						capsule->height *= Uniform(0.3f, 3);
						break;
					default:
						capsule->direction = (capsule->direction + 1) % 3;
					}
				}
				break;
			}
		}
	}

	// The plain scan's idea of which colliders a query counts, in creation order.
	std::vector<std::pair<Collider*, WorldShape>> Counted(uint32_t mask, QueryTriggers triggers,
	                                                      const Transform* past) const {
		std::vector<std::pair<Collider*, WorldShape>> out;
		for (Collider* c : colliders) {
			if (!c->IsActiveAndEnabled() || (c->isTrigger && triggers == QueryTriggers::Ignore)) continue;
			if (!(mask >> c->Object().Layer() & 1u) || (past && c->GetTransform().IsChildOf(*past))) continue;
			WorldShape shape;
			if (c->BuildWorldShape(shape)) out.emplace_back(c, shape);
		}
		return out;
	}

	std::optional<RaycastHit> ScanRaycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
	                                      QueryTriggers triggers, const Transform* past) const {
		direction /= direction.Magnitude();
		std::optional<RaycastHit> best;
		for (const auto& [c, shape] : Counted(mask, triggers, past)) {
			const float reach = best ? best->distance : maxDistance;
			if (!RayBounds(shape.bounds, origin, direction, reach)) continue;
			auto hit = RayShape(shape, origin, direction, reach);
			if (hit && (!best || hit->distance < best->distance))
				best = RaycastHit{origin + direction * hit->distance, hit->normal, hit->distance, c};
		}
		return best;
	}

	std::vector<RaycastHit> ScanRaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
	                                       QueryTriggers triggers) const {
		direction /= direction.Magnitude();
		std::vector<RaycastHit> out;
		for (const auto& [c, shape] : Counted(mask, triggers, nullptr)) {
			if (!RayBounds(shape.bounds, origin, direction, maxDistance)) continue;
			if (auto hit = RayShape(shape, origin, direction, maxDistance))
				out.push_back({origin + direction * hit->distance, hit->normal, hit->distance, c});
		}
		std::stable_sort(out.begin(), out.end(),
		                 [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
		return out;
	}

	std::vector<Collider*> ScanOverlapSphere(Vec3 center, float radius, uint32_t mask,
	                                         QueryTriggers triggers) const {
		WorldShape probe;
		probe.kind = ShapeKind::Sphere;
		probe.p0 = probe.p1 = center;
		probe.radius = radius;
		probe.FinishBounds();
		ConvexSolver solver;
		std::vector<Collider*> out;
		for (const auto& [c, shape] : Counted(mask, triggers, nullptr))
			if (shape.bounds.Intersects(probe.bounds) && solver.Overlap(probe, shape)) out.push_back(c);
		return out;
	}

	template <class T> static bool SameBits(const T& a, const T& b) {
		return std::memcmp(&a, &b, sizeof(T)) == 0;
	}

	static void ExpectSame(const std::optional<RaycastHit>& got, const std::optional<RaycastHit>& want,
	                       const std::string& what) {
		ASSERT_EQ(got.has_value(), want.has_value()) << what;
		if (!got) return;
		EXPECT_EQ(got->collider, want->collider) << what;
		EXPECT_TRUE(SameBits(got->distance, want->distance)) << what << ": " << got->distance;
		EXPECT_TRUE(SameBits(got->point, want->point)) << what << ": " << ToString(got->point);
		EXPECT_TRUE(SameBits(got->normal, want->normal)) << what << ": " << ToString(got->normal);
	}

	// Casts and overlaps of every kind, short and endless, from random places.
	void Query(int round) {
		for (int q = 0; q < 40; ++q) {
			const std::string what = "round " + std::to_string(round) + " query " + std::to_string(q);
			const Vec3 origin = Point(14);
			Vec3 direction = Point(1) + Vec3{0, Uniform(-1, 1), 0};
			if (direction.Magnitude() < 0.1f) direction = {1, 0, 0};
			const float maxDistance = Chance(0.2f) ? Physics::Infinity : Uniform(0.5f, 25);
			const uint32_t mask = Chance(0.5f) ? Physics::AllLayers : static_cast<uint32_t>(Pick(16));
			const QueryTriggers triggers = Chance(0.5f) ? QueryTriggers::Ignore : QueryTriggers::Collide;
			ExpectSame(Physics::Raycast(origin, direction, maxDistance, mask, triggers),
			           ScanRaycast(origin, direction, maxDistance, mask, triggers, nullptr),
			           what + " Raycast");
			if (!colliders.empty()) {
				// From inside a shape's object, as a vehicle looks ahead.
				Transform& past = Any().GetTransform();
				Vec3 from = past.Position();
				if (!std::isfinite(from.x + from.y + from.z)) from = origin; // under a squashed parent
				ExpectSame(Physics::RaycastPast(past, from, direction, maxDistance, mask, triggers),
				           ScanRaycast(from, direction, maxDistance, mask, triggers, &past),
				           what + " RaycastPast");
			}
			const auto all = Physics::RaycastAll(origin, direction, maxDistance, mask, triggers);
			const auto wantAll = ScanRaycastAll(origin, direction, maxDistance, mask, triggers);
			ASSERT_EQ(all.size(), wantAll.size()) << what << " RaycastAll";
			for (size_t k = 0; k < all.size(); ++k)
				ExpectSame(all[k], wantAll[k], what + " RaycastAll");
			const float radius = Uniform(0.1f, 4);
			EXPECT_EQ(Physics::OverlapSphere(origin, radius, mask, triggers),
			          ScanOverlapSphere(origin, radius, mask, triggers))
			    << what << " OverlapSphere";
		}
	}

	TestRuntime rt;
	std::mt19937 random;
	std::vector<Collider*> colliders; // alive ones, creation order
	int made = 0;
};

TEST_P(QueryScanTest, QueriesAgreeWithAPlainScan) {
	const ScanCase& c = GetParam();
	random.seed(c.seed);
	for (int k = 0; k < 120; ++k)
		AddCollider();
	rt.RunFrames(1);
	for (int round = 0; round < 25; ++round) {
		Change(c.changes);
		if (c.stepBetween) rt.RunFrames(1);
		Query(round);
		if (HasFatalFailure()) return;
	}
}

INSTANTIATE_TEST_SUITE_P(Scenes, QueryScanTest, testing::ValuesIn(ScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
