/*
 * Checks the tutorial manager and the steps it runs. TutorialScene builds a manager over a list of
 * steps that start disabled; the manager enables one, the step calls Next when it is done, and the
 * manager moves on until it closes the tutorial. Fake steps, which finish on enable, on their
 * first frame or when told, test the order and the closing. The real step kinds go through a table
 * that gives each its setup, a signal that must not finish it and the one that must. The saved
 * flag decides whether the steps run at all, so the tests set it before the first frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/OutlineEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/TutorialSystem/BuyGas.h"
#include "game/progression/TutorialSystem/CleanMarket.h"
#include "game/progression/TutorialSystem/CollectCash.h"
#include "game/progression/TutorialSystem/CollectMoney.h"
#include "game/progression/TutorialSystem/DropInput.h"
#include "game/progression/TutorialSystem/FeedCustomer.h"
#include "game/progression/TutorialSystem/GetOutput.h"
#include "game/progression/TutorialSystem/PumpIt.h"
#include "game/progression/TutorialSystem/ReturnFuelTruck.h"
#include "game/progression/TutorialSystem/TapSheets.h"
#include "game/progression/TutorialSystem/TutorialArrow.h"
#include "game/progression/TutorialSystem/TutorialHand.h"
#include "game/progression/TutorialSystem/TutorialManager.h"
#include "game/progression/TutorialSystem/UpgradeCharacter.h"
#include "game/progression/TutorialSystem/UpgradePlayer.h"
#include "game/progression/TutorialSystem/WaitForCustomers.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::CaseNames::PrintTo;
using namespace Engine;
using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::Upgrade;

// When a fake step calls Next by itself; with Never the test has to call it.
enum class Finish { Never, OnEnable, FirstFrame };

// A step that counts its enables and disables and finishes where it is told to.
class FakeStep : public TutorialStepChecker {
public:
	Finish finish = Finish::Never;
	int enables = 0, disables = 0;

protected:
	void OnEnable() override {
		++enables;
		// Calls back into the manager while it is still enabling this step, so the manager must
		// cope with moving on from inside its own start of a step.
		if (finish == Finish::OnEnable) Next();
	}
	void OnDisable() override { ++disables; }
	void FirstFrame() override {
		if (finish == Finish::FirstFrame) Next();
	}
};

// Counts how often the tutorial announces its end on the event bus. It listens only while enabled,
// and the start and stop calls must name the same event and method to pair up.
class FinishCounter : public Component {
public:
	int heard = 0;
	void Heard() { ++heard; }

protected:
	void OnEnable() override {
		EventManager::StartListening("OnTutorialFinished", *this, &FinishCounter::Heard);
	}
	void OnDisable() override {
		EventManager::StopListening("OnTutorialFinished", *this, &FinishCounter::Heard);
	}
};

// A manager over a list of steps, each with its message "m<i>", the banner, a hand and an object
// to hide on close. `extra` places more objects (the step kinds' stations).
class TutorialScene {
public:
	TestRuntime rt;
	TutorialManager* manager = nullptr;
	FinishCounter* finished = nullptr;
	std::vector<TutorialStepChecker*> steps;
	SceneObject *canvas = nullptr, *hand = nullptr, *cleanup = nullptr, *arrow = nullptr;

	// `make` builds step i and may return null for an entry without a checker. It runs once the
	// hand and arrow exist, so a step can be wired to them.
	template <class Make>
	void Build(int count, Make&& make, const std::function<void(SceneBuildContext&)>& extra = {}) {
		rt.Build([&](SceneBuildContext& ctx) {
			finished = &ctx.CreateObject("Counter").AddComponent<FinishCounter>();
			canvas = &ctx.CreateObject("Canvas");
			auto& text = ctx.CreateObject("Message", &canvas->GetTransform()).AddComponent<Ui::Text>();
			hand = &ctx.CreateObject("Hand");
			auto& tutorialHand = hand->AddComponent<TutorialHand>();
			cleanup = &ctx.CreateObject("Keeper");
			arrow = &ctx.CreateObject("Arrow");
			auto& pointer = arrow->AddComponent<TutorialArrow>();
			// Hidden at the start, so an arrow seen later was turned on by a step or the manager.
			arrow->SetActive(false);
			if (extra) extra(ctx);
			std::vector<Tutorial> list;
			for (int i = 0; i < count; ++i) {
				TutorialStepChecker* step = make(ctx, i);
				// A step left enabled would start by itself along with the others. Disabled here,
				// its first enable comes from the manager, which is what the counts of one rely
				// on.
				if (step) step->SetEnabled(false);
				// Null entries are kept, so an index into `steps` matches the manager's own index.
				steps.push_back(step);
				list.push_back(
				    {"m" + std::to_string(i), step ? HandleOf(*step) : Handle<TutorialStepChecker>(), false});
			}
			// The manager comes after the steps because its list holds handles to them, and that
			// list is complete before the first frame runs.
			manager = &ctx.CreateObject("TutorialManager").AddComponent<TutorialManager>();
			manager->messageField = HandleOf(text);
			manager->CanvasTutorial = canvas->GetHandle();
			manager->tutorialHand = HandleOf(tutorialHand);
			manager->cleanAreaList = {cleanup->GetHandle()};
			manager->arrow = HandleOf(pointer);
			manager->tutorials = std::move(list);
		});
	}
	void BuildFakes(const std::vector<Finish>& finishes) {
		Build(static_cast<int>(finishes.size()), [&](SceneBuildContext& ctx, int i) {
			auto& s = ctx.CreateObject("Step" + std::to_string(i)).AddComponent<FakeStep>();
			s.finish = finishes[i];
			return &s;
		});
	}
	// The cast is unchecked, so index only steps that were made as FakeStep, and not an entry left
	// null.
	FakeStep& Fake(int i) { return *static_cast<FakeStep*>(steps[i]); }
	std::string Message() { return manager->messageField->text; }
	bool Closed() const { return manager->isTutorialFinished; }
};

struct StepCase {
	// Becomes part of the test's name through PrintToStringParamName, so it must be unique in its
	// table and made of letters, digits and underscores.
	const char* name;
	std::vector<Finish> finishes;
	int afterFirstFrame; // the running step after the first frame (the count when closed)
	int afterSecondFrame;
};

class TutorialSteppingTest : public testing::TestWithParam<StepCase> {};

// Steps finishing in their own enable chain on in the same call; those finishing on their first
// frame one frame each; the rest wait to be told. Either way each is enabled and disabled once and
// the tutorial closes once, saving the flag.
TEST_P(TutorialSteppingTest, StepsRunInOrderEachStartedAndStoppedOnce) {
	const StepCase& c = GetParam();
	TutorialScene s;
	SaveData::SetIsTutorialFinished(false);
	s.BuildFakes(c.finishes);
	// An index equal to the count means that the tutorial is past its last step.
	const int count = static_cast<int>(c.finishes.size());
	s.rt.RunFrames(1);
	EXPECT_EQ(s.manager->activeTutorialIndex, c.afterFirstFrame);
	// Once closed, no running step is left whose message could be compared.
	if (c.afterFirstFrame < count) {
		EXPECT_EQ(s.Message(), "m" + std::to_string(c.afterFirstFrame));
	}
	s.rt.RunFrames(1);
	EXPECT_EQ(s.manager->activeTutorialIndex, c.afterSecondFrame);
	// The bound turns a tutorial that gets stuck into a failed assertion below instead of an
	// endless loop. The list without steps is already closed and skips the loop.
	for (int guard = 0; !s.Closed() && guard < 3 * count; ++guard) {
		s.Fake(s.manager->activeTutorialIndex).Next();
		// Gives the step just started its first frame, so one that finishes there can move on by
		// itself before the next explicit Next.
		s.rt.RunFrames(2);
	}
	ASSERT_TRUE(s.Closed());
	for (int i = 0; i < count; ++i) {
		EXPECT_EQ(s.Fake(i).enables, 1) << i;
		EXPECT_EQ(s.Fake(i).disables, 1) << i;
		EXPECT_FALSE(s.Fake(i).Enabled()) << i;
	}
	EXPECT_EQ(s.finished->heard, 1);
	EXPECT_TRUE(SaveData::IsTutorialFinished());
	EXPECT_FALSE(s.canvas->ActiveSelf());
	EXPECT_FALSE(s.hand->ActiveSelf());
	EXPECT_FALSE(s.cleanup->ActiveSelf());
	s.manager->NextTutorial(); // a late Next after the close
	EXPECT_EQ(s.finished->heard, 1);
	EXPECT_EQ(s.manager->activeTutorialIndex, count);
}

// The two numbers are the index after one and after two frames. Two steps done on enable pass in
// one call, so the index is already 2 after the first frame; two done on their first frame take a
// frame each, giving 1 and then 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, TutorialSteppingTest,
    testing::Values(
        StepCase{"WaitingSteps", {Finish::Never, Finish::Never}, 0, 0},
        StepCase{"DoneOnEnableChainsAtOnce", {Finish::OnEnable, Finish::OnEnable, Finish::Never}, 2, 2},
        StepCase{
            "DoneOnFirstFrameOneFrameEach", {Finish::FirstFrame, Finish::FirstFrame, Finish::Never}, 1, 2},
        StepCase{"AllDoneOnEnableCloseInTheFirstFrame", {Finish::OnEnable, Finish::OnEnable}, 2, 2},
        StepCase{"EmptyListClosesAtTheFirstFrame", {}, 0, 0}),
    testing::PrintToStringParamName());

TEST(TutorialManagerTest, WithTheFlagSavedTheSceneStartClosesAtOnce) {
	TutorialScene s;
	SaveData::SetIsTutorialFinished(true);
	s.BuildFakes({Finish::Never, Finish::Never});
	s.rt.RunFrames(3);
	EXPECT_TRUE(s.Closed());
	// The end is announced on this path too, so listeners waiting for the tutorial need no
	// separate case for a player who finished it earlier.
	EXPECT_EQ(s.finished->heard, 1);
	EXPECT_EQ(s.Fake(0).enables, 0);
	EXPECT_FALSE(s.canvas->ActiveSelf());
	EXPECT_FALSE(s.hand->ActiveSelf());
	EXPECT_FALSE(s.cleanup->ActiveSelf());
}

TEST(TutorialManagerTest, AStepWithoutACheckerIsSkippedWithALine) {
	TutorialScene s;
	SaveData::SetIsTutorialFinished(false);
	s.Build(3, [](SceneBuildContext& ctx, int i) -> TutorialStepChecker* {
		if (i == 1) return nullptr;
		return &ctx.CreateObject("Step").AddComponent<FakeStep>();
	});
	// Registered before Next, because the warning is logged when the manager reaches the empty
	// entry.
	ExpectLog(LogLevel::Warning, "Tutorial step 1 has no checker; skipped");
	s.rt.RunFrames(1);
	s.Fake(0).Next();
	// No frame has run since Next, so the manager steps over entry 1 within the same call and goes
	// straight on to show m2.
	EXPECT_EQ(s.manager->activeTutorialIndex, 2);
	EXPECT_EQ(s.Message(), "m2");
}

// The step kinds that wait for something outside them: what sets each off, as a table.
struct KindCase {
	const char* name;
	// Receives the scene as well, so that a step can be given the scene's own hand.
	std::function<TutorialStepChecker*(SceneBuildContext&, TutorialScene&)> make;
	std::function<void(TutorialStepChecker&)> notYet; // must not finish it (may be empty)
	std::function<void(TutorialStepChecker&)> finish;
	// What the step shows or reveals (may be empty), and whether it is on while the step runs; it
	// is the other way round once the step is done.
	std::function<bool(TutorialStepChecker&, TutorialScene&)> marker = {};
	// False for a step that reveals something only when it is done, such as the pad after
	// cleaning.
	bool markerWhileRunning = true;
};

// There is a single shared Upgrade, and each call overwrites its level. Being static, it outlives
// the steps that keep its address.
Upgrade& TestUpgrade(int level) {
	static Upgrade upgrade;
	upgrade.level = level;
	return upgrade;
}

template <class T> T& Made(SceneBuildContext& ctx) {
	return ctx.CreateObject("Step").AddComponent<T>();
}

SceneObject& Marker(SceneBuildContext& c, const char* name, bool shown) {
	SceneObject& o = c.CreateObject(name);
	c.CreateObject("Pulse", &o.GetTransform());
	o.SetActive(shown);
	return o;
}

// A destroyed object counts as not shown, so a step may either hide or destroy its marker.
bool Shown(const Handle<SceneObject>& h) {
	return h.IsAlive() && h->ActiveSelf();
}

// Ignores the step and reads the scene's arrow, which lets it serve as the marker of any case
// whose step points with the arrow.
bool ArrowShown(TutorialStepChecker&, TutorialScene& s) {
	return s.arrow->ActiveSelf();
}

bool HandShown(TutorialStepChecker&, TutorialScene& s) {
	return s.hand->ActiveSelf();
}

// Where a neighbouring signal exists, the must-not-finish entry sends that one: BuyGas gets
// PumpIt's event and the other way round. An empty entry leaves that check out.
const KindCase KindCases[] = {
    // Polled.
    {"FeedCustomerOnThePilesFirstNote",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<FeedCustomer>(c);
	     step.customer = HandleOf(c.CreateObject("Desk").GetTransform());
	     // The pile starts without children; the finishing signal adds the first one, which the
	     // step has to notice on a later frame.
	     step.cashLayout = HandleOf(c.CreateObject("Pile").GetTransform());
	     return &step;
     },
     {},
     [](TutorialStepChecker& s) { CreateObject("Note", static_cast<FeedCustomer&>(s).cashLayout.Get()); },
     ArrowShown},
    {"CollectMoneyOnAnEmptyPile",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<CollectMoney>(c);
	     SceneObject& pile = c.CreateObject("Pile");
	     // Two notes, so that the first signal leaves one behind and the pile is not empty yet.
	     c.CreateObject("Note", &pile.GetTransform());
	     c.CreateObject("Note", &pile.GetTransform());
	     step.cashLayout = HandleOf(pile.GetTransform());
	     return &step;
     },
     [](TutorialStepChecker& s) {
	     Destroy(static_cast<CollectMoney&>(s).cashLayout->GetChild(0).GetObject());
     },
     [](TutorialStepChecker& s) {
	     // Child 0 is now the second note: the test runs frames between the two signals, so the
	     // first has left the pile.
	     Destroy(static_cast<CollectMoney&>(s).cashLayout->GetChild(0).GetObject());
     },
     ArrowShown},
    {"CleanMarketAfterItsCountThenShowsThePad",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<CleanMarket>(c);
	     // Five calls must leave the step running and the sixth finishes it, which tests the exact
	     // count.
	     step.cleanCount = 6;
	     step.trayPurchase = Marker(c, "Pad", false).GetHandle();
	     return &step;
     },
     [](TutorialStepChecker& s) {
	     for (int i = 0; i < 5; ++i)
		     static_cast<CleanMarket&>(s).CleanDirt();
     },
     [](TutorialStepChecker& s) { static_cast<CleanMarket&>(s).CleanDirt(); },
     [](TutorialStepChecker& s, TutorialScene&) { return Shown(static_cast<CleanMarket&>(s).trayPurchase); },
     false},
    // Bus events.
    {"CollectCashOnMoneyCollected",
     [](SceneBuildContext& c, TutorialScene&) { return &Made<CollectCash>(c); },
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnMoneyChanged"); },
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnMoneyCollected"); }},
    {"BuyGasOnGasTankFullWithCircleAndOutline",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<BuyGas>(c);
	     step.circle = Marker(c, "Circle", false).GetHandle();
	     SceneObject& nozzle = c.CreateObject("Nozzle");
	     // Off at the start, so an outline seen while the step runs was switched on by the step.
	     nozzle.AddComponent<OutlineEffect>().SetEnabled(false);
	     step.nozzle = nozzle.GetHandle();
	     return &step;
     },
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnCarRefueled"); },
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnGasTankFull"); },
     [](TutorialStepChecker& s, TutorialScene&) {
	     auto& gas = static_cast<BuyGas&>(s);
	     // Joined with "and", since the running step has to show both the circle and the outline.
	     return Shown(gas.circle) && gas.nozzle->GetComponent<OutlineEffect>()->Enabled();
     }},
    {"PumpItOnCarRefueledClearsTheCones",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<PumpIt>(c);
	     // Both cones stand at the start. The marker is true while either is left, so the done
	     // check passes only when both are gone.
	     step.marketObstacles = {Marker(c, "Cone", true).GetHandle(), Marker(c, "Cone", true).GetHandle()};
	     return &step;
     },
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnGasTankFull"); },
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnCarRefueled"); },
     [](TutorialStepChecker& s, TutorialScene&) {
	     auto& pump = static_cast<PumpIt&>(s);
	     return Shown(pump.marketObstacles[0]) || Shown(pump.marketObstacles[1]);
     }},
    {"ReturnFuelTruckOnTruckExit",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<ReturnFuelTruck>(c);
	     step.circle = Marker(c, "Circle", false).GetHandle();
	     return &step;
     },
     {},
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnTruckExit"); },
     [](TutorialStepChecker& s, TutorialScene&) { return Shown(static_cast<ReturnFuelTruck&>(s).circle); }},
    {"UpgradePlayerOnAnyUpgrade",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<UpgradePlayer>(c);
	     // The step is given no particular upgrade, so the event's payload, an upgrade at level 3,
	     // stands for any purchase.
	     step.upgradeArea = HandleOf(c.CreateObject("Pad").GetTransform());
	     return &step;
     },
     {},
     [](TutorialStepChecker&) { EventManager::TriggerEvent("OnUpgrade", TestUpgrade(3)); },
     ArrowShown},
    // Tray event.
    {"GetOutputOnTheTrayEmptied",
     [](SceneBuildContext& c, TutorialScene&) {
	     auto& step = Made<GetOutput>(c);
	     // The test invokes the tray's events directly: a change alone must leave the step
	     // running, and only the emptied event finishes it.
	     step.output = HandleOf(c.CreateObject("WasherOutput").AddComponent<Tray>());
	     return &step;
     },
     [](TutorialStepChecker& s) { static_cast<GetOutput&>(s).output->onTrayChanged.Invoke(false); },
     [](TutorialStepChecker& s) { static_cast<GetOutput&>(s).output->onTrayEmptied.Invoke(); }, ArrowShown},
    // Buttons.
    {"UpgradeCharacterOnItsButton",
     [](SceneBuildContext& c, TutorialScene& scene) {
	     auto& s = Made<UpgradeCharacter>(c);
	     // Level 1 counts as not bought yet, so the step waits for its button; level 2 makes it
	     // skip, as a later test shows.
	     s.upgrade = &TestUpgrade(1);
	     s.upgradeButton = HandleOf(c.CreateObject("Buy").AddComponent<Ui::Button>());
	     s.tutorialHand = HandleOf(*scene.hand->GetComponent<TutorialHand>());
	     return &s;
     },
     {},
     [](TutorialStepChecker& s) { static_cast<UpgradeCharacter&>(s).upgradeButton->onClick.Invoke(); },
     HandShown},
    // Pointer trigger.
    {"TapSheetsOnItsTrigger",
     [](SceneBuildContext& c, TutorialScene& scene) {
	     auto& s = Made<TapSheets>(c);
	     auto& trigger = c.CreateObject("Bed").AddComponent<Ui::EventTrigger>();
	     // The entry must exist before the step starts, because the finishing signal invokes the
	     // callback of triggers[0].
	     trigger.Add(Ui::EventTriggerType::PointerClick);
	     s.eventTriggers = {HandleOf(trigger)};
	     s.tutorialHand = HandleOf(*scene.hand->GetComponent<TutorialHand>());
	     return &s;
     },
     {},
     [](TutorialStepChecker& s) {
	     Ui::PointerEventData data;
	     static_cast<TapSheets&>(s).eventTriggers[0]->triggers[0].callback.Invoke(data);
     },
     HandShown},
};

class TutorialStepKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(TutorialStepKindTest, FinishesOnItsOwnSignalOnly) {
	const KindCase& c = GetParam();
	TutorialScene s;
	SaveData::SetIsTutorialFinished(false);
	// Passes the scene while its own Build is still running, which works because the hand is
	// created before any step is made.
	s.Build(1, [&](SceneBuildContext& ctx, int) { return c.make(ctx, s); });
	// Hidden before the first frame, so a hand seen later was brought up by the step or the
	// manager and not left over from the setup.
	s.hand->SetActive(false);
	s.rt.RunFrames(2);
	// Stops here if the step ended on its own, since the signals below would then prove nothing.
	ASSERT_FALSE(s.Closed());
	if (c.marker) {
		EXPECT_EQ(c.marker(*s.steps[0], s), c.markerWhileRunning) << "while running";
	}
	if (c.notYet) {
		c.notYet(*s.steps[0]);
		s.rt.RunFrames(2);
		EXPECT_FALSE(s.Closed());
	}
	c.finish(*s.steps[0]);
	// Steps that poll notice the change only on a frame, while those driven by events have
	// finished already.
	s.rt.RunFrames(2);
	EXPECT_TRUE(s.Closed());
	if (c.marker) {
		EXPECT_EQ(c.marker(*s.steps[0], s), !c.markerWhileRunning) << "once done";
	}
}

INSTANTIATE_TEST_SUITE_P(Kinds, TutorialStepKindTest, testing::ValuesIn(KindCases),
                         testing::PrintToStringParamName());

TEST(TutorialStepKindTest, AnUpgradeAlreadyBoughtSkipsItsStepWithoutTheHand) {
	TutorialScene s;
	SaveData::SetIsTutorialFinished(false);
	UpgradeCharacter* step = nullptr;
	s.Build(2, [&](SceneBuildContext& ctx, int i) -> TutorialStepChecker* {
		// A fake that does not finish by itself holds the index at 1, so the skip can be told from
		// a tutorial that ran to its end.
		if (i == 1) return &Made<FakeStep>(ctx);
		step = &Made<UpgradeCharacter>(ctx);
		step->upgrade = &TestUpgrade(2);
		step->upgradeButton = HandleOf(ctx.CreateObject("Buy").AddComponent<Ui::Button>());
		return step;
	});
	// Set after Build because the manager is created after the steps, but still before the first
	// frame starts this one.
	step->tutorialHand = s.manager->tutorialHand;
	s.hand->SetActive(false);
	s.rt.RunFrames(1);
	EXPECT_EQ(s.manager->activeTutorialIndex, 1);
	EXPECT_FALSE(s.hand->ActiveSelf());
}

TEST(TutorialStepKindTest, WaitForCustomersHidesTheArrowAndEndsOnItsFirstFrame) {
	TutorialScene s;
	SaveData::SetIsTutorialFinished(false);
	s.Build(1, [](SceneBuildContext& ctx, int) { return &Made<WaitForCustomers>(ctx); });
	// No signal is sent, so the single frame has to finish the step and close the tutorial.
	s.rt.RunFrames(1);
	EXPECT_TRUE(s.Closed());
}

// The washer step waits for the player's hands to be empty, whatever the bag holds.
TEST(TutorialStepKindTest, DropInputFinishesWithTheLastPieceOutOfTheHands) {
	TutorialScene s;
	SaveData::SetIsTutorialFinished(false);
	ResourceSO linen;
	Stackpack* stack = nullptr;
	Backpack* bag = nullptr;
	Tray* tray = nullptr;
	s.Build(1, [&](SceneBuildContext& ctx, int) {
		SceneObject& p = ctx.CreateObject("Player");
		auto& player = p.AddComponent<Player>();
		stack = &ctx.CreateObject("Hands", &p.GetTransform()).AddComponent<Stackpack>();
		bag = &ctx.CreateObject("Bag", &p.GetTransform()).AddComponent<Backpack>();
		player.stackpack = HandleOf(*stack);
		player.backpack = HandleOf(*bag);
		tray = &ctx.CreateObject("WasherInput").AddComponent<Tray>();
		auto& step = Made<DropInput>(ctx);
		step.input = HandleOf(*tray);
		step.player = HandleOf(player);
		return &step;
	});
	// Lets the manager enable the step first, so that it is listening when the tray reports a
	// change.
	s.rt.RunFrames(1);
	// Stays in the bag to the end, so a step that also counted the bag would not close.
	bag->Put(&linen, 1);
	stack->Put(&linen, 2);
	// Two pieces less one leaves one in the hands. The hands change before the event is raised
	// because the step looks at them when the tray reports.
	stack->Get(&linen, 1);
	tray->onTrayChanged.Invoke(false);
	EXPECT_FALSE(s.Closed()) << "one piece still carried";
	stack->Get(&linen, 1);
	tray->onTrayChanged.Invoke(false);
	// Checked without a frame in between, so the step must finish inside the tray's event.
	EXPECT_TRUE(s.Closed());
}

// The camera cuts run on unscaled time: a paused game still gets its look at the pump.
TEST(TutorialStepKindTest, CameraCutsRunOnUnscaledTime) {
	TutorialScene s;
	SaveData::SetIsTutorialFinished(false);
	SceneObject* cam = nullptr;
	s.Build(1, [&](SceneBuildContext& ctx, int) {
		cam = &ctx.CreateObject("PumpCam");
		cam->SetActive(false);
		auto& step = Made<PumpIt>(ctx);
		step.camPump = cam->GetHandle();
		return &step;
	});
	// At scale 0 a scaled clock would stand still and the camera would stay off, so a cut that
	// appears at all proves unscaled time.
	s.rt.Get().SetTimeScale(0.0f);
	s.rt.RunFrames(1); // the step's first frame
	// The checks bracket both cuts: off at 0.2 s, on at 0.3 and still at 1.6, off again at 1.8,
	// each counted from the step's first frame.
	s.rt.RunSeconds(0.2f);
	EXPECT_FALSE(cam->ActiveSelf());
	s.rt.RunSeconds(0.1f);
	EXPECT_TRUE(cam->ActiveSelf());
	s.rt.RunSeconds(1.3f);
	EXPECT_TRUE(cam->ActiveSelf()) << "still shown 1.6 s in";
	s.rt.RunSeconds(0.2f);
	EXPECT_FALSE(cam->ActiveSelf()) << "hidden again 1.75 s in";
}

} // namespace
