// The practice lot played through from a first launch, by the stick and by taps only, as a new
// player would: every step in order, the level-complete screen, level 1 and a relaunch.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "content/WorldTaps.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestInput.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/TutorialSystem/TutorialManager.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"
#include "game/world/StorageSystem/Stackpack.h"
#include "tests/content/LevelSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using LevelTest::Launch;

// Plays the tutorial scene through to level 1, then starts the game again on the same saved data.
// PracticeRun turns object names into walks and taps on one running game, and reads progress from
// TutorialManager. The test alternates the two: it acts on the current step, then waits in Past
// with a time limit, so the first step that does not advance ends the test. The order matters,
// because each action starts from where the last one left the player, the loose notes and the open
// panel.
class PracticeRun {
public:
	explicit PracticeRun(Launch& game) : game(game) {}

	int Step() {
		TutorialManager* m = TutorialManager::TryInstance();
		// With no manager the index reads -1, so a wait for step 0 cannot pass before the manager
		// exists.
		return m ? m->activeTutorialIndex : -1;
	}
	// Waits for the tutorial to move past `step`; records the order it went through.
	bool Past(int step, float seconds) {
		// The index may jump: Past(3, 5) passes at 4 and also at 5. Finished is needed as well,
		// because once the manager is gone Step gives -1, which exceeds no step.
		return game.RunUntil([&] { return Step() > step || Finished(); }, seconds);
	}
	bool Finished() {
		TutorialManager* m = TutorialManager::TryInstance();
		// A missing manager counts as finished, so this alone does not prove that the tutorial
		// ever ran.
		return !m || m->isTutorialFinished;
	}
	Vec3 At(std::string_view name) {
		SceneObject* o = game.FindAny(name);
		// Not fatal: a missing name is reported, and the caller goes on with the origin as the
		// position.
		EXPECT_NE(o, nullptr) << name;
		return o ? o->GetTransform().Position() : Vec3{};
	}
	bool WalkTo(std::string_view name) {
		Vec3 p = At(name);
		return game.WalkTo({p.x, 0, p.z}, 30.0f, 0.3f);
	}
	// Walks over each note lying loose, a few steps off so the player passes over it.
	void CollectNotes() {
		// Notes can appear or be missed during a round, so the list is read afresh each time;
		// after four rounds any still lying are left.
		for (int round = 0; round < 4 && !game.LooseNotes().empty(); ++round) {
			std::vector<Vec3> spots;
			// Positions are copied before walking, since the game runs during each walk and a
			// collected note may no longer be there to ask.
			for (SceneObject* note : game.LooseNotes())
				spots.push_back(note->GetTransform().Position());
			for (Vec3 at : spots)
				game.WalkTo({at.x, 0, at.z}, 10.0f, 0.3f);
		}
	}
	// Without `under` the name is looked up anywhere. With it only that object's descendants
	// count, hidden ones included, and the last match wins. A failed ASSERT here leaves only this
	// helper; the test itself carries on to its next check.
	void TapUi(std::string_view name, std::string_view under = {}) {
		SceneObject* o = game.FindAny(under.empty() ? name : under);
		if (o && !under.empty()) {
			SceneObject* parent = o;
			// Cleared so that a missing child fails below instead of the parent being tapped.
			o = nullptr;
			for (Transform* t : parent->GetComponentsInChildren<Transform>(true))
				if (t->GetObject().Name() == name) o = &t->GetObject();
		}
		ASSERT_NE(o, nullptr) << name;
		auto* rect = o->GetComponent<Ui::RectTransform>();
		ASSERT_NE(rect, nullptr);
		std::optional<Ui::Rect> r = game.Get().Get<Ui::UiSystem>().ScreenRect(*rect);
		ASSERT_TRUE(r) << name;
		Ui::UiTestInput::Tap({r->x + r->width / 2, r->y + r->height / 2});
		game.Run(0.1f);
	}
	void TapWorld(std::string_view name) {
		Camera* camera = Camera::Main();
		ASSERT_NE(camera, nullptr);
		const Vec3 screen = camera->WorldToScreenPoint(At(name));
		Ui::UiTestInput::Tap({screen.x, screen.y});
		game.Run(0.1f);
	}

private:
	// Not owned: the Launch must outlive this object, which the test ensures by declaring it first
	// in the same scope.
	Launch& game;
};

TEST(TutorialPlayTest, AFirstLaunchIsWalkedThroughEveryStepToLevelOne) {
	// Declared outside the inner block so the folder outlives the first launch and the second one
	// finds its saves.
	LevelTest::TempDataDir data;
	{
		Launch game(data.Path());
		Content::InstallWorldTaps();
		game.Rt().LoadScene(0);
		ASSERT_TRUE(game.RunUntil([&] { return game.Get().ActiveScene().Name() == "Tutorial"; }, 5.0f));
		EXPECT_FLOAT_EQ(SaveData::Money(), 100.0f);
		PracticeRun run(game);
		ASSERT_TRUE(game.RunUntil([&] { return run.Step() == 0; }, 1.0f));
		auto message = [&] {
			return FindUnder(game, "TutorialCanvas", "Message")->GetComponent<Ui::Text>()->text;
		};
		EXPECT_EQ(message(), "Stand still on the green zone to open the reception");

		run.WalkTo("Area_TutorialDesk");
		ASSERT_TRUE(run.Past(0, 30)) << "buy the desk";
		EXPECT_EQ(message(), "Stand behind the desk to check the guest in");
		run.WalkTo("Desk");
		ASSERT_TRUE(run.Past(1, 60)) << "check the guest in";
		run.CollectNotes();
		ASSERT_TRUE(run.Past(2, 5)) << "collect the pile";
		run.WalkTo("Desk");
		// Works only if the first pile is gone: a note still loose would end this wait at once,
		// before the second guest pays.
		ASSERT_TRUE(game.RunUntil([&] { return !game.LooseNotes().empty(); }, 90)) << "the second guest";
		run.CollectNotes();
		ASSERT_TRUE(run.Past(3, 5)) << "one more note";
		run.CollectNotes();

		run.WalkTo("LinenCrate");
		ASSERT_TRUE(run.Past(4, 10)) << "fill the hands";
		run.WalkTo("WasherInputZone");
		ASSERT_TRUE(run.Past(5, 10)) << "feed the washer";
		run.WalkTo("WasherOutputZone");
		ASSERT_TRUE(run.Past(6, 30)) << "take the towels";
		game.Run(12.0f); // the rest of the wash
		run.WalkTo("TowelShelfZone");
		ASSERT_TRUE(run.Past(7, 10)) << "stock the shelf";
		EXPECT_TRUE(game.Shown("PumpCorner"));

		run.WalkTo("PumpZone");
		ASSERT_TRUE(run.Past(8, 10)) << "fill the can";
		run.WalkTo("TankerZone");
		ASSERT_TRUE(run.Past(9, 10)) << "refuel the tanker";
		EXPECT_FALSE(game.Shown("Cone"));
		run.WalkTo("TankerExitZone");
		ASSERT_TRUE(run.Past(10, 10)) << "send the tanker off";

		for (const char* spot : {"DirtSpot_1", "DirtSpot_2", "DirtSpot_3"}) {
			run.WalkTo(spot);
			// The result is not checked here; a spot that stays shows up as the failed wait for
			// step 11 below.
			game.RunUntil([&] { return !game.Shown(spot); }, 10);
		}
		ASSERT_TRUE(run.Past(11, 5)) << "mop the spots";
		game.Run(1.0f); // the spots' tokens land
		run.CollectNotes();

		run.WalkTo("UpgradePad");
		ASSERT_TRUE(game.RunUntil([&] { return game.Shown("UpgradeScreen"); }, 3));
		game.Run(0.2f);
		run.TapUi("BuyButton", "Row_player_speed");
		ASSERT_TRUE(run.Past(12, 2)) << "buy speed on the pad";
		// Three units off the pad the panel closes, so the next step opens it from the HUD button
		// and not by standing there.
		game.WalkTo(run.At("UpgradePad") + Vec3{-3, 0, 0}, 10, 0.3f);
		ASSERT_FALSE(game.Shown("UpgradeScreen"));
		run.TapUi("Upgrades");
		ASSERT_TRUE(run.Past(13, 2)) << "open the panel";
		game.Run(0.2f);
		// The banner's message stays readable over the panel it points into.
		const auto onScreen = [&](const char* parent, const char* name) {
			const auto* rect = FindUnder(game, parent, name)->GetComponent<Ui::RectTransform>();
			return game.Get().Get<Ui::UiSystem>().ScreenRect(*rect).value_or(Ui::Rect{});
		};
		const Ui::Rect banner = onScreen("TutorialCanvas", "Banner");
		// An element with no screen rect yields an empty one, which overlaps nothing; this keeps
		// the overlap check below from passing for that reason.
		EXPECT_GT(banner.height, 0.0f);
		EXPECT_EQ(banner.Intersect(onScreen("UpgradeScreen", "Panel")).height, 0.0f);
		// Walking off the pad slid the rows away as the panel closed; opened again, they are back.
		EXPECT_NEAR(game.FindAny("Slide")->GetTransform().Position().y, 0.0f, 1.0f);
		run.TapUi("BuyButton", "Row_stack_capacity");
		ASSERT_TRUE(run.Past(14, 2)) << "buy more hands";
		run.TapUi("Close", "UpgradeScreen");
		game.Run(1.0f);
		run.TapWorld("Bed");
		ASSERT_TRUE(game.RunUntil([&] { return run.Finished(); }, 2)) << "tap the bed";

		EXPECT_TRUE(SaveData::IsTutorialFinished());
		// Buying the practice desk must not advance the saved purchase index, or level 1 would
		// begin past its first area.
		EXPECT_EQ(Prefs::GetInt("currentPurchaseIndex", 0), 0);
		ASSERT_TRUE(game.RunUntil([&] { return game.Shown("LevelCompleteScreen"); }, 3));
		game.Run(1.5f);
		run.TapUi("NoThanks", "LevelCompleteScreen");
		ASSERT_TRUE(game.RunUntil([&] { return game.Get().ActiveScene().Name() == "TrailerPark"; }, 5));
		EXPECT_EQ(SaveData::CurrentLevel(), 1);
		EXPECT_EQ(Prefs::GetInt("currentPurchaseIndex", 0), 0);
		EXPECT_GE(SaveData::Money(), 110.0f);
		LevelTest::ExpectNoUnexpectedLines(game);
	}
	// The first launch has been torn down by now. The same LoadScene(0) that led to the tutorial
	// must now lead straight to level 1, which shows that the finished state was saved.
	Launch again(data.Path());
	again.Rt().LoadScene(0);
	ASSERT_TRUE(again.RunUntil([&] { return again.Get().ActiveScene().Name() == "TrailerPark"; }, 5.0f));
	LevelTest::ExpectNoUnexpectedLines(again);
}

} // namespace
