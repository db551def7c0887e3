/*
 * Checks the lifetime of singleton components: creation on first access, survival across scene
 * loads, removal of later copies and replacement after destruction. The manager below counts its
 * own start callback, since an instance can be reached both through Instance and through its
 * normal wake-up, and must still be set up just once.
 */
#include <gtest/gtest.h>

#include "game/framework/Singleton/SingletonBehaviour.h"
#include "tests/support/TestRuntime.h"

namespace Fixtures {

// The namespace is part of the expected object name, "Fixtures.Manager", so the type cannot move
// into the unnamed one.
class Manager : public TamrokGame::Singleton::SingletonBehaviour<Manager> {
public:
	int childAwakes = 0;
	bool keptAtChildAwake = false;

protected:
	void ChildAwake() override {
		++childAwakes;
		// Noted inside the callback to show that the move to the kept scene is already done when
		// derived code runs.
		keptAtChildAwake = &GetObject().GetScene() == &Engine::Runtime::Current().KeptScene();
	}
};

// Reaches the manager from its own creation callback, before the manager's own callback ran.
class EarlyCaller : public Engine::Component {
public:
	Manager* reached = nullptr;

protected:
	void Awake() override { reached = &Manager::Instance(); }
};

} // namespace Fixtures

namespace {

using namespace Engine;
using Fixtures::Manager;

TEST(SingletonTest, FirstAccessCreatesAnObjectNamedAfterTheFullTypeName) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	Manager& first = Manager::Instance();
	EXPECT_EQ(first.GetObject().Name(), "Fixtures.Manager");
	EXPECT_EQ(&Manager::Instance(), &first);
	EXPECT_EQ(first.childAwakes, 1);
}

TEST(SingletonTest, KeptManagerUnderAParentBecomesARootAndTheNextCopyRemovesItsComponent) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext& ctx) {
		auto& parent = ctx.CreateObject("Managers");
		auto& m = ctx.CreateObject("Manager", &parent.GetTransform()).AddComponent<Manager>();
		// The manager starts below a parent and has to be detached, or it would stay tied to an
		// object of the scene that is about to go.
		m.keepAcrossLoads = true;
	});
	Manager& kept = Manager::Instance();
	EXPECT_EQ(kept.GetObject().GetTransform().Parent(), nullptr);
	EXPECT_TRUE(kept.keptAtChildAwake);

	rt.Get().LoadSceneNow("Next",
	                      [](SceneBuildContext& ctx) { ctx.CreateObject("Copy").AddComponent<Manager>(); });
	EXPECT_EQ(&Manager::Instance(), &kept);
	EXPECT_EQ(kept.childAwakes, 1);
	// The copy loses its component by the end of the next frame, so the lookup waits for one.
	rt.RunFrames(1);
	SceneObject* copy = rt.Get().FindObjectByName("Copy");
	ASSERT_NE(copy, nullptr); // the object stays
	EXPECT_EQ(copy->GetComponent<Manager>(), nullptr);
}

TEST(SingletonTest, InstanceReachedFromAnotherCallbackFirstStillSurvives) {
	TestRuntime rt;
	Fixtures::EarlyCaller* caller = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		// The caller is created first and wakes first. Instance must then find the manager already
		// in the scene, named "Manager", and not create a second one.
		caller = &ctx.CreateObject("Caller").AddComponent<Fixtures::EarlyCaller>();
		ctx.CreateObject("Manager").AddComponent<Manager>();
	});
	ASSERT_NE(caller->reached, nullptr);
	EXPECT_EQ(caller->reached->GetObject().Name(), "Manager");
	EXPECT_EQ(&Manager::Instance(), caller->reached);
	EXPECT_EQ(caller->reached->childAwakes, 1);
}

TEST(SingletonTest, ADestroyedInstanceIsReplacedOnNextAccess) {
	TestRuntime rt;
	rt.Build([](SceneBuildContext&) {});
	// A handle can still be asked after the object is gone, which a plain reference does not
	// allow. No frame runs between destroying and the next access, so the replacement has to come
	// at once.
	Handle<Manager> first(&Manager::Instance());
	Destroy(first->GetObject());
	Manager& second = Manager::Instance();
	EXPECT_FALSE(first.IsAlive());
	EXPECT_TRUE(second.IsAlive());
}

} // namespace
