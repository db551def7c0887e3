/*
 * Checks the event bus that links listeners to named events. Listeners are kept apart by payload
 * type as well as by name, and each raise goes through those registered for that exact pair. A
 * recording component writes down what reaches it, in order, and most checks compare that record.
 * The tests also cover the bus creating itself on first use, surviving a scene load, and coping
 * with listeners that change or vanish while an event is being raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/EventSystem/EventManager.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

class Listener : public Component {
public:
	// Each entry names the payload kind before the value, so the record shows which method was
	// reached as well as what it was given.
	std::vector<std::string> heard;
	// Runs after the entry is recorded, so a test can change registrations or destroy objects in
	// the middle of a raise without losing that call.
	std::function<void(Listener&)> onPlain;
	void Plain() {
		heard.push_back("plain");
		if (onPlain) onPlain(*this);
	}
	void Int(int v) { heard.push_back("int " + std::to_string(v)); }
	void Float(float v) { heard.push_back("float " + std::to_string(v)); }
	void Text(const std::string& v) { heard.push_back("text " + v); }
	void Object(SceneObject& o) { heard.push_back("object " + o.Name()); }
	void Item(TamrokGame::StoreSystem::StoreItemType t, const std::string& key) {
		heard.push_back(std::string(TamrokGame::StoreSystem::ToString(t)) + " " + key);
	}
};

class EventManagerTest : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([](SceneBuildContext&) {});
		// Created after the build, so the listener belongs to the scene that is already running.
		listener = &rt.Create("L").AddComponent<Listener>();
	}
	TestRuntime rt;
	Listener* listener = nullptr;
};

TEST_F(EventManagerTest, EachPayloadKindReachesOnlyItsOwnTable) {
	// The same name is registered twice with different payloads; a raise without a value must
	// reach only the first, and a raise with 3 only the second.
	EventManager::StartListening("OnLevelUp", *listener, &Listener::Plain);
	EventManager::StartListening("OnLevelUp", *listener, &Listener::Int);
	EventManager::StartListening("OnMoneyChanged", *listener, &Listener::Float);
	EventManager::StartListening("Say", *listener, &Listener::Text);
	EventManager::StartListening("Seen", *listener, &Listener::Object);
	EventManager::StartListening("OnItemEquipped", *listener, &Listener::Item);

	EventManager::TriggerEvent("OnLevelUp");
	EventManager::TriggerEvent("OnLevelUp", 3);
	EventManager::TriggerEvent("OnMoneyChanged", 12.5f);
	// The number is not converted: an int raise does not find the float listener, so this adds
	// nothing to the record.
	EventManager::TriggerEvent("OnMoneyChanged", 7); // integer table: nobody
	// A string literal has to arrive as text and not turn into some other payload kind.
	EventManager::TriggerEvent("Say", "hi");
	EventManager::TriggerEvent("Seen", listener->GetObject());
	EventManager::TriggerEvent("OnItemEquipped", TamrokGame::StoreSystem::StoreItemType::Pet,
	                           std::string("pet_dog"));
	EventManager::TriggerEvent("NeverHeard");

	// Six entries from eight raises: the int sent to the float name and the name without listeners
	// leave no trace. The float shows six decimals because std::to_string writes them.
	EXPECT_EQ(listener->heard, (std::vector<std::string>{"plain", "int 3", "float 12.500000", "text hi",
	                                                     "object L", "Pet pet_dog"}));
}

TEST_F(EventManagerTest, FirstUseCreatesOneKeptBusThatSurvivesALoad) {
	EventManager::StopListening("x", *listener, &Listener::Plain); // no bus yet: makes none
	EXPECT_EQ(rt.Get().FindObjectByName("EventManager"), nullptr);
	EXPECT_FALSE(rt.Log().Contains(EventManager::CreatedLogLine));

	auto& other = rt.Create("Other").AddComponent<Listener>();
	// The listener's object must outlive the load as well, or the second raise would have nobody
	// to reach.
	KeepAcrossLoads(other.GetObject());
	EventManager::StartListening("OnGameStarted", other, &Listener::Plain);
	EventManager::TriggerEvent("OnGameStarted");
	// Two calls have used the bus by now, yet it was created and logged once.
	EXPECT_EQ(rt.Log().CountContaining(EventManager::CreatedLogLine), 1);
	EXPECT_EQ(rt.Get().FindObjectsOfType<EventManager>().size(), 1u);

	rt.Get().LoadSceneNow("Next", [](SceneBuildContext&) {});
	// Hearing this without registering again shows that the bus kept its listeners through the
	// load.
	EventManager::TriggerEvent("OnGameStarted");
	EXPECT_EQ(other.heard, (std::vector<std::string>{"plain", "plain"}));
	EXPECT_EQ(rt.Log().CountContaining(EventManager::CreatedLogLine), 1);
}

TEST_F(EventManagerTest, ListenersAddedTwiceRunTwiceAndRemovalTakesEveryCopy) {
	EventManager::StartListening("E", *listener, &Listener::Plain);
	EventManager::StartListening("E", *listener, &Listener::Plain);
	EventManager::TriggerEvent("E");
	EXPECT_EQ(listener->heard.size(), 2u);
	// One call removes both registrations, so the count stays at 2 after the next raise.
	EventManager::StopListening("E", *listener, &Listener::Plain);
	EventManager::TriggerEvent("E");
	EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(EventManagerTest, ChangesDuringARaiseCountFromTheNextRaise) {
	auto& second = rt.Create("S").AddComponent<Listener>();
	// In the first raise the listener removes itself and adds the second, which must not run yet.
	// In the second raise only the new one runs, so each ends with one entry.
	listener->onPlain = [&](Listener& self) {
		EventManager::StopListening("E", self, &Listener::Plain);
		EventManager::StartListening("E", second, &Listener::Plain);
		EventManager::TriggerEvent("Nested", 1); // raising from inside a listener is fine
	};
	EventManager::StartListening("E", *listener, &Listener::Plain);
	EventManager::TriggerEvent("E");
	EXPECT_EQ(listener->heard.size(), 1u);
	EXPECT_TRUE(second.heard.empty());
	EventManager::TriggerEvent("E");
	EXPECT_EQ(listener->heard.size(), 1u);
	EXPECT_EQ(second.heard.size(), 1u);
}

TEST_F(EventManagerTest, AListenerThatDestroysItsObjectMidRaiseIsSafe) {
	auto& second = rt.Create("S").AddComponent<Listener>();
	// The hook runs again in the second raise, after its target is gone. A handle then gives null,
	// where a captured reference would dangle.
	Handle<Listener> secondHandle(&second);
	listener->onPlain = [secondHandle](Listener&) {
		if (Listener* s = secondHandle.Get()) Destroy(s->GetObject());
	};
	EventManager::StartListening("E", *listener, &Listener::Plain);
	EventManager::StartListening("E", second, &Listener::Plain);
	EventManager::TriggerEvent("E");
	EXPECT_TRUE(second.heard.empty()); // gone before its turn
	// Lets the destroy finish, so the next raise meets a listener that no longer exists. The first
	// one still hears both raises.
	rt.RunFrames(1);
	EventManager::TriggerEvent("E");
	EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(EventManagerTest, CheckEventListCountsTakenSuffixes) {
	auto& bus = EventManager::instance();
	// Two rounds, so that the search is also tried past single digits. With Spot0 to Spot11 taken,
	// the answer is "Spot12" and the stored total is 13.
	for (int taken : {2, 12}) {
		bus.eventDictionary.clear();
		// Indexing alone creates an empty entry, which is enough to mark the name as taken.
		for (int i = 0; i < taken; ++i)
			bus.eventDictionary["Spot" + std::to_string(i)];
		EXPECT_EQ(bus.CheckEventListAndReturnEventName("Spot"), "Spot" + std::to_string(taken));
		EXPECT_EQ(bus.eventTotal["Spot"], taken + 1);
	}
}

} // namespace
