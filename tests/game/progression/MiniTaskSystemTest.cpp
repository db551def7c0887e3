#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/save/SaveSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/CameraSystem/CameraManager.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/MoneySpawner.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/MiniTaskSystem/MiniTaskCompleted.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskStation.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;

const char* TasksJson = R"([
  {"name": "checkin", "taskName": "TakeInCustomer", "description": "Check in 3 guests", "count": 3, "reward": 40},
  {"name": "food", "taskName": "GiveFood", "description": "Serve 2 meals", "count": 2, "reward": 60},
  {"name": "toilet", "taskName": "CleanToilet", "description": "Clean a toilet", "count": 1, "reward": 10},
  {"name": "grass_rep", "taskName": "CutGrass", "description": "Cut lawns", "count": 5, "reward": 5},
  {"name": "steal_rep", "taskName": "Steal", "description": "Pick a lock", "count": 1, "reward": 7}
])";

struct Spawn {
	int count;
	float value;
};

class RecordingSpawner : public Component, public IMoneySpawner {
public:
	void Spawn(int count, float value, Vec3, float, Vec3, bool, float, bool) override {
		spawns.push_back({count, value});
	}
	std::vector<::Spawn> spawns;
};

// A work station that counts steps of one key (the desk, the food truck's counter).
class KeyStation : public Component, public IMiniTaskStation {
public:
	std::string key;
	bool SendsMiniTaskStep(std::string_view k) const override { return k == key; }
};

// The level's chain in small: check-in at the desk, meals at a food truck that is still locked,
// then a toilet; two repeatables. The panel is a plain object tree with its widgets.
class ChainScene {
public:
	explicit ChainScene(RuntimeOptions options = TestRuntime::DefaultOptions()) : rt(options) {}

	// panelLast: the panel wakes after the chain instead of before it. firstUntargeted: the first
	// entry points at nothing.
	void Build(bool truckUnlocked = false, const char* firstTask = "checkin", bool panelLast = false,
	           bool firstUntargeted = false) {
		RegisterProgressionAssets(AssetSystem::Current());
		AssetSystem::Current().LoadTexts({{"mini_tasks.json", TasksJson}});
		rt.Get().Get<SaveSystem>();
		rt.Build([&](SceneBuildContext& ctx) {
			auto& hud = ctx.CreateObject("MiniTaskPanel");
			auto& ui = hud.AddComponent<MiniTaskUI>();
			auto widget = [&]<class T>(const char* name) -> T& {
				return ctx.CreateObject(name, &hud.GetTransform()).AddComponent<T>();
			};
			ui.description = HandleOf(widget.operator()<Ui::Text>("Description"));
			ui.count = HandleOf(widget.operator()<Ui::Text>("Count"));
			ui.countSlider = HandleOf(widget.operator()<Ui::Slider>("Slider"));
			ui.reward = HandleOf(widget.operator()<Ui::Text>("Reward"));
			ui.icon = HandleOf(widget.operator()<Ui::Image>("Icon"));
			ui.taskGroup = HandleOf(widget.operator()<Ui::CanvasGroup>("TaskGroup"));
			ui.claimGroup = HandleOf(widget.operator()<Ui::CanvasGroup>("ClaimGroup"));
			ui.claimButton = HandleOf(widget.operator()<Ui::Button>("ClaimButton"));
			ui.focusButton = HandleOf(widget.operator()<Ui::Button>("FocusButton"));
			auto& hand = ctx.CreateObject("Hand", &hud.GetTransform());
			hand.SetActive(false);
			ui.hand = HandleOf(hand);

			auto& desk = ctx.CreateObject("Desk");
			desk.AddComponent<KeyStation>().key = "TakeInCustomer";
			auto& truck = ctx.CreateObject("FoodTruck");
			ctx.CreateObject("Counter", &truck.GetTransform()).AddComponent<KeyStation>().key = "GiveFood";
			truck.SetActive(truckUnlocked);
			// Bought, but only a stand-in for toilets not yet built: nothing sends its steps.
			auto& toilets = ctx.CreateObject("ToiletStandIn");
			ctx.CreateObject("Tokens").AddComponent<RecordingSpawner>();
			for (auto [name, active, priority] :
			     {std::tuple{"MainFollow", true, 10}, {"MiniTaskCamera", false, 20}}) {
				auto& cam = ctx.CreateObject(name);
				cam.AddComponent<VirtualCamera>();
				auto& c = cam.AddComponent<TamrokGame::CameraSystem::CameraObject>();
				c.shouldStartActive = active;
				c.priority = priority;
			}
			ctx.CreateObject("Cameras").AddComponent<TamrokGame::CameraSystem::CameraManager>();
			auto& watcher = ctx.CreateObject("GemsAfterCheckIn").AddComponent<MiniTaskCompleted>();
			watcher.delay = 0.5f;
			watcher.OnCompleted.AddListener([this] { ++watcherCalls; });

			auto& o = ctx.CreateObject("MiniTasks");
			ctx.SetSaveId(o, "MiniTasks");
			auto& system = o.AddComponent<MiniTaskSystem>();
			system.miniTaskUI = HandleOf(ui);
			system.miniTasks = {Entry(firstTask, firstUntargeted ? nullptr : &desk), Entry("food", &truck),
			                    Entry("toilet", &toilets)};
			system.repeatables = {Entry("grass_rep", nullptr), Entry("steal_rep", nullptr)};
			system.OnMiniTaskStart.AddListener([this](int i) { started.push_back(i); });
			system.OnMiniTaskComplete.AddListener([this](int i) { completed.push_back(i); });
			if (panelLast) hud.GetTransform().SetParent(&ctx.CreateObject("LateHud").GetTransform(), false);
		});
	}
	static MiniTask Entry(const char* task, SceneObject* target) {
		MiniTask t;
		t.miniTaskSO = Assets<MiniTaskSO>::Get(task);
		if (target) t.target = HandleOf(*target);
		return t;
	}
	SceneObject& Named(std::string_view name) { // hidden objects included
		SceneObject* found = nullptr;
		rt.Get().VisitObjects(true, [&](SceneObject& o) {
			if (o.Name() == name) found = &o;
			return found == nullptr;
		});
		return *found;
	}
	MiniTaskSystem& System() { return *FindFirstObjectOfType<MiniTaskSystem>(); }
	MiniTaskUI& Ui() { return *FindFirstObjectOfType<MiniTaskUI>(); }
	std::string CountText() { return Ui().count->GetText(); }
	bool ClaimViewShown() { return Ui().claimGroup->interactable; }
	std::string ActiveName() {
		MiniTask* a = System().ActiveMiniTask();
		return a && a->miniTaskSO ? a->miniTaskSO->name : "none";
	}
	const std::vector<::Spawn>& Spawns() { return FindFirstObjectOfType<RecordingSpawner>()->spawns; }
	void Steps(const char* key, int n) {
		for (int i = 0; i < n; ++i)
			System().IncreaseStep(key);
	}
	void ClaimNow() {
		rt.RunSeconds(0.3f); // the claim view comes 0.25 s after the last step
		Ui().claimButton->onClick.Invoke();
	}

	TestRuntime rt;
	std::vector<int> started, completed;
	int watcherCalls = 0;
};

class MiniTaskTest : public ChainScene, public testing::Test {};

TEST_F(MiniTaskTest, StepsFillTheCountAndAnUntappedClaimPaysAfterThreeSeconds) {
	Build();
	rt.RunFrames(1);
	EXPECT_EQ(ActiveName(), "checkin");
	EXPECT_EQ(Ui().description->GetText(), "Check in 3 guests");
	EXPECT_EQ(Ui().reward->GetText(), "40");
	EXPECT_EQ(CountText(), "0/3");

	Steps("TakeInCustomer", 2);
	EXPECT_EQ(CountText(), "2/3");
	EXPECT_TRUE(completed.empty());
	Steps("TakeInCustomer", 1);
	EXPECT_EQ(CountText(), "3/3");
	EXPECT_EQ(completed, std::vector<int>{0});
	EXPECT_FALSE(System().IsCompleted(0)); // done but not yet claimed

	rt.RunSeconds(0.2f);
	EXPECT_FALSE(ClaimViewShown());
	rt.RunSeconds(0.1f);
	EXPECT_TRUE(ClaimViewShown());
	rt.RunSeconds(2.8f);
	EXPECT_TRUE(Spawns().empty());
	rt.RunSeconds(0.3f);
	ASSERT_EQ(Spawns().size(), 1u);
	EXPECT_EQ(Spawns()[0].count, 5);
	EXPECT_EQ(Spawns()[0].value, 40.0f);
	EXPECT_TRUE(System().IsCompleted(0));
	EXPECT_EQ(started, std::vector<int>{1});
}

TEST_F(MiniTaskTest, ATappedClaimPaysOnceAndStrayStepsOrClaimsDoNothing) {
	Build(true);
	rt.RunFrames(1);
	Steps("GiveFood", 1);
	EXPECT_TRUE(rt.Log().Contains(MiniTaskSystem::NotFoundLine));
	EXPECT_EQ(CountText(), "0/3");
	System().Claim(); // nothing claimable yet
	EXPECT_TRUE(Spawns().empty());

	Steps("TakeInCustomer", 3);
	Steps("TakeInCustomer", 1); // the entry is completed: refused
	EXPECT_EQ(rt.Log().CountContaining("MiniTask not found"), 2);
	ClaimNow();
	EXPECT_EQ(Spawns().size(), 1u);
	EXPECT_EQ(ActiveName(), "food"); // its truck is unlocked, so no detour
	EXPECT_FALSE(ClaimViewShown());
	rt.RunSeconds(4.0f);
	EXPECT_EQ(Spawns().size(), 1u); // the tap killed the pending auto-claim
	EXPECT_EQ(System().Index(), 1);
}

TEST_F(MiniTaskTest, ALockedTargetSendsTheChainToTheRepeatablesUntilItOpens) {
	Build();
	rt.RunFrames(1);
	Steps("TakeInCustomer", 3);
	ClaimNow();
	EXPECT_EQ(ActiveName(), "grass_rep");
	EXPECT_TRUE(System().SwappedWithRepeatable());
	EXPECT_EQ(System().Index(), 1);
	EXPECT_EQ(Assets<MiniTaskSO>::Get("grass_rep")->count, 5); // taken on the way over: keeps its count

	Steps("CutGrass", 5);
	EXPECT_EQ(completed, (std::vector<int>{0, 1})); // reported with the waiting main index
	EXPECT_FALSE(System().ActiveMiniTask()->isCompleted);
	ClaimNow();
	EXPECT_EQ(ActiveName(), "steal_rep"); // the truck is still locked

	Steps("Steal", 1);
	ClaimNow();
	EXPECT_EQ(ActiveName(), "grass_rep");
	EXPECT_EQ(System().RepeatableLoop(), 1);
	int redrawn = Assets<MiniTaskSO>::Get("grass_rep")->count;
	EXPECT_TRUE(redrawn == 1 || redrawn == 2) << redrawn; // after a wrap: quick fillers

	Ui().claimButton->onClick.Invoke(); // repeatables may be claimed at any time
	EXPECT_EQ(ActiveName(), "steal_rep");
	EXPECT_FALSE(System().IsCompleted(1));
}

TEST_F(MiniTaskTest, AnOpenedTargetIsPlayedAtTheNextClaim) {
	Build();
	rt.RunFrames(1);
	Steps("TakeInCustomer", 3);
	ClaimNow();
	ASSERT_EQ(ActiveName(), "grass_rep");
	Named("FoodTruck").SetActive(true);
	Ui().claimButton->onClick.Invoke();
	EXPECT_EQ(ActiveName(), "food");
	EXPECT_FALSE(System().SwappedWithRepeatable());
	EXPECT_EQ(System().Index(), 1);
	EXPECT_EQ(System().RepeatableIndex(), 1);
}

// Once the toilets are bought their content shows, but until a toilet station stands there nothing
// can count "CleanToilet": the chain waits on the repeatables instead of stopping on it.
TEST_F(MiniTaskTest, AShownTargetWithNoStationWaitsOnTheRepeatablesUntilOneStandsThere) {
	Build(true);
	rt.RunFrames(1);
	Steps("TakeInCustomer", 3);
	ClaimNow();
	Steps("GiveFood", 2);
	ClaimNow();
	EXPECT_EQ(ActiveName(), "grass_rep");
	EXPECT_TRUE(System().SwappedWithRepeatable());
	EXPECT_EQ(System().Index(), 2);
	Steps("CutGrass", 5);
	ClaimNow();
	EXPECT_EQ(ActiveName(), "steal_rep"); // still no station: the repeatables go on

	SceneObject& toilet = rt.Create("Toilet");
	toilet.GetTransform().SetParent(&Named("ToiletStandIn").GetTransform(), false);
	toilet.AddComponent<KeyStation>().key = "CleanToilet";
	Ui().claimButton->onClick.Invoke();
	EXPECT_EQ(ActiveName(), "toilet");
	Steps("CleanToilet", 1);
	EXPECT_EQ(completed.back(), 2);
}

// The panel shows the first task from the level's start, whichever of it and the chain wakes
// first; a first task nothing in the level can count gives way to the repeatables.
struct FirstShown {
	const char* name;
	const char* firstTask;
	bool panelLast;
	bool untargeted;
	const char* active;
	const char* countText;
};

const FirstShown FirstShownCases[] = {
    {"PanelFirst", "checkin", false, false, "checkin", "0/3"},
    {"PanelLast", "checkin", true, false, "checkin", "0/3"},
    {"NoStationPanelFirst", "toilet", false, false, "grass_rep", "0/5"},
    {"NoStationPanelLast", "toilet", true, false, "grass_rep", "0/5"},
    // An entry about nothing in particular has nothing to wait for.
    {"NoTargetPlaysAtOnce", "toilet", false, true, "toilet", "0/1"},
};

class MiniTaskFirstShownTest : public ChainScene, public testing::TestWithParam<FirstShown> {};

TEST_P(MiniTaskFirstShownTest, ThePanelShowsTheFirstTaskFromTheStart) {
	const FirstShown& c = GetParam();
	Build(false, c.firstTask, c.panelLast, c.untargeted);
	rt.RunSeconds(0.3f); // the task view fades in over 0.25 s
	EXPECT_EQ(ActiveName(), c.active);
	EXPECT_EQ(CountText(), c.countText);
	EXPECT_FLOAT_EQ(Ui().taskGroup->Alpha(), 1.0f);
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, MiniTaskFirstShownTest, testing::ValuesIn(FirstShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniTaskTest, FocusHandAndWatcherFollowTheTaskWithATarget) {
	Build();
	rt.RunFrames(1);
	SceneObject* focusCam = &Named("MiniTaskCamera");
	Ui().focusButton->onClick.Invoke();
	EXPECT_TRUE(Ui().IsFocused());
	EXPECT_TRUE(focusCam->ActiveSelf());
	EXPECT_EQ(focusCam->GetComponent<VirtualCamera>()->follow.Get(), &Named("Desk").GetTransform());
	EXPECT_TRUE(Named("MainFollow").ActiveSelf()); // still there to fall back to
	rt.RunSeconds(2.1f);
	EXPECT_FALSE(Ui().IsFocused());
	EXPECT_FALSE(focusCam->ActiveSelf());

	using TamrokGame::EventSystem::EventManager;
	EventManager::TriggerEvent("OnIdle");
	EXPECT_TRUE(Ui().hand->ActiveSelf());
	EventManager::TriggerEvent("OnIdleExit");
	EXPECT_FALSE(Ui().hand->ActiveSelf());

	Steps("TakeInCustomer", 3);
	rt.RunSeconds(0.4f);
	EXPECT_EQ(watcherCalls, 0);
	rt.RunSeconds(0.2f);
	EXPECT_EQ(watcherCalls, 1);
	ClaimNow(); // the next task (a repeatable, the truck being locked) has no target: no hand, no focus
	EventManager::TriggerEvent("OnIdle");
	EXPECT_FALSE(Ui().hand->ActiveSelf());
	Ui().Focus();
	EXPECT_FALSE(Ui().IsFocused());
}

// --- the saved chain across a relaunch -------------------------------------------------------------

struct Relaunch {
	const char* name;
	int checkinSteps;
	bool claim;
	int grassSteps;
	const char* record; // what the first session saved
	const char* active; // what the second session plays 1 s after the load
	const char* countText;
	bool claimView;
};

const Relaunch Relaunches[] = {
    {"MidTask", 2, false, 0,
     R"({"index":0,"repeatableIndex":0,"repeatableLoop":0,"swappedWithRepeatable":false,"activeCount":2})",
     "checkin", "2/3", false},
    // Completed but not claimed: the full count is saved, so it comes back claimable.
    {"CompletedUnclaimed", 3, false, 0,
     R"({"index":0,"repeatableIndex":0,"repeatableLoop":0,"swappedWithRepeatable":false,"activeCount":3})",
     "checkin", "3/3", true},
    // On the repeatables while the truck is locked: back on the same repeatable with its progress.
    {"OnRepeatables", 3, true, 2,
     R"({"index":1,"repeatableIndex":0,"repeatableLoop":0,"swappedWithRepeatable":true,"activeCount":2})",
     "grass_rep", "2/5", false},
};

class MiniTaskRelaunchTest : public testing::TestWithParam<Relaunch> {};

// One launch of the game on a data folder shared with the next.
RuntimeOptions OnDisk(const std::string& dir) {
	RuntimeOptions o = TestRuntime::DefaultOptions();
	o.dataDir = dir;
	return o;
}

TEST_P(MiniTaskRelaunchTest, TheChainResumesWhereItWasSaved) {
	const Relaunch& c = GetParam();
	TempDir dir;
	{
		ChainScene first(OnDisk(dir.Path()));
		first.Build();
		first.rt.RunFrames(1);
		first.Steps("TakeInCustomer", c.checkinSteps);
		if (c.claim) first.ClaimNow();
		first.Steps("CutGrass", c.grassSteps);
		EXPECT_EQ(first.System().OnSave(), c.record);
	} // the runtime's end saves
	ChainScene second(OnDisk(dir.Path()));
	second.Build();
	second.rt.RunSeconds(0.9f);
	EXPECT_TRUE(second.System().IsLoaded());
	EXPECT_EQ(second.ActiveName(), "none"); // the restore waits a second
	second.rt.RunSeconds(0.2f);
	EXPECT_EQ(second.ActiveName(), c.active);
	EXPECT_EQ(second.CountText(), c.countText);
	EXPECT_EQ(second.ClaimViewShown(), c.claimView);
	EXPECT_EQ(second.System().OnSave(), c.record); // saving again right away changes nothing
	if (c.claimView) {
		second.ClaimNow();
		EXPECT_EQ(second.System().Index(), 1);
		EXPECT_TRUE(second.System().IsCompleted(0));
	}
	EXPECT_EQ(second.rt.Log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Relaunches, MiniTaskRelaunchTest, testing::ValuesIn(Relaunches),
                         [](const auto& info) { return std::string(info.param.name); });

// Records that no session of this game wrote (damaged, or from a longer list) must not break it.
TEST_F(MiniTaskTest, BadRecordsStartFreshOrResumeInRange) {
	Build();
	System().OnLoad("{\"index\":");
	ExpectLog(LogLevel::Error, MiniTaskSystem::MalformedLine);
	EXPECT_FALSE(System().IsLoaded());
	rt.RunFrames(1);
	EXPECT_EQ(ActiveName(), "checkin");

	System().OnLoad(
	    R"({"index":99,"repeatableIndex":7,"repeatableLoop":-3,"swappedWithRepeatable":false,"activeCount":1})");
	rt.RunSeconds(1.1f);
	EXPECT_EQ(System().Index(), 3); // the end of the main list: the chain plays repeatables
	EXPECT_EQ(ActiveName(), "grass_rep");
	EXPECT_EQ(System().RepeatableLoop(), 0);
	EXPECT_EQ(CountText(), "1/5");
}

// Numbers no int holds are named and read as zero, never cast: 1e300 as an index is undefined.
TEST_F(MiniTaskTest, NumbersOutOfRangeInARecordAreNamedAndReadAsZero) {
	Build();
	rt.Log().Clear();
	System().OnLoad(R"({"index":1e300,"repeatableIndex":18446744073709551615,"repeatableLoop":-1e300,)"
	                R"("swappedWithRepeatable":false,"activeCount":4294967296})");
	EXPECT_EQ(rt.Log().Count(LogLevel::Error), 4);
	EXPECT_TRUE(rt.Log().Contains("record field 'index': 1e+300 is out of range"));
	EXPECT_TRUE(rt.Log().Contains("record field 'repeatableIndex': 18446744073709551615 is out of range"));
	EXPECT_TRUE(rt.Log().Contains("record field 'activeCount': 4294967296 is out of range"));
	ExpectLog(LogLevel::Error, "is out of range");
	rt.Log().Clear();
	rt.RunSeconds(1.1f);
	EXPECT_EQ(System().Index(), 0);
	EXPECT_EQ(ActiveName(), "checkin");
	EXPECT_EQ(CountText(), "0/3");
}

TEST_F(MiniTaskTest, WithoutATokenLayerTheRewardIsPaidAtOnce) {
	Build(true);
	rt.RunFrames(1);
	Destroy(FindFirstObjectOfType<RecordingSpawner>()->Object());
	rt.RunFrames(1);
	float before = SaveData::Money();
	Steps("TakeInCustomer", 3);
	ClaimNow();
	EXPECT_FLOAT_EQ(SaveData::Money(), before + 40.0f);
}

} // namespace

namespace {

TEST(MiniTaskAssetsTest, TheShippedTaskFileLoadsCleanly) {
	Engine::TestRuntime rt;
	RegisterProgressionAssets(Engine::AssetSystem::Current());
	Engine::AssetSystem::Current().LoadFile(std::string(WAYSIDE_SOURCE_DIR) +
	                                        "/content/assets/mini_tasks.json");
	EXPECT_EQ(Engine::Assets<MiniTaskSO>::All().size(), 9u);
	const MiniTaskSO* food = Engine::Assets<MiniTaskSO>::Get("mt_food_4");
	ASSERT_TRUE(food);
	EXPECT_EQ(food->taskName, "GiveFood");
	EXPECT_EQ(food->count, 4);
	EXPECT_EQ(food->reward, 150);
	EXPECT_EQ(rt.Log().Count(Engine::LogLevel::Warning) + rt.Log().Count(Engine::LogLevel::Error), 0);
}

} // namespace
