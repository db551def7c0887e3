/*
 * Runs ObjectPool against a live test runtime and checks which instances it hands out, takes back
 * and drops. The fixture's prefab attaches a component that adds its Awake, OnEnable, OnDisable
 * and OnDestroy calls to counters in the fixture, so a test can compare pool operations with the
 * hooks they caused. Handles kept across a release tell a reused instance from a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// Counts the lifecycle hooks of every pooled note.
struct Hooks {
	int awake = 0, enable = 0, disable = 0, destroy = 0;
};

class PooledNote : public Component {
public:
	Hooks* hooks = nullptr;

protected:
	void Awake() override { ++hooks->awake; }
	void OnEnable() override { ++hooks->enable; }
	void OnDisable() override { ++hooks->disable; }
	void OnDestroy() override { ++hooks->destroy; }
};

class ObjectPoolTest : public testing::Test {
protected:
	TestRuntime rt;
	Hooks hooks;
	// The hooks pointer is assigned only after AddComponent returns, and the component uses it
	// unchecked, so Awake must not run inside AddComponent.
	Prefab note{"Note", [this](SceneObject& o) { o.AddComponent<PooledNote>().hooks = &hooks; }};
};

TEST_F(ObjectPoolTest, AwakeOnceAndOnEnableAtEveryHandOut) {
	auto& parent = rt.Create("Stack").GetTransform();
	ObjectPool pool(note);
	Handle<SceneObject> first = pool.Get({1, 2, 3}, Quat::Euler(0, 90, 0), &parent);
	ASSERT_TRUE(first);
	EXPECT_EQ(first->GetTransform().Parent(), &parent);
	pool.Release(*first);
	EXPECT_FALSE(first->ActiveSelf());
	EXPECT_EQ(first->GetTransform().Parent(), pool.Root());

	Handle<SceneObject> again = pool.Get({4, 5, 6});
	EXPECT_TRUE(again == first);
	EXPECT_TRUE(again->ActiveInHierarchy());
	// A Get without a parent leaves the instance under the pool root; the earlier parent, Stack,
	// is not remembered.
	EXPECT_EQ(again->GetTransform().Parent(), pool.Root());
	EXPECT_EQ(again->GetTransform().Position(), Vec3(4, 5, 6));
	EXPECT_EQ(hooks.awake, 1);
	EXPECT_EQ(hooks.enable, 2);
	EXPECT_EQ(hooks.disable, 1);
	EXPECT_EQ(pool.TotalCount(), 1);
}

TEST_F(ObjectPoolTest, PrewarmedInstancesWakeAtTheirFirstHandOut) {
	ObjectPool pool(note);
	pool.Prewarm(3);
	EXPECT_EQ(pool.FreeCount(), 3);
	EXPECT_EQ(hooks.awake, 0);
	pool.Get({});
	EXPECT_EQ(hooks.awake, 1);
	EXPECT_EQ(hooks.enable, 1);
	// The hand-out came from the three prewarmed instances; making a new one would give 4.
	EXPECT_EQ(pool.TotalCount(), 3);
}

TEST_F(ObjectPoolTest, BadReleasesAreIgnoredWithAWarning) {
	ObjectPool pool(note);
	ObjectPool otherPool(note);
	Handle<SceneObject> mine = pool.Get({});
	Handle<SceneObject> theirs = otherPool.Get({});
	Handle<SceneObject> doomed = pool.Get({});
	pool.Release(*mine);
	pool.Release(*mine);
	pool.Release(*theirs);
	SceneObject& dying = *doomed;
	Destroy(dying);
	pool.Release(dying);
	ExpectLog(LogLevel::Warning, "ObjectPool: ignored a second release of Note(Clone)");
	ExpectLog(LogLevel::Warning,
	          "ObjectPool: ignored the release of Note(Clone), which this pool did not make");
	ExpectLog(LogLevel::Warning, "ObjectPool: ignored the release of a destroyed object");
	EXPECT_TRUE(theirs->ActiveSelf());
	EXPECT_EQ(pool.FreeCount(), 1);
	// The pool made two instances. The destroyed one no longer counts, and the other is free once
	// despite its double release.
	EXPECT_EQ(pool.TotalCount(), 1);
}

TEST_F(ObjectPoolTest, ReleaseFromATweenCompletion) {
	ObjectPool pool(note);
	Handle<SceneObject> flying = pool.Get({});
	Tw::DOMove(flying->GetTransform(), {0, 0, 5}, 0.2f).OnComplete([&pool, flying] {
		// The handle is resolved when the tween completes, so an object that died in flight is
		// skipped.
		if (SceneObject* o = flying.Get()) pool.Release(*o);
	});
	rt.RunSeconds(0.5f);
	EXPECT_EQ(pool.FreeCount(), 1);
	EXPECT_FALSE(flying->ActiveSelf());
	EXPECT_TRUE(pool.Get({}) == flying);
}

TEST_F(ObjectPoolTest, SceneUnloadDestroysInstancesAndTheNextGetMakesNew) {
	rt.Build([](SceneBuildContext&) {}, "Day1");
	ObjectPool pool(note);
	Handle<SceneObject> out = pool.Get({});
	// The first instance is still out, so this Get has to make a second, which then becomes free.
	pool.Release(*pool.Get({}));
	EXPECT_EQ(pool.TotalCount(), 2);

	rt.Build([](SceneBuildContext&) {}, "Day2");
	EXPECT_EQ(hooks.destroy, 2);
	EXPECT_FALSE(out.IsAlive());
	EXPECT_EQ(pool.TotalCount(), 0);

	Handle<SceneObject> fresh = pool.Get({});
	ASSERT_TRUE(fresh);
	// Two wakes came from the Day1 instances and the third from this new one.
	EXPECT_EQ(hooks.awake, 3);
	EXPECT_EQ(&fresh->GetScene(), &rt.Get().ActiveScene());
	EXPECT_TRUE(pool.Root()->IsAlive());
}

} // namespace
