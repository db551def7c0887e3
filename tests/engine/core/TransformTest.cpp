/*
 * Checks transforms in two ways: against hand-computed poses within a tolerance, and bit for bit
 * against world values composed afresh from the local ones. The second part builds a four-level
 * chain plus a separate root, reads some world values so that they may be kept, applies one write
 * from a table, and then compares the world reads of all five transforms with the fresh
 * composition. A kept value that a write failed to renew shows up as a mismatch. Version counters
 * are checked along the way, and one test covers how messages reach components.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

// The tolerance is absolute and applies to each component by itself, so it suits the small
// coordinates used here.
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
	// A quaternion does not remember the angles it was made from, so equal turns read back alike:
	// -90 returns as 270, 360 as 0 and -10 as 350.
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

	// Keeping the world pose means new local values: the offset (-9,0,0) from the parent, turned
	// back by 90 degrees and halved, gives a local position of (0,0,-4.5), and the local scale
	// becomes 0.5.
	child.GetTransform().SetParent(&parent.GetTransform(), true);
	ExpectNear(child.GetTransform().Position(), {1, 0, 0});
	ExpectNear(child.GetTransform().LossyScale(), {1, 1, 1});

	auto& other = rt.Create("O", {0, 0, 1});
	// Here the local values stay and the world pose changes, so x becomes 10 + 2 * 1 = 12.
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
	// Disabling a component does not stop it from receiving messages, hence two answers to each
	// accepted message below.
	disabled.SetEnabled(false);
	o.SendMessage("Hit", 3);
	o.SendMessage("Hit", 2.5f); // wrong kind: nobody answers
	// Ping takes no parameter, so the argument is dropped and the call still goes through, unlike
	// a float sent to a method that wants an int.
	o.SendMessage("Ping", std::string("x"));
	EXPECT_EQ(log, (std::vector<std::string>{"int 3", "int 3", "ping", "ping"}));
	o.SendMessage("Missing", {}, SendOptions::RequireReceiver);
	ExpectLog(LogLevel::Error, "SendMessage Missing has no receiver!");
	// An inactive object passes nothing on, so the log stays at its four entries.
	o.SetActive(false);
	o.SendMessage("Ping");
	EXPECT_EQ(log.size(), 4u);
}

// --- world values kept between reads ------------------------------------------------------------

// The world values as defined: composed afresh from the local values up the parent chain.
glm::mat4 FreshMatrix(const Transform& t) {
	// Recursion ends at the root, and the parent's matrix stands on the left, so a point goes
	// through the local transform first. The order of the products matters because the results are
	// compared by their bits.
	const glm::mat4 local = TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
	return t.Parent() ? FreshMatrix(*t.Parent()) * local : local;
}

// With w = 1 the matrix's translation applies, as a point needs; with w = 0 it drops out, as a
// direction needs.
Vec3 Apply(const glm::mat4& m, Vec3 v, float w) {
	const glm::vec4 p = m * glm::vec4(v.x, v.y, v.z, w);
	return {p.x, p.y, p.z};
}

// Puts the local position through the parent's matrix and not through its own, to get the same
// rounding as the value it is compared with.
Vec3 FreshPosition(const Transform& t) {
	return t.Parent() ? Apply(FreshMatrix(*t.Parent()), t.LocalPosition(), 1) : t.LocalPosition();
}

Quat FreshRotation(const Transform& t) {
	return t.Parent() ? FreshRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

// Combines scales alone and leaves out the rotations between levels, so under a turned, unevenly
// scaled parent it can differ from what the full matrix does.
Vec3 FreshScale(const Transform& t) {
	return t.Parent() ? Scale(FreshScale(*t.Parent()), t.LocalScale()) : t.LocalScale();
}

// Stricter than ==: 0.0 and -0.0 count as different, and a NaN matches its own bits. T must be
// trivially copyable and have no padding, whose bytes would be compared too.
template <class T> bool SameBits(const T& a, const T& b) {
	return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every world read of `t` gives the very bits a fresh composition gives.
void ExpectFresh(const Transform& t) {
	SCOPED_TRACE(t.GetObject().Name());
	const glm::mat4 m = FreshMatrix(t);
	// Three unequal, nonzero components, so that swapped axes or a lost sign would show.
	const Vec3 probe{0.3f, -1.2f, 2.5f};
	EXPECT_TRUE(SameBits(t.LocalToWorldMatrix(), m));
	EXPECT_TRUE(SameBits(t.WorldToLocalMatrix(), glm::inverse(m)));
	EXPECT_TRUE(SameBits(t.Position(), FreshPosition(t)))
	    << ToString(t.Position()) << " vs " << ToString(FreshPosition(t));
	EXPECT_TRUE(SameBits(t.Rotation(), FreshRotation(t)));
	EXPECT_TRUE(SameBits(t.LossyScale(), FreshScale(t)));
	EXPECT_TRUE(SameBits(t.TransformPoint(probe), Apply(m, probe, 1)));
	EXPECT_TRUE(SameBits(t.TransformVector(probe), Apply(m, probe, 0)));
	EXPECT_TRUE(SameBits(t.InverseTransformPoint(probe), Apply(glm::inverse(m), probe, 1)));
	EXPECT_TRUE(SameBits(t.Forward(), FreshRotation(t) * Vec3::Forward()));
}

// A four-deep chain A > B > C > D, turned and unevenly scaled at every level, and another root.
struct Tree {
	std::array<Transform*, 4> chain;
	Transform* other;
};

// The pointers refer to objects created in `rt`, so the tree may be used only while that runtime
// lives.
Tree MakeTree(TestRuntime& rt) {
	struct Level {
		const char* name;
		Vec3 position, euler, scale;
	};
	const Level levels[] = {
	    {"A", {1, 2, 3}, {10, 20, 30}, {2, 1, 1}},
	    {"B", {0, 1, 0}, {0, 45, 0}, {1, 0.5f, 1}},
	    {"C", {0.5f, 0, -2}, {30, 0, 10}, {1, 1, 3}},
	    {"D", {0, 0, 1}, {0, -70, 5}, {0.75f, 0.75f, 0.75f}},
	};
	Tree tree{};
	Transform* parent = nullptr;
	for (size_t i = 0; i < std::size(levels); ++i) {
		Transform& t = rt.Create(levels[i].name).GetTransform();
		// A gets a null parent and stays a root; each later level hangs below the one before.
		// Local values are set after this call and are therefore relative to the new parent.
		t.SetParent(parent, false);
		t.SetLocalPosition(levels[i].position);
		t.SetLocalEulerAngles(levels[i].euler);
		t.SetLocalScale(levels[i].scale);
		tree.chain[i] = parent = &t;
	}
	tree.other = &rt.Create("Other", {-3, 0, 4}).GetTransform();
	tree.other->SetLocalEulerAngles({0, -60, 15});
	tree.other->SetLocalScale({1.5f, 1.5f, 1.5f});
	return tree;
}

// One row per way of changing a pose. A new setter needs a row here to be covered, with flags that
// also hold when the target is the leaf itself or the root.
struct Writer {
	const char* name;
	std::function<void(Transform& target, Tree& tree)> write;
	bool movesTheLeaf = true; // false: the leaf's world pose stays, up to rounding
	bool detaches = false;    // does nothing to a root
};

const Writer Writers[] = {
    {"SetPosition", [](Transform& t, Tree&) { t.SetPosition(Vec3(4, -1, 2)); }},
    {"SetLocalPosition", [](Transform& t, Tree&) { t.SetLocalPosition(Vec3(0.25f, 3, -1)); }},
    {"SetRotation", [](Transform& t, Tree&) { t.SetRotation(Quat::Euler(5, 80, -20)); }},
    {"SetLocalRotation", [](Transform& t, Tree&) { t.SetLocalRotation(Quat::Euler(40, 0, 0)); }},
    {"SetEulerAngles", [](Transform& t, Tree&) { t.SetEulerAngles(Vec3(0, 120, 0)); }},
    {"SetLocalEulerAngles", [](Transform& t, Tree&) { t.SetLocalEulerAngles(Vec3(15, 15, 15)); }},
    {"SetLocalScale", [](Transform& t, Tree&) { t.SetLocalScale(Vec3(1, 2, 0.5f)); }},
    {"SetPositionAndRotation",
     [](Transform& t, Tree&) { t.SetPositionAndRotation(Vec3(-2, 0, 1), Quat::Euler(0, 200, 0)); }},
    {"SetForward", [](Transform& t, Tree&) { t.SetForward(Vec3(1, 0.5f, -1)); }},
    {"SetUp", [](Transform& t, Tree&) { t.SetUp(Vec3(0.3f, 1, 0.2f)); }},
    {"RotateEulerSelf", [](Transform& t, Tree&) { t.Rotate(Vec3(0, 33, 0)); }},
    {"RotateEulerWorld", [](Transform& t, Tree&) { t.Rotate(Vec3(12, 0, 0), Space::World); }},
    {"RotateAxisSelf", [](Transform& t, Tree&) { t.Rotate(Vec3(1, 1, 0), 25); }},
    {"RotateAxisWorld", [](Transform& t, Tree&) { t.Rotate(Vec3(0, 0, 1), -40, Space::World); }},
    {"RotateAround", [](Transform& t, Tree&) { t.RotateAround(Vec3(5, 0, 5), Vec3::Up(), 90); }},
    {"LookAtPoint", [](Transform& t, Tree&) { t.LookAt(Vec3(9, 4, -6)); }},
    {"LookAtTransform", [](Transform& t, Tree& tree) { t.LookAt(*tree.other); }},
    {"TranslateSelf", [](Transform& t, Tree&) { t.Translate(Vec3(0, 0, 2)); }},
    {"TranslateWorld", [](Transform& t, Tree&) { t.Translate(Vec3(1, 0, 0), Space::World); }},
    {"SetParentKeepingLocal", [](Transform& t, Tree& tree) { t.SetParent(tree.other, false); }},
    // Reparenting that keeps the world pose shows its worth when the new parent moves next.
    {"SetParentKeepingWorldThenNewParentMoves",
     [](Transform& t, Tree& tree) {
	     t.SetParent(tree.other, true);
	     tree.other->Translate(Vec3(0, 1, 0));
     }},
    {"DetachKeepingLocal", [](Transform& t, Tree&) { t.SetParent(nullptr, false); }, true, true},
    {"DetachKeepingWorldThenOldParentMoves",
     [](Transform& t, Tree&) {
	     // Fetched before the detach, because Parent() returns null afterwards. Moving the old
	     // parent then shows whether the target still follows it.
	     Transform* old = t.Parent();
	     t.SetParent(nullptr, true);
	     if (old) old->Translate(Vec3(0, 1, 0));
     },
     false, true},
    {"WritesUpAndDownTheChain",
     [](Transform& t, Tree& tree) {
	     // Writes to the target, the leaf, the parent and the target again with no reads between,
	     // so a later write meets values already out of date from an earlier one.
	     t.Translate(Vec3(0, 1, 0));
	     tree.chain.back()->Rotate(Vec3(0, 10, 0));
	     if (t.Parent()) t.Parent()->SetLocalScale(Vec3(1, 1, 2));
	     t.Rotate(Vec3(0, 0, 20));
     }},
};

// What is read before the write, on the leaf alone (so the ancestors' values are read only as far
// as the leaf needs them) or on every level.
enum class Warm { Nothing, Position, Rotation, Scale, Matrix, Inverse, Version, EverythingEverywhere };
// Must list the enumerators by hand: one added to Warm but not here is never tried.
constexpr Warm Warms[] = {Warm::Nothing, Warm::Position, Warm::Rotation, Warm::Scale,
                          Warm::Matrix,  Warm::Inverse,  Warm::Version,  Warm::EverythingEverywhere};

// The results are thrown away; the call is made for whatever the transform keeps from it. Nothing
// and EverythingEverywhere read nothing here, and the test expands the latter into a loop over all
// levels.
void Read(const Transform& t, Warm what) {
	switch (what) {
	case Warm::Position:
		(void)t.Position();
		break;
	case Warm::Rotation:
		(void)t.Rotation();
		break;
	case Warm::Scale:
		(void)t.LossyScale();
		break;
	case Warm::Matrix:
		(void)t.LocalToWorldMatrix();
		break;
	case Warm::Inverse:
		(void)t.WorldToLocalMatrix();
		break;
	case Warm::Version:
		(void)t.WorldVersion();
		break;
	default:
		break;
	}
}

class TransformWriterTest : public testing::TestWithParam<Writer> {};

TEST_P(TransformWriterTest, NextReadSeesTheWriteOnTheTargetAndEverythingBelowIt) {
	const Writer& writer = GetParam();
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	// Four target levels times eight warm-ups give up to 32 runs per writer. What was read earlier
	// decides which values are kept, so a missed update may appear in only one combination.
	for (size_t level = 0; level < 4; ++level)
		for (Warm warm : Warms) {
			SCOPED_TRACE("target level " + std::to_string(level) + ", warm " +
			             std::to_string(static_cast<int>(warm)));
			// A new tree for each run, since the writers change poses and parents for good.
			Tree tree = MakeTree(rt);
			Transform& target = *tree.chain[level];
			const Transform& leaf = *tree.chain.back();
			if (!target.Parent() && writer.detaches) continue;
			if (warm == Warm::EverythingEverywhere) {
				for (Warm each : Warms)
					for (const Transform* t : tree.chain)
						Read(*t, each);
			} else {
				Read(leaf, warm);
			}
			// Composed from local values, so that taking it does not read the leaf's world matrix
			// and blur the difference between the warm-ups.
			const glm::mat4 before = FreshMatrix(leaf);
			const uint64_t version = leaf.WorldVersion();
			struct Local {
				Vec3 position;
				Quat rotation;
				Vec3 scale;
				uint32_t version;
			};
			const auto localOf = [](const Transform& t) {
				return Local{t.LocalPosition(), t.LocalRotation(), t.LocalScale(), t.LocalVersion()};
			};
			// Slots 0 to 3 hold the chain from root to leaf, slot 4 the separate root; the loop
			// after the write uses the same order.
			std::array<Local, 5> locals;
			for (size_t i = 0; i < 4; ++i)
				locals[i] = localOf(*tree.chain[i]);
			locals[4] = localOf(*tree.other);
			writer.write(target, tree);
			// Levels above the target are checked too, since some writers also move the parent or
			// the other root.
			for (const Transform* t : tree.chain)
				ExpectFresh(*t);
			ExpectFresh(*tree.other);
			// A local pose that changed, bit by bit, moved its LocalVersion on.
			for (size_t i = 0; i < 5; ++i) {
				const Transform& t = i < 4 ? *tree.chain[i] : *tree.other;
				const Local& was = locals[i];
				// The rule runs one way: a version may move while the pose stays the same, but a
				// pose may not change while its version stands.
				if (t.LocalVersion() != was.version) continue;
				EXPECT_TRUE(SameBits(t.LocalPosition(), was.position) &&
				            SameBits(t.LocalRotation(), was.rotation) && SameBits(t.LocalScale(), was.scale))
				    << t.GetObject().Name() << "'s local pose changed with its LocalVersion standing";
			}
			// Skipped for writers that keep the world pose, where rounding may or may not alter
			// the bits.
			if (writer.movesTheLeaf) {
				EXPECT_FALSE(SameBits(before, leaf.LocalToWorldMatrix())) << "the write moved nothing";
				EXPECT_NE(leaf.WorldVersion(), version);
			}
		}
}

// Row names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Writers, TransformWriterTest, testing::ValuesIn(Writers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTest, WorldVersionStaysWhileNothingAboveIsWritten) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	Tree tree = MakeTree(rt);
	const Transform& leaf = *tree.chain.back();
	const uint64_t version = leaf.WorldVersion();
	tree.other->Translate({1, 0, 0});                // another tree
	tree.chain[3]->GetObject().SetName("D renamed"); // not a pose
	(void)tree.chain[0]->Position();
	// C is the only child of B, so this leaves both the order and the pose as they were.
	tree.chain[2]->SetSiblingIndex(0);
	EXPECT_EQ(leaf.WorldVersion(), version);
	// A write to the root must reach the version of the leaf three levels below.
	tree.chain[0]->Translate({0, 0, 1});
	EXPECT_NE(leaf.WorldVersion(), version);
}

} // namespace
