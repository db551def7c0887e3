#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsSystem.h"
#include "engine/save/ISaveable.h"
#include "engine/save/SaveSystem.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace Wayside {

std::vector<std::string> journal;

// Keeps a count; journals its load and its Awake so the order can be checked.
class Counter : public Engine::Component, public Engine::ISaveable {
public:
	int count = 0;
	bool allowSave = true;

	std::string OnSave() override { return std::to_string(count); }
	void OnLoad(const std::string& record) override {
		journal.push_back(Object().Name() + ".OnLoad(" + record + ")");
		count = std::stoi(record);
	}
	bool OnSaveCondition() override { return allowSave; }

protected:
	void Awake() override { journal.push_back(Object().Name() + ".Awake"); }
};

// Writes its text into the save pass's string, as the saveables asked for long records every
// frame do.
class Label : public Engine::Component, public Engine::ISaveable {
public:
	std::string text;

	std::string OnSave() override { return text; }
	void WriteRecord(std::string& out) override { out.assign(text); }
	void OnLoad(const std::string& record) override { text = record; }
};

// Tells the pass what its record is made from, and counts how often it is asked for the text.
class Gauge : public Engine::Component, public Engine::ISaveable {
public:
	int level = 0;
	int asked = 0;
	bool allowSave = true;

	std::string OnSave() override { return std::to_string(level); }
	void WriteRecord(std::string& out) override {
		++asked;
		out = OnSave();
	}
	std::optional<uint64_t> RecordInputs() override { return static_cast<uint64_t>(level); }
	void OnLoad(const std::string& record) override { level = std::stoi(record); }
	bool OnSaveCondition() override { return allowSave; }
};

} // namespace Wayside

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using Wayside::Counter;
using Wayside::Gauge;
using Wayside::journal;
using Wayside::Label;

RecordStore& Records() {
	return Runtime::Current().Get<PrefsSystem>().Records();
}

class SaveSystemTest : public testing::Test {
protected:
	void SetUp() override {
		journal.clear();
		rt.Get().Get<SaveSystem>();
	}
	TestRuntime rt;
};

TEST_F(SaveSystemTest, RecordsReachSaveablesBeforeAwakeAndOnlyWhereOneExists) {
	Records().WriteAll({{"Level1/A/Wayside.Counter", "5"}, {"Level1/Hidden/Wayside.Counter", "7"}});
	Counter* a = nullptr;
	rt.Build(
	    [&](SceneBuildContext& ctx) {
		    a = &ctx.CreateObject("A").AddComponent<Counter>();
		    ctx.CreateObject("B").AddComponent<Counter>();
		    auto& hidden = ctx.CreateObject("Hidden");
		    hidden.AddComponent<Counter>();
		    hidden.SetActive(false);
	    },
	    "Level1");
	EXPECT_EQ(journal, (std::vector<std::string>{"A.OnLoad(5)", "Hidden.OnLoad(7)", "A.Awake", "B.Awake"}));
	EXPECT_EQ(a->count, 5);
}

TEST_F(SaveSystemTest, SameNamedSiblingsAndRepeatedTypesGetDistinctKeys) {
	std::vector<Component*> saveables;
	rt.Build(
	    [&](SceneBuildContext& ctx) {
		    auto& site = ctx.CreateObject("Site");
		    for (int i = 0; i < 3; ++i)
			    saveables.push_back(
			        &ctx.CreateObject("Area_Bath", &site.GetTransform()).AddComponent<Counter>());
		    auto& secondSite = ctx.CreateObject("Site");
		    saveables.push_back(
		        &ctx.CreateObject("Area_Bath", &secondSite.GetTransform()).AddComponent<Counter>());
		    auto& named = ctx.CreateObject("Area_Bath", &site.GetTransform());
		    ctx.SetSaveId(named, "bath-main");
		    saveables.push_back(&named.AddComponent<Counter>());
		    saveables.push_back(&named.AddComponent<Counter>());
	    },
	    "Level1");
	const char* expected[] = {
	    "Level1/Site/Area_Bath/Wayside.Counter",
	    "Level1/Site/Area_Bath[1]/Wayside.Counter",
	    "Level1/Site/Area_Bath[2]/Wayside.Counter",
	    "Level1/Site[1]/Area_Bath/Wayside.Counter",
	    "bath-main/Wayside.Counter",
	    "bath-main/Wayside.Counter#1",
	};
	// Ids are fixed at build: a run-time sibling or a destroyed one shifts nothing.
	SceneObject& site = saveables[0]->GetObject().GetTransform().Parent()->GetObject();
	Runtime::Current().CreateObject("Area_Bath", &site.GetTransform()).AddComponent<Counter>();
	Destroy(saveables[0]->GetObject());
	for (size_t i = 1; i < saveables.size(); ++i)
		EXPECT_EQ(SaveSystem::RecordKey(*saveables[i]), expected[i]);
	rt.RunFrames(1);
	SaveSystem::SaveAll();
	EXPECT_EQ(Records().Count(), saveables.size() - 1); // the run-time object has no id
}

TEST_F(SaveSystemTest, AFalseSaveConditionKeepsTheOldRecord) {
	Records().WriteAll({{"Level1/Held/Wayside.Counter", "3"}, {"Level1/Free/Wayside.Counter", "3"}});
	Counter *held = nullptr, *free = nullptr;
	rt.Build(
	    [&](SceneBuildContext& ctx) {
		    held = &ctx.CreateObject("Held").AddComponent<Counter>();
		    free = &ctx.CreateObject("Free").AddComponent<Counter>();
	    },
	    "Level1");
	held->count = free->count = 9;
	held->allowSave = false;
	int transactions = Records().TransactionCount();
	SaveSystem::SaveAll();
	EXPECT_EQ(Records().TransactionCount(), transactions + 1); // one for the scene; nothing kept
	EXPECT_EQ(SaveSystem::GetRecord("Level1/Held/Wayside.Counter"), "3");
	EXPECT_EQ(SaveSystem::GetRecord("Level1/Free/Wayside.Counter"), "9");
}

TEST_F(SaveSystemTest, KeptObjectsSaveUnderKeptAndFindThatRecordOnTheirFirstLoad) {
	auto build = [](SceneBuildContext& ctx) { ctx.CreateObject("Manager").AddComponent<Counter>(); };
	rt.Build(build, "Level1");
	Counter* manager = FindFirstObjectOfType<Counter>();
	KeepAcrossLoads(manager->GetObject());
	manager->count = 4;
	SaveSystem::SaveAll();
	EXPECT_EQ(SaveSystem::GetRecord("Kept/Manager/Wayside.Counter"), "4");
	EXPECT_FALSE(SaveSystem::GetRecord("Level1/Manager/Wayside.Counter"));

	TestRuntime next; // the next session
	next.Get().Get<SaveSystem>();
	Runtime::Current().Get<PrefsSystem>().Records().WriteAll({{"Kept/Manager/Wayside.Counter", "4"}});
	next.Build(build, "Level1");
	EXPECT_EQ(FindFirstObjectOfType<Counter>()->count, 4);
}

// --- write-through ---------------------------------------------------------------------------------

TEST_F(SaveSystemTest, AChangeIsWrittenAtTheEndOfItsFrameAndAQuietFrameWritesNothing) {
	rt.Build([](SceneBuildContext& ctx) { ctx.CreateObject("Tray").AddComponent<Counter>(); }, "Level1");
	rt.RunFrames(1); // the first frame writes the fresh record
	EXPECT_EQ(SaveSystem::GetRecord("Level1/Tray/Wayside.Counter"), "0");
	const int transactions = Records().TransactionCount();
	rt.RunFrames(5);
	EXPECT_EQ(Records().TransactionCount(), transactions);
	FindFirstObjectOfType<Counter>()->count = 3;
	rt.RunFrames(1);
	EXPECT_EQ(SaveSystem::GetRecord("Level1/Tray/Wayside.Counter"), "3");
	EXPECT_EQ(Records().TransactionCount(), transactions + 1);
}

// One end-of-frame pass saves the scene and the kept objects: changes on both sides of a frame end
// it together, each side in its own write, and a quiet side writes nothing.
TEST_F(SaveSystemTest, ChangesInTheSceneAndInKeptObjectsEndTheSameFrame) {
	rt.Build(
	    [](SceneBuildContext& ctx) {
		    ctx.CreateObject("Tray").AddComponent<Counter>();
		    ctx.CreateObject("Manager").AddComponent<Gauge>();
	    },
	    "Level1");
	Counter& tray = *FindFirstObjectOfType<Counter>();
	Gauge& manager = *FindFirstObjectOfType<Gauge>();
	KeepAcrossLoads(manager.GetObject());
	rt.RunFrames(1);
	struct Step {
		const char* name;
		int count, level;
		int writes; // transactions the next frame makes
	};
	const Step steps[] = {
	    {"Both", 1, 1, 2}, {"SceneOnly", 2, 1, 1}, {"KeptOnly", 2, 3, 1}, {"Neither", 2, 3, 0}};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.name);
		tray.count = step.count;
		manager.level = step.level;
		const int transactions = Records().TransactionCount();
		rt.RunFrames(1);
		EXPECT_EQ(SaveSystem::GetRecord("Level1/Tray/Wayside.Counter"), std::to_string(step.count));
		EXPECT_EQ(SaveSystem::GetRecord("Kept/Manager/Wayside.Gauge"), std::to_string(step.level));
		EXPECT_EQ(Records().TransactionCount(), transactions + step.writes);
	}
}

// The pass hands one string from saveable to saveable: a record written into it (long, short or
// empty after a longer one) and the next saveable's default record both end the frame whole.
TEST_F(SaveSystemTest, RecordsWrittenIntoThePassStringEndTheFrameWhole) {
	rt.Build(
	    [](SceneBuildContext& ctx) {
		    ctx.CreateObject("Sign").AddComponent<Label>();
		    ctx.CreateObject("Tray").AddComponent<Counter>();
	    },
	    "Level1");
	Label& sign = *FindFirstObjectOfType<Label>();
	Counter& tray = *FindFirstObjectOfType<Counter>();
	struct Step {
		const char* text;
		int count;
	};
	const Step steps[] = {{"a label well past the length kept inside a string", 1},
	                      {"short", 2},
	                      {"", 3},
	                      {"long again, longer than the short-string storage", 40}};
	for (const Step& step : steps) {
		sign.text = step.text;
		tray.count = step.count;
		rt.RunFrames(1);
		EXPECT_EQ(SaveSystem::GetRecord("Level1/Sign/Wayside.Label"), step.text);
		EXPECT_EQ(SaveSystem::GetRecord("Level1/Tray/Wayside.Counter"), std::to_string(step.count));
	}
}

// The pass compares against the store's text without looking the key up each frame; whatever the
// store or the key goes through, an unchanged record must still end the frame on its key, and be
// rewritten only when the store lost it.
struct StoreEvent {
	const char* name;
	void (*apply)(Counter& tray);
	const char* key; // where the record must be after the next frame
	bool rewritten;
};

const StoreEvent StoreEvents[] = {
    {"Nothing", [](Counter&) {}, "Level1/Tray/Wayside.Counter", false},
    {"DeleteAll", [](Counter&) { SaveSystem::DeleteAll(); }, "Level1/Tray/Wayside.Counter", true},
    {"DeleteThisKey", [](Counter&) { Records().Delete("Level1/Tray/Wayside.Counter"); },
     "Level1/Tray/Wayside.Counter", true},
    {"DeleteAnotherKey",
     [](Counter&) {
	     Records().WriteAll({{"Level0/Gone/Wayside.Counter", "1"}});
	     Records().Delete("Level0/Gone/Wayside.Counter");
     },
     "Level1/Tray/Wayside.Counter", false},
    {"WrittenByOthers",
     [](Counter&) {
	     Records().WriteAll({{"Level1/Tray/Wayside.Counter", "9"}});
     },
     "Level1/Tray/Wayside.Counter", true},
    {"SaveIdSet", [](Counter& tray) { tray.Object().SetSaveId("tray"); }, "tray/Wayside.Counter", true},
    {"KeptAcrossLoads", [](Counter& tray) { KeepAcrossLoads(tray.Object()); }, "Kept/Tray/Wayside.Counter",
     true},
};

class SaveStoreEventTest : public testing::TestWithParam<StoreEvent> {};

TEST_P(SaveStoreEventTest, AnUnchangedRecordEndsTheFrameOnItsKey) {
	TestRuntime rt;
	rt.Get().Get<SaveSystem>();
	rt.Build(
	    [](SceneBuildContext& ctx) {
		    ctx.CreateObject("Tray").AddComponent<Counter>().count = 4;
		    ctx.CreateObject("Shelf").AddComponent<Counter>();
	    },
	    "Level1");
	rt.RunFrames(2);
	const int transactions = Records().TransactionCount();
	GetParam().apply(*FindFirstObjectOfType<Counter>());
	const int own = Records().TransactionCount() - transactions; // a write the event made itself
	rt.RunFrames(1);
	EXPECT_EQ(SaveSystem::GetRecord(GetParam().key), "4");
	EXPECT_EQ(Records().TransactionCount(), transactions + own + (GetParam().rewritten ? 1 : 0));
	rt.RunFrames(2); // and nothing again after
	EXPECT_EQ(Records().TransactionCount(), transactions + own + (GetParam().rewritten ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Events, SaveStoreEventTest, testing::ValuesIn(StoreEvents),
                         [](const auto& info) { return std::string(info.param.name); });

// A saveable that says what its record is made from is asked for the text only when that changed;
// whatever else happens to the store or the key in between, the kept text still ends the frame on
// the key, as an asked-for one would.
TEST_F(SaveSystemTest, ARecordMadeFromKnownInputsIsAskedForOnlyWhenTheyChange) {
	rt.Build([](SceneBuildContext& ctx) { ctx.CreateObject("Dial").AddComponent<Gauge>(); }, "Level1");
	Gauge& dial = *FindFirstObjectOfType<Gauge>();
	struct Step {
		const char* name;
		void (*apply)(Gauge& dial);
		const char* key;
		const char* record;
		int asked; // times asked for the text in the frame after
	};
	const Step steps[] = {
	    {"FirstFrame", [](Gauge&) {}, "Level1/Dial/Wayside.Gauge", "0", 1},
	    {"QuietFrame", [](Gauge&) {}, "Level1/Dial/Wayside.Gauge", "0", 0},
	    {"Raised", [](Gauge& g) { g.level = 5; }, "Level1/Dial/Wayside.Gauge", "5", 1},
	    {"SetToTheSame", [](Gauge& g) { g.level = 5; }, "Level1/Dial/Wayside.Gauge", "5", 0},
	    {"DeleteAll", [](Gauge&) { SaveSystem::DeleteAll(); }, "Level1/Dial/Wayside.Gauge", "5", 0},
	    {"WrittenByOthers",
	     [](Gauge&) {
		     Records().WriteAll({{"Level1/Dial/Wayside.Gauge", "9"}});
	     },
	     "Level1/Dial/Wayside.Gauge", "5", 0},
	    {"SaveIdSet", [](Gauge& g) { g.Object().SetSaveId("dial"); }, "dial/Wayside.Gauge", "5", 0},
	    {"Lowered", [](Gauge& g) { g.level = -2; }, "dial/Wayside.Gauge", "-2", 1},
	    {"RaisedWhileHeld",
	     [](Gauge& g) {
		     g.allowSave = false;
		     g.level = 7;
	     },
	     "dial/Wayside.Gauge", "-2", 0},
	    {"StillHeld", [](Gauge&) {}, "dial/Wayside.Gauge", "-2", 0},
	    {"Released", [](Gauge& g) { g.allowSave = true; }, "dial/Wayside.Gauge", "7", 1},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.name);
		step.apply(dial);
		const int asked = dial.asked;
		rt.RunFrames(1);
		EXPECT_EQ(SaveSystem::GetRecord(step.key), step.record);
		EXPECT_EQ(dial.asked - asked, step.asked);
	}
}

TEST_F(SaveSystemTest, TwoSaveablesOnOneKeyWarnOnceAndTheLaterWins) {
	rt.Build(
	    [](SceneBuildContext& ctx) {
		    for (int count : {1, 2}) {
			    auto& o = ctx.CreateObject("Tray");
			    ctx.SetSaveId(o, "tray");
			    o.AddComponent<Counter>().count = count;
		    }
	    },
	    "Level1");
	rt.RunFrames(10);
	EXPECT_EQ(SaveSystem::GetRecord("tray/Wayside.Counter"), "2");
	EXPECT_EQ(rt.Log().CountContaining("share the record key tray/Wayside.Counter"), 1);
	ExpectLog(LogLevel::Warning, "share the record key tray/Wayside.Counter");
}

// --- when records are written, and that they last ------------------------------------------------

struct Trigger {
	const char* name;
	void (*fire)(TestRuntime&); // may end the runtime (null it)
};

const Trigger Triggers[] = {
    {"FrameEnd", [](TestRuntime& rt) { rt.RunFrames(1); }},
    {"SaveAll", [](TestRuntime&) { SaveSystem::SaveAll(); }},
    {"Pause", [](TestRuntime& rt) { rt.Get().ApplicationPause(true); }},
    {"SceneUnload", [](TestRuntime& rt) { rt.Build([](SceneBuildContext&) {}, "Level2"); }},
    {"Quit", [](TestRuntime&) {}}, // the runtime's end saves
};

class SaveTriggerTest : public testing::TestWithParam<Trigger> {};

TEST_P(SaveTriggerTest, RecordsAreWrittenAndReadBackByTheNextSession) {
	TempDir dir;
	RuntimeOptions options = TestRuntime::DefaultOptions();
	options.dataDir = dir.Path();
	auto build = [](SceneBuildContext& ctx) { ctx.CreateObject("Tray").AddComponent<Counter>(); };
	{
		TestRuntime rt(options);
		rt.Get().Get<SaveSystem>();
		rt.Build(build, "Level1");
		FindFirstObjectOfType<Counter>()->count = 12;
		GetParam().fire(rt);
		if (std::string(GetParam().name) != "Quit") {
			EXPECT_EQ(SaveSystem::GetRecord("Level1/Tray/Wayside.Counter"), "12");
			// So the quit's save cannot be what the next session reads.
			if (auto* tray = FindFirstObjectOfType<Counter>()) tray->allowSave = false;
		}
	}
	journal.clear();
	TestRuntime rt(options);
	rt.Get().Get<SaveSystem>();
	rt.Build(build, "Level1");
	EXPECT_EQ(journal, (std::vector<std::string>{"Tray.OnLoad(12)", "Tray.Awake"}));
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Triggers, SaveTriggerTest, testing::ValuesIn(Triggers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
