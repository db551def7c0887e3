/*
 * Checks components that turn bus events or trigger contacts into calls on their own event lists.
 * A counter stands at the end of each chain, and its running total shows how many actions fired,
 * so the expected numbers add up across a test. The components are set up while the scene is being
 * built, so that their keys, values and masks are in place before it starts.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/EventAction.h"
#include "game/framework/EventSystem/EventManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// Adds one per call, so two actions firing on the same event show up as two hits.
class Counter : public Component {
public:
	int hits = 0;
	void Hit() { ++hits; }
};

TEST(EventActionTest, HearsItsKeyOnlyWhileEnabledAndTwoActionsBothRun) {
	TestRuntime rt;
	Counter* counter = nullptr;
	EventAction *a = nullptr, *b = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		counter = &ctx.CreateObject("C").AddComponent<Counter>();
		a = &ctx.CreateObject("A").AddComponent<EventAction>();
		b = &ctx.CreateObject("B").AddComponent<EventAction>();
		for (EventAction* e : {a, b}) {
			e->key = "OnGo";
			e->onEvent.AddPersistent(Handle<Counter>(counter), &Counter::Hit);
		}
		// Switched off during the build, so this action has not begun to hear its key when the
		// first event is raised.
		b->GetObject().SetActive(false);
	});
	// The total goes 1 with only a listening, 1 + 2 = 3 with both, then 3 + 1 = 4 with only b.
	// Disabling the component silences it just as deactivating its object does.
	EventManager::TriggerEvent("OnGo");
	EXPECT_EQ(counter->hits, 1);
	b->GetObject().SetActive(true);
	EventManager::TriggerEvent("OnGo");
	EXPECT_EQ(counter->hits, 3);
	a->SetEnabled(false);
	EventManager::TriggerEvent("OnGo");
	EXPECT_EQ(counter->hits, 4);
}

TEST(EventActionTest, WithValueHearsOnlyTheMatchingText) {
	TestRuntime rt;
	Counter* counter = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		counter = &ctx.CreateObject("C").AddComponent<Counter>();
		auto& e = ctx.CreateObject("E").AddComponent<EventActionWithValue>();
		e.key = "OnPick";
		e.value = "Red";
		e.onEvent.AddPersistent(Handle<Counter>(counter), &Counter::Hit);
	});
	// Neither an event without text nor one that differs in case matches "Red", so the count stays
	// at 0.
	EventManager::TriggerEvent("OnPick");
	EventManager::TriggerEvent("OnPick", "red");
	EXPECT_EQ(counter->hits, 0);
	EventManager::TriggerEvent("OnPick", "Red");
	EXPECT_EQ(counter->hits, 1);
}

TEST(EventActionTest, SlingerCountsOnlyItsModeAndMaskedLayers) {
	TestRuntime rt;
	Counter* counter = nullptr;
	SceneObject* visitor = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		counter = &ctx.CreateObject("C").AddComponent<Counter>();
		auto& zone = ctx.CreateObject("Zone");
		zone.AddComponent<BoxCollider>().isTrigger = true;
		auto& s = zone.AddComponent<EventSlinger>();
		s.mode = EventMode::TriggerExit;
		// One bit stands for each layer: 1 << 3 lets layer 3 through, while layer 0 would need bit
		// 0.
		s.mask = 1u << 3;
		s.onTriggerExit.AddPersistent(Handle<Counter>(counter), &Counter::Hit);
		// The enter list is wired to the same counter, so an entry that fired in exit mode would
		// spoil the total.
		s.onTriggerEnter.AddPersistent(Handle<Counter>(counter), &Counter::Hit);
		visitor = &ctx.CreateObject("V", {5, 0, 0});
		visitor->AddComponent<BoxCollider>();
		// Kinematic, so the visitor moves only where the test puts it.
		visitor->AddComponent<Rigidbody>().isKinematic = true;
	});
	// The layer changes while the visitor is outside the zone, so each round is a full entry and
	// exit on one layer. Two frames after each move give physics time to report the contact.
	for (int layer : {0, 3}) {
		visitor->SetLayer(layer);
		visitor->GetTransform().SetPosition({0, 0, 0});
		rt.RunFrames(2);
		visitor->GetTransform().SetPosition({5, 0, 0});
		rt.RunFrames(2);
	}
	EXPECT_EQ(counter->hits, 1); // one exit on layer 3; entries never count in exit mode
}

} // namespace
