/*
 * Checks the order in which an event calls its bindings, and what adding or removing a listener or
 * destroying its owner does to the calls. The fixture's targets write into one shared log, which a
 * test compares with the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

class Target : public Component {
public:
	std::vector<std::string>* log = nullptr;
	std::string label;
	void Hit(int n) { log->push_back(label + " " + std::to_string(n)); }
	void Ping() { log->push_back(label + " ping"); }
};

class EventTest : public ::testing::Test {
protected:
	Target& Make(std::string label) {
		// Create reads label here, before the move below empties it.
		auto& t = rt.Create(label).AddComponent<Target>();
		t.log = &log;
		t.label = std::move(label);
		return t;
	}
	TestRuntime rt;
	std::vector<std::string> log;
};

TEST_F(EventTest, PersistentBindingsRunBeforeRunTimeListenersInTheirOwnOrder) {
	Event<int> e;
	Target& a = Make("a");
	Target& b = Make("b");
	// Added first but called last, since persistent bindings go ahead of it.
	e.AddListener(Handle<Target>(&b), &Target::Hit);
	e.AddPersistent(Handle<Target>(&a), &Target::Hit);
	e.AddPersistent(Handle<Target>(&b), &Target::Hit, 0); // a fixed argument, ignoring the event's
	e.Invoke(7);
	EXPECT_EQ(log, (std::vector<std::string>{"a 7", "b 0", "b 7"}));
}

TEST_F(EventTest, ChangesDuringAnInvokeCountFromTheNextAndNestedInvokesSeeTheirOwnStart) {
	Event<int> e;
	Target& a = Make("a");
	Target& late = Make("late");
	bool nested = false;
	// An empty handle means the listener has no owner, and it is still called.
	e.AddListener(AnyHandle(), [&](int n) {
		log.push_back("first " + std::to_string(n));
		if (n == 1) {
			e.AddListener(Handle<Target>(&late), &Target::Hit);
			if (!nested) {
				nested = true;
				e.Invoke(2); // sees the listener just added
			}
		}
	});
	e.AddListener(Handle<Target>(&a), &Target::Hit);
	// The outer call goes on with the list it started with: after the nested call it reaches a,
	// but not late.
	e.Invoke(1);
	EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2", "a 2", "late 2", "a 1"}));
}

TEST_F(EventTest, DeadOwnersAreSkippedDisabledOnesStillCalledAndRemovalTakesEveryCopy) {
	Event<int> e;
	Target& a = Make("a");
	Target& gone = Make("gone");
	e.AddListener(Handle<Target>(&a), &Target::Hit);
	e.AddListener(Handle<Target>(&a), &Target::Hit);
	e.AddListener(Handle<Target>(&gone), &Target::Hit);
	Destroy(gone.GetObject());
	a.SetEnabled(false);
	e.Invoke(3);
	EXPECT_EQ(log, (std::vector<std::string>{"a 3", "a 3"}));
	EXPECT_EQ(e.ListenerCount(), 2); // the dead one was pruned
	// One removal takes both copies of a, so the log stays at two entries.
	e.RemoveListener(Handle<Target>(&a), &Target::Hit);
	e.Invoke(4);
	EXPECT_EQ(log.size(), 2u);
}

} // namespace
