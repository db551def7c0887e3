/*
 * Builds small chains of purchase areas under a PurchaseManager and checks which step is open,
 * which content is revealed and which index is saved. ChainScene turns a list of specs into a
 * scene, and the lookup helpers find its objects by position, hidden ones included. The table
 * walks start from a saved index and tutorial flag, which must be stored before the scene is
 * built. The other tests spend on areas directly and watch the index, the saved key, the camera
 * hint and the analytics event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/save/SaveSystem.h"
#include "engine/services/Analytics.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogGuard.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

struct AreaSpec {
	// The step this area belongs to. Areas may share a step, and the step is finished only when
	// all of them are paid.
	int index;
	bool paid; // loaded (or authored) at price 0
	// Until the tutorial is finished only areas with this flag are shown, and a paid area without
	// it does not move the chain on.
	bool forTutorial;
};

// Builds the areas (each revealing a "Content_<n>" object when activated), then the manager.
SceneBuilder ChainScene(std::vector<AreaSpec> specs) {
	// The specs are captured by value, so one builder can outlive its caller's list and build the
	// same scene again.
	return [specs](SceneBuildContext& ctx) {
		for (size_t i = 0; i < specs.size(); ++i) {
			SceneObject& content = ctx.CreateObject("Content_" + std::to_string(i));
			// Hidden at first, so active content proves that the area's OnActivated ran.
			content.SetActive(false);
			SceneObject& o = ctx.CreateObject("Area_" + std::to_string(i));
			auto& area = o.AddComponent<PurchaseArea>();
			area.index = specs[i].index;
			// The price follows the position in the list, not the step: the areas cost 10, 20, 30
			// and so on, so each can be told apart by its cost.
			area.startingPrice = specs[i].paid ? 0 : 10 * (static_cast<int>(i) + 1);
			area.forTutorial = specs[i].forTutorial;
			area.OnActivated.AddPersistent(content.GetHandle(), &SceneObject::SetActive, true);
		}
		ctx.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
	};
}

// Inactive objects included, unlike the name find.
SceneObject& Named(const std::string& name) {
	// The visitor returns true to go on and false once it has a match, so the first object with
	// the name wins.
	SceneObject* found = nullptr;
	Runtime::Current().VisitObjects(true, [&](SceneObject& o) {
		if (o.Name() == name) found = &o;
		return found == nullptr;
	});
	EXPECT_NE(found, nullptr) << name;
	return *found;
}
// Looks the area up afresh on each call, so after a rebuild it gives the new scene's area. Bought
// areas are inactive, which is why a search that skips inactive objects would not do.
PurchaseArea& AreaAt(size_t i) {
	return *Named("Area_" + std::to_string(i)).GetComponent<PurchaseArea>();
}
bool Revealed(size_t i) {
	return Named("Content_" + std::to_string(i)).ActiveSelf();
}

struct Walk {
	const char* name;
	int storedIndex;
	bool tutorialDone;
	std::vector<AreaSpec> areas;
	bool finishTutorial;        // "OnTutorialFinished" is raised after start-up
	std::vector<bool> shown;    // area objects active afterwards
	std::vector<bool> revealed; // OnActivated ran
	// The manager's index at the end, which can differ from storedIndex when paid steps are passed
	// or the saved value is refused.
	int index;
};

// Steps below the index are activated and hidden, those at it are shown, later ones stay hidden.
// With index 2 in the first row, areas 0 to 2 reveal their content, 3 and 4 are on offer and 5
// waits. Paid steps at the index move it on by one each, so a chain with steps 0 and 1 fully paid
// at load ends at 2. An index of 3 is also valid for that chain, as buying the last step in play
// moves the index twice.
const Walk Walks[] = {
    {"SavedIndexActivatesEarlierSteps",
     2,
     true,
     {{0, false, false},
      {0, false, false},
      {1, false, false},
      {2, false, false},
      {2, false, false},
      {3, false, false}},
     false,
     {false, false, false, true, true, false},
     {true, true, true, false, false, false},
     2},
    {"PaidStepsAtTheIndexMoveItOn",
     0,
     true,
     {{0, true, false}, {0, true, false}, {1, false, false}},
     false,
     {false, false, true},
     {true, true, false},
     1},
    {"TutorialShowsOnlyTutorialAreas",
     0,
     false,
     {{0, false, true}, {0, false, false}, {1, false, true}},
     false,
     {true, false, false},
     {false, false, false},
     0},
    {"PaidStepWithoutTutorialFlagHoldsTheChain",
     0,
     false,
     {{0, true, false}, {1, false, true}},
     false,
     {false, false},
     {false, false},
     0},
    {"TutorialEndReleasesTheHeldChain",
     0,
     false,
     {{0, true, false}, {1, false, false}},
     true,
     {false, true},
     {true, false},
     1},
    // A saved index out of 0 … last + 2 is refused; the walk starts from the first step.
    {"NegativeSavedIndexIsRefused",
     -5,
     true,
     {{0, false, false}, {1, false, false}},
     false,
     {true, false},
     {false, false},
     0},
    {"SavedIndexPastTheEndIsRefused",
     1000,
     true,
     {{0, false, false}, {1, false, false}},
     false,
     {true, false},
     {false, false},
     0},
    {"SavedIndexPastTheEndStillOpensThePaidSteps",
     1000,
     true,
     {{0, true, false}, {1, false, false}},
     false,
     {false, true},
     {true, false},
     1},
    {"SavedIndexAtTheEndIsKept",
     3,
     true,
     {{0, false, false}, {1, false, false}},
     false,
     {false, false},
     {true, true},
     3},
    {"EverythingPaidEndsPastTheLastIndex",
     0,
     true,
     {{0, true, false}, {1, true, false}},
     false,
     {false, false},
     {true, true},
     2},
};

class UnlockWalkTest : public testing::TestWithParam<Walk> {};

TEST_P(UnlockWalkTest, OpensTheCurrentStepAndActivatesBoughtOnes) {
	const Walk& w = GetParam();
	TestRuntime rt;
	// Both values have to be in place before the build, since the manager takes its starting point
	// from them.
	SaveData::SetInt(PurchaseManager::IndexKey, w.storedIndex);
	SaveData::SetIsTutorialFinished(w.tutorialDone);
	rt.Build(ChainScene(w.areas));
	if (w.finishTutorial) EventManager::TriggerEvent(PurchaseManager::OnTutorialFinishedEvent);
	rt.RunFrames(1);
	for (size_t i = 0; i < w.areas.size(); ++i) {
		EXPECT_EQ(AreaAt(i).Object().ActiveSelf(), w.shown[i]) << "area " << i;
		EXPECT_EQ(Revealed(i), w.revealed[i]) << "area " << i;
	}
	EXPECT_EQ(PurchaseManager::Instance().currentPurchaseIndex, w.index);
	// Works out the highest step to tell which rows must warn: with steps 0 and 1 the limit is 3,
	// so 3 is silent while -5 and 1000 are reported.
	int last = 0;
	for (const AreaSpec& a : w.areas)
		last = std::max(last, a.index);
	if (w.storedIndex < 0 || w.storedIndex > last + 2)
		ExpectLog(LogLevel::Warning,
		          "Saved currentPurchaseIndex out of range: " + std::to_string(w.storedIndex));
}

INSTANTIATE_TEST_SUITE_P(Walks, UnlockWalkTest, testing::ValuesIn(Walks),
                         [](const auto& info) { return std::string(info.param.name); });

class UnlockChainTest : public testing::Test {
protected:
	// With the tutorial finished, the tests on this fixture can leave forTutorial false and still
	// have their areas shown.
	void SetUp() override { SaveData::SetIsTutorialFinished(true); }
	TestRuntime rt;
};

TEST_F(UnlockChainTest, StepAdvancesOnlyWhenItsLastAreaIsPaid) {
	rt.Build(ChainScene({{0, false, false}, {0, false, false}, {1, false, false}}));
	PurchaseManager& manager = PurchaseManager::Instance();
	// Pays 10 of the step's 10 + 20. The second area still holds the step, and its 20 is the
	// highest cost pending.
	AreaAt(0).Spend(AreaAt(0).Price());
	EXPECT_EQ(manager.currentPurchaseIndex, 0);
	EXPECT_FALSE(AreaAt(2).Object().ActiveSelf());
	EXPECT_EQ(manager.GetCurrentHighestCost(), 20);

	AreaAt(1).Spend(AreaAt(1).Price());
	EXPECT_EQ(manager.currentPurchaseIndex, 1);
	EXPECT_TRUE(AreaAt(2).Object().ActiveSelf());

	AreaAt(2).Spend(AreaAt(2).Price());
	EXPECT_EQ(manager.currentPurchaseIndex, 3) << "the last purchase moves the index on twice";
	// With nothing left to buy, the cost is a fixed constant rather than a price.
	EXPECT_EQ(manager.GetCurrentHighestCost(), PurchaseManager::NothingPendingCost);
}

// The index lives in the one shared key, written as the manager goes; on the next load the bought
// step is activated again without payment, which brings its content back.
TEST_F(UnlockChainTest, RestartKeepsTheIndexAndRevealsBoughtContentAgain) {
	rt.Get().Get<SaveSystem>();
	// The specs mark both areas unpaid, so anything bought after the second build must come from
	// saved state and not from the scene.
	const SceneBuilder scene = ChainScene({{0, false, false}, {1, false, false}});
	rt.Build(scene, "TrailerPark");
	AreaAt(0).Spend(AreaAt(0).Price());
	ASSERT_TRUE(Revealed(0));

	// Building again tears the first scene down, which is when its manager goes and writes the
	// index.
	rt.Build(scene, "TrailerPark");
	EXPECT_EQ(SaveData::GetInt(PurchaseManager::IndexKey), 1);
	EXPECT_TRUE(Revealed(0));
	EXPECT_FALSE(AreaAt(0).Object().ActiveSelf());
	EXPECT_TRUE(AreaAt(1).Object().ActiveSelf());
	EXPECT_EQ(PurchaseManager::Instance().currentPurchaseIndex, 1);
}

// The practice lot has a manager but no areas: nothing to check the index against.
TEST_F(UnlockChainTest, ASceneWithoutAreasLeavesTheSavedIndexAsItIs) {
	// The same 1000 is refused with a warning when there are areas; here it must survive without
	// one.
	SaveData::SetInt(PurchaseManager::IndexKey, 1000);
	rt.Build(ChainScene({}));
	rt.RunFrames(2);
	EXPECT_EQ(PurchaseManager::Instance().currentPurchaseIndex, 1000);
	// An empty scene removes the manager, so whatever it writes on its way out shows in the key.
	rt.Build([](SceneBuildContext&) {}, "Next");
	EXPECT_EQ(SaveData::GetInt(PurchaseManager::IndexKey), 1000);
	EXPECT_EQ(rt.Log().Count(LogLevel::Warning), 0);
}

// The index is written in the frame of the purchase that moves it, not only when the manager goes.
TEST_F(UnlockChainTest, TheIndexIsWrittenWhenItMoves) {
	rt.Build(ChainScene({{0, false, false}, {1, false, false}}));
	rt.RunFrames(1);
	// 10 is the first area's full price. No frame runs before the key is read, so the write has to
	// happen within the purchase itself.
	AreaAt(0).Spend(10);
	EXPECT_EQ(SaveData::GetInt(PurchaseManager::IndexKey), 1);
}

TEST_F(UnlockChainTest, ASecondManagerLeavesTheSharedKeyAlone) {
	// Starts at 1 rather than 0, so a duplicate that wrote a fresh index on its way out would be
	// noticed.
	SaveData::SetInt(PurchaseManager::IndexKey, 1);
	rt.Build(ChainScene({{0, false, false}, {1, false, false}}));
	SceneObject& extra = rt.Create("Extra");
	extra.AddComponent<PurchaseManager>(); // removes itself
	rt.RunFrames(1);
	EXPECT_EQ(SaveData::GetInt(PurchaseManager::IndexKey), 1);
}

TEST_F(UnlockChainTest, CameraHintShowsOncePerCooldown) {
	rt.Build([](SceneBuildContext& ctx) {
		SceneObject& cam = ctx.CreateObject("Cam");
		cam.AddComponent<VirtualCamera>();
		cam.SetActive(false);
		auto& area = ctx.CreateObject("Area_Desk").AddComponent<PurchaseArea>();
		area.startingPrice = 40;
		area.disablePurchaseCamera = true; // no shot when shown: only the hint moves the camera
		area.purchaseCam = HandleOf(*cam.GetComponent<VirtualCamera>());
		ctx.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
	});
	SceneObject& cam = Named("Cam");
	SaveData::SetMoney(30.0f);
	EXPECT_FALSE(cam.ActiveSelf()) << "not yet affordable";
	// The money passes the price of 40, and the hint must react to the change at once, as no frame
	// runs before the check.
	SaveData::SetMoney(50.0f);
	EXPECT_TRUE(cam.ActiveSelf());
	rt.RunSeconds(2.0f);
	EXPECT_FALSE(cam.ActiveSelf());
	SaveData::SetMoney(60.0f);
	EXPECT_FALSE(cam.ActiveSelf()) << "within the cooldown";
	// Counted on top of the 2 seconds already run, so the time since the first hint is safely
	// beyond the cooldown.
	rt.RunSeconds(PurchaseManager::HintCooldownSeconds);
	SaveData::SetMoney(70.0f);
	EXPECT_TRUE(cam.ActiveSelf()) << "after the cooldown";
}

TEST(PurchasedEventTest, NamesTheAreaWithoutItsPrefixes) {
	// Both prefixes are dropped from the front, one after the other if need be, while a later
	// underscore stays: CarPark_2 keeps its number.
	const std::pair<const char*, const char*> names[] = {
	    {"Area_Reception", "Purchased:Reception"},
	    {"Purchasable_Area_Bath", "Purchased:Bath"},
	    {"Area_CarPark_2", "Purchased:CarPark_2"},
	    {"Desk", "Purchased:Desk"},
	};
	for (const auto& [object, event] : names)
		EXPECT_EQ(PurchasedEventName(object), event);
}

TEST_F(UnlockChainTest, CompletionSendsOneDesignEventWithValueOne) {
	rt.Build(ChainScene({{0, false, false}, {1, false, false}}));
	// Pays in two parts, 4 and then the remaining 6. Only the completing payment may send an
	// event, and its value is 1, not the price of 10.
	AreaAt(0).Spend(4);
	AreaAt(0).Spend(AreaAt(0).Price());
	// Stops the test on a wrong count, since the lines below index the first event.
	ASSERT_EQ(Analytics::Sent().size(), 1u);
	EXPECT_EQ(Analytics::Sent()[0].name, "Purchased:0");
	EXPECT_FLOAT_EQ(Analytics::Sent()[0].value, 1.0f);
	EXPECT_TRUE(AreaAt(0).IsPurchased());
}

} // namespace
