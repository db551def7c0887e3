#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

std::vector<std::string> journal;

// Writes every hook it receives into the journal, tagged with its label.
class Probe : public Component {
public:
	std::string label = "probe";
	std::function<void(Probe&)> onEnable;
	std::function<void(Probe&)> onAwake;

protected:
	void Awake() override {
		journal.push_back(label + ".Awake");
		if (onAwake) onAwake(*this);
	}
	void OnEnable() override {
		journal.push_back(label + ".OnEnable");
		if (onEnable) onEnable(*this);
	}
	void OnDisable() override { journal.push_back(label + ".OnDisable"); }
	void Start() override { journal.push_back(label + ".Start"); }
	void Update(float) override { journal.push_back(label + ".Update"); }
	void FixedUpdate(float) override { journal.push_back(label + ".FixedUpdate"); }
	void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
	void SetUp() override { journal.clear(); }
	TestRuntime rt;
};

Probe& AddProbe(SceneObject& o, std::string label) {
	auto& p = o.AddComponent<Probe>();
	p.label = std::move(label);
	return p;
}

TEST_F(LifecycleTest, SceneLoadRunsAwakeForAllThenOnEnableThenStartBeforeFirstUpdate) {
	rt.Build([](SceneBuildContext& ctx) {
		auto& a = ctx.CreateObject("A");
		AddProbe(a, "a");
		auto& b = ctx.CreateObject("B", &a.GetTransform());
		AddProbe(b, "b");
	});
	EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
	journal.clear();
	rt.RunFrames(1);
	EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
	                                             "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButWaitsForEnableAndStart) {
	Probe* probe = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& a = ctx.CreateObject("A");
		probe = &AddProbe(a, "a");
		probe->SetEnabled(false);
	});
	rt.RunFrames(2);
	EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
	journal.clear();
	probe->SetEnabled(true);
	rt.RunFrames(1);
	EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
	SceneObject* hidden = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		hidden = &ctx.CreateObject("Hidden");
		AddProbe(*hidden, "h");
		hidden->SetActive(false);
	});
	EXPECT_TRUE(journal.empty());
	hidden->SetActive(true);
	EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
	hidden->SetActive(false);
	hidden->SetActive(true);
	EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.OnDisable", "h.OnEnable"}));
}

TEST_F(LifecycleTest, HiddenInsideOwnOnEnableGetsOnDisableAndBatchSkipsIt) {
	rt.Build([](SceneBuildContext& ctx) {
		auto& a = ctx.CreateObject("A");
		AddProbe(a, "a").onEnable = [](Probe& p) { p.SetEnabled(false); };
		AddProbe(a, "a2");
	});
	EXPECT_EQ(journal,
	          (std::vector<std::string>{"a.Awake", "a2.Awake", "a.OnEnable", "a.OnDisable", "a2.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyNullsHandlesAtOnceAndRunsOnDestroyAtFrameEnd) {
	SceneObject* parent = nullptr;
	SceneObject* child = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		parent = &ctx.CreateObject("P");
		AddProbe(*parent, "p");
		child = &ctx.CreateObject("C", &parent->GetTransform());
		AddProbe(*child, "c");
	});
	rt.RunFrames(1);
	journal.clear();
	Handle<SceneObject> ph = parent->GetHandle();
	Handle<Probe> probe(parent->GetComponent<Probe>());
	Destroy(*parent);
	EXPECT_FALSE(ph.IsAlive());
	EXPECT_FALSE(probe.IsAlive());
	EXPECT_EQ(rt.Get().FindFirstObjectOfType<Probe>(), nullptr);
	EXPECT_TRUE(journal.empty());
	rt.RunFrames(1);
	EXPECT_EQ(journal,
	          (std::vector<std::string>{"c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
	// A new object may take the freed slot; the old handle never revives.
	for (int i = 0; i < 8; ++i)
		rt.Create("reuse" + std::to_string(i));
	EXPECT_FALSE(ph.IsAlive());
}

TEST_F(LifecycleTest, AddComponentOnActiveObjectAwakesInsideAndIsFindable) {
	rt.Build([](SceneBuildContext&) {});
	auto& o = rt.Create("O");
	bool foundInAwake = false;
	auto& p = o.AddComponent<Probe>();
	(void)p;
	foundInAwake = rt.Get().FindFirstObjectOfType<Probe>() != nullptr;
	EXPECT_TRUE(foundInAwake);
	EXPECT_EQ(journal, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
}

class Derived : public Probe {};

TEST_F(LifecycleTest, FindsSeeDerivedTypesAndInactiveOnlyWhenAsked) {
	rt.Build([](SceneBuildContext& ctx) {
		ctx.CreateObject("A").AddComponent<Probe>();
		auto& b = ctx.CreateObject("B");
		b.AddComponent<Derived>();
		b.SetActive(false);
		auto& c = ctx.CreateObject("C");
		c.AddComponent<Derived>().SetEnabled(false);
	});
	EXPECT_EQ(rt.Get().FindObjectsOfType<Probe>().size(), 2u);
	EXPECT_EQ(rt.Get().FindObjectsOfType<Probe>(true).size(), 3u);
	EXPECT_EQ(&rt.Get().FindFirstObjectOfType<Derived>()->GetObject(), rt.Get().FindObjectByName("C"));
}

// The frame calls a component's per-frame hooks only when its type overrides them, whether the
// override is its own or a base's, public or not.
class OnlyLate : public Component {
public:
	int late = 0;
	void LateUpdate(float) override { ++late; }
};
class Idle : public Component {};
static_assert(Component::FrameHooksOf<Idle>() == 0);
static_assert(Component::FrameHooksOf<OnlyLate>() == Component::LateUpdateHook);
static_assert(Component::FrameHooksOf<Derived>() == (Component::UpdateHook | Component::FixedUpdateHook));

TEST_F(LifecycleTest, FrameHooksReachOverridesThroughBasesAndFollowTheHierarchyAsItChanges) {
	rt.Build([](SceneBuildContext&) {});
	auto& parent = rt.Create("Parent");
	auto& child = rt.Create("Child");
	child.AddComponent<Derived>().label = "derived";
	auto& late = child.AddComponent<OnlyLate>();
	child.AddComponent<Idle>();
	rt.Get().RunFrames(1);
	journal.clear();
	rt.Get().RunFrames(1);
	EXPECT_EQ(journal, (std::vector<std::string>{"derived.FixedUpdate", "derived.Update"}));
	EXPECT_EQ(late.late, 2);

	// Under a hidden parent, then out again, then with a hidden grandparent above.
	child.GetTransform().SetParent(&parent.GetTransform());
	parent.SetActive(false);
	EXPECT_FALSE(child.ActiveInHierarchy());
	child.GetTransform().SetParent(nullptr);
	EXPECT_TRUE(child.ActiveInHierarchy());
	auto& grandparent = rt.Create("Grandparent");
	parent.SetActive(true);
	parent.GetTransform().SetParent(&grandparent.GetTransform());
	child.GetTransform().SetParent(&parent.GetTransform());
	EXPECT_TRUE(child.ActiveInHierarchy());
	grandparent.SetActive(false);
	EXPECT_FALSE(child.ActiveInHierarchy());
	journal.clear();
	rt.Get().RunFrames(1);
	EXPECT_TRUE(journal.empty());
	EXPECT_EQ(late.late, 2);
}

// An interface some components carry beside Component: a found one sits at another address than
// its component, so a find must hand out the interface's own pointer.
class Greeter {
public:
	virtual ~Greeter() = default;
	virtual int Greeting() const = 0;
	int volume = 0;
};
class Host : public Component, public Greeter {
public:
	int Greeting() const override { return 1; }
};
class LateHost : public Host {
public:
	int Greeting() const override { return 2; }
};

// Finds keep what each concrete type is and is not; every later ask of the same types, a type
// first added after them, and a component destroyed since must still be answered as a cast would.
TEST_F(LifecycleTest, FindsAnswerEveryAskAsACastWouldAfterKeepingTheirAnswers) {
	rt.Build([](SceneBuildContext&) {});
	auto& a = rt.Create("A");
	auto& b = rt.Create("B");
	Probe& probe = a.AddComponent<Probe>();
	a.AddComponent<Idle>();
	Host& host = a.AddComponent<Host>();
	Derived& derived = b.AddComponent<Derived>();
	b.AddComponent<OnlyLate>();
	for (int ask = 0; ask < 2; ++ask) {
		EXPECT_EQ(a.GetComponent<Greeter>(), static_cast<Greeter*>(&host));
		EXPECT_EQ(a.GetComponent<Probe>(), &probe);
		EXPECT_EQ(b.GetComponent<Probe>(), &derived);
		EXPECT_EQ(b.GetComponent<Greeter>(), nullptr);
		EXPECT_EQ(b.GetComponent<Host>(), nullptr);
		EXPECT_EQ(a.GetComponent<Transform>(), &a.GetTransform());
		EXPECT_EQ(a.GetComponents<Component>().size(), 4u); // the Transform too
		EXPECT_EQ(rt.Get().FindObjectsOfType<Greeter>().size(), 1u);
	}
	LateHost& late = b.AddComponent<LateHost>();
	EXPECT_EQ(b.GetComponent<Greeter>(), static_cast<Greeter*>(&late));
	EXPECT_EQ(b.GetComponent<Greeter>()->Greeting(), 2);
	EXPECT_EQ(b.GetComponent<Host>(), &late);
	EXPECT_EQ(rt.Get().FindObjectsOfType<Greeter>().size(), 2u);
	rt.Get().Destroy(host);
	EXPECT_EQ(a.GetComponent<Greeter>(), nullptr);
	EXPECT_EQ(rt.Get().FindObjectsOfType<Host>().size(), 1u);
}

} // namespace

namespace {

// Handles look their object up in the runtime that is current: one made inside another answers for
// its own objects while it lives, the outer one's handles come back when it ends, and with no
// runtime at all a handle reads null.
TEST(HandleRuntimeTest, HandlesResolveInTheCurrentRuntimeAndComeBackWhenAnInnerOneEnds) {
	Handle<SceneObject> outer;
	{
		auto rt = std::make_unique<TestRuntime>();
		SceneObject* o = nullptr;
		rt->Build([&](SceneBuildContext& ctx) { o = &ctx.CreateObject("Outer"); });
		outer = o->GetHandle();
		{
			TestRuntime inner;
			SceneObject* i = nullptr;
			inner.Build([&](SceneBuildContext& ctx) { i = &ctx.CreateObject("Inner"); });
			EXPECT_EQ(i->GetHandle().Get(), i);
			EXPECT_NE(outer.Get(), o); // its slot is looked up among the inner runtime's
		}
		EXPECT_EQ(outer.Get(), o);
		rt.reset();
	}
	EXPECT_EQ(outer.Get(), nullptr);
}

} // namespace
