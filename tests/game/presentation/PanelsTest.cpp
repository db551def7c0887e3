/*
 * Runs a sliding screen, a tabbed staff panel and a loading curtain in a test runtime and checks
 * where they stand after set amounts of time. Each test builds a small scene, wires the components
 * through handles, triggers one action and then runs the clock past, or deliberately short of, the
 * end of the animation. The staff panel tests share a fixture whose screen starts inactive, so
 * opening it is an explicit step. The waits are part of the checks: shortening one can make a test
 * read a half-finished animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/Panels/ButtonHR.h"
#include "game/presentation/Panels/CanvasHR.h"
#include "game/presentation/Panels/CanvasLoading.h"
#include "game/presentation/Panels/CanvasManager.h"
#include "game/presentation/Panels/Cloud.h"
#include "game/presentation/Panels/HRPanelButton.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// Colours for an unselected and a selected tab.
constexpr Color Dim{0.5f, 0.5f, 0.5f, 1}, Lit{1, 0.8f, 0.2f, 1};

TEST(CanvasManagerTest, SlidesInWhenShownAndHidesTheScreenAfterSlidingOut) {
	TestRuntime rt;
	CanvasManager* screen = nullptr;
	rt.Build([&](SceneBuildContext& ctx) {
		SceneObject& o = ctx.CreateObject("Upgrade");
		SceneObject& panel = ctx.CreateObject("Panel", &o.GetTransform());
		// Starts 1500 units below its resting place, so arriving at y = 0 shows that the slide
		// ran.
		panel.GetTransform().SetPosition({0, -1500, 0});
		screen = &o.AddComponent<CanvasManager>();
		screen->upgradePanel = panel.GetHandle();
	});
	Transform& panel = screen->upgradePanel->GetTransform();
	rt.RunSeconds(0.6f);
	EXPECT_NEAR(panel.Position().y, 0, 0.01f);
	screen->Exit();
	// The screen must stay active while its panel slides out, or the slide would be cut off; it is
	// still on at 0.4 s and off by 0.6 s.
	rt.RunSeconds(0.4f);
	EXPECT_TRUE(screen->GetObject().ActiveSelf());
	rt.RunSeconds(0.2f);
	EXPECT_FALSE(screen->GetObject().ActiveSelf());
	EXPECT_NEAR(panel.Position().y, -1500, 0.01f);

	// Shown again mid-way out, it stays shown.
	screen->GetObject().SetActive(true);
	// The exit is interrupted after 0.2 s by switching the screen off and on. The 1 s that follows
	// is longer than a whole exit, so a hide left over from the first one would show up as an
	// inactive screen.
	screen->Exit();
	rt.RunSeconds(0.2f);
	screen->GetObject().SetActive(false);
	screen->GetObject().SetActive(true);
	rt.RunSeconds(1);
	EXPECT_TRUE(screen->GetObject().ActiveSelf());
	EXPECT_NEAR(panel.Position().y, 0, 0.01f);
}

// A staff panel of three tabs ("Desk", "Cleaning", "Kitchen"), sub-panels for the first two, and a
// kitchen tab that needs the kitchen.
class StaffPanel : public ::testing::Test {
protected:
	void SetUp() override {
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& screen = ctx.CreateObject("Staff");
			// Kept inactive while the tabs are wired, so that the panel first opens in Show(),
			// with all its lists filled.
			screen.SetActive(false);
			kitchen = &ctx.CreateObject("Kitchen");
			kitchen->SetActive(false);
			panel = &screen.AddComponent<CanvasHR>();
			panel->upgradePanel = ctx.CreateObject("Panel", &screen.GetTransform()).GetHandle();
			for (const char* key : {"Desk", "Cleaning"})
				panel->upgradePanels.push_back(ctx.CreateObject(key, &screen.GetTransform()).GetHandle());
			for (const char* key : {"Desk", "Cleaning", "Kitchen"}) {
				SceneObject& o = ctx.CreateObject(std::string(key) + "Tab", &screen.GetTransform());
				o.AddComponent<Ui::Button>();
				auto& tab = o.AddComponent<ButtonHR>();
				tab.key = key;
				// Index 0 is the unselected colour, index 1 the selected one.
				tab.colors = {Dim, Lit};
				tab.canvasHR = HandleOf(*panel);
				tab.icon = HandleOf(ctx.CreateObject("Icon", &o.GetTransform()).AddComponent<Ui::Image>());
				tab.iconLock =
				    HandleOf(ctx.CreateObject("Lock", &o.GetTransform()).AddComponent<Ui::Image>());
				tab.line = ctx.CreateObject("Line", &o.GetTransform()).GetHandle();
				tab.warnIcon = ctx.CreateObject("Warn", &o.GetTransform()).GetHandle();
				panel->buttonHRs.push_back(HandleOf(tab));
			}
			// Only the third tab carries this check; it ties the tab's lock to whether the kitchen
			// object is active.
			auto& needsKitchen = panel->buttonHRs[2]->GetObject().AddComponent<HRPanelButton>();
			needsKitchen.objectToCheck = kitchen->GetHandle();
		});
	}
	ButtonHR& Tab(size_t i) { return *panel->buttonHRs[i]; }
	// Active flags in the order of upgradePanels: {true, false} means Desk is shown and Cleaning
	// is hidden.
	std::vector<bool> SubPanels() const {
		std::vector<bool> shown;
		for (const auto& p : panel->upgradePanels)
			shown.push_back(p->ActiveSelf());
		return shown;
	}
	void Show() {
		// Activating the screen is what opens the panel; the 0.3 s lets the tab's scaling finish
		// before a test reads it.
		panel->GetObject().SetActive(true);
		rt.RunSeconds(0.3f);
	}

	TestRuntime rt;
	CanvasHR* panel = nullptr;
	SceneObject* kitchen = nullptr;
};

TEST_F(StaffPanel, OpeningAlwaysSelectsTheFirstTab) {
	Show();
	EXPECT_EQ(SubPanels(), (std::vector<bool>{true, false}));
	EXPECT_EQ(Tab(0).icon->GetColor(), Lit);
	EXPECT_NEAR(Tab(0).GetTransform().LocalScale().x, ButtonHR::SelectedScale, 0.001f);
	EXPECT_FALSE(Tab(0).warnIcon->ActiveSelf());

	// Selecting through the tab has to reach the panel as well, since the sub-panels switch and
	// the first tab loses its colour and line.
	Tab(1).OnSelect();
	rt.RunSeconds(0.3f);
	EXPECT_EQ(SubPanels(), (std::vector<bool>{false, true}));
	EXPECT_EQ(Tab(0).icon->GetColor(), Dim);
	EXPECT_NEAR(Tab(0).line->GetTransform().LocalScale().x, 0, 0.001f);

	// Closed with the second tab selected, so a remembered selection would show up as {false,
	// true} on reopening.
	panel->GetObject().SetActive(false);
	Show();
	EXPECT_EQ(SubPanels(), (std::vector<bool>{true, false}));
	EXPECT_EQ(Tab(1).icon->GetColor(), Dim);
}

TEST_F(StaffPanel, ATabWithoutASubPanelHidesThemAll) {
	Show();
	panel->OnSelect("Kitchen");
	EXPECT_EQ(SubPanels(), (std::vector<bool>{false, false}));
}

TEST_F(StaffPanel, ATabWhoseSiteIsMissingIsLockedAtEveryOpening) {
	Show();
	EXPECT_TRUE(Tab(2).isLock);
	EXPECT_TRUE(Tab(2).iconLock->GetObject().ActiveSelf());
	EXPECT_FALSE(Tab(2).GetComponent<Ui::Button>()->interactable);
	EXPECT_FALSE(Tab(0).iconLock->GetObject().ActiveSelf());

	// The kitchen changes while the panel is closed, because the lock is worked out again on
	// opening. Both directions are tried, so neither result can stick.
	panel->GetObject().SetActive(false);
	kitchen->SetActive(true);
	Show();
	EXPECT_FALSE(Tab(2).isLock);
	EXPECT_TRUE(Tab(2).GetComponent<Ui::Button>()->interactable);

	panel->GetObject().SetActive(false);
	kitchen->SetActive(false);
	Show();
	EXPECT_TRUE(Tab(2).isLock);
}

TEST(CanvasLoadingTest, TheCloudsPartAtTheFirstFrameEachOverItsOwnTime) {
	TestRuntime rt;
	std::vector<Cloud*> clouds;
	rt.Build([&](SceneBuildContext& ctx) {
		auto& loading = ctx.CreateObject("Loading").AddComponent<CanvasLoading>();
		for (float delay : {0.5f, 1.5f}) {
			SceneObject& o = ctx.CreateObject("Cloud", &loading.GetTransform());
			o.AddComponent<Ui::RectTransform>();
			auto& cloud = o.AddComponent<Cloud>();
			// The two targets differ, x = -450 for the first cloud and -1350 for the second, so
			// neither can pass by using the other's position.
			cloud.openPos = {-900 * delay, 0};
			cloud.delay = delay;
			clouds.push_back(&cloud);
			loading.clouds.push_back(HandleOf(cloud));
		}
	});
	auto at = [&](size_t i) { return clouds[i]->GetComponent<Ui::RectTransform>()->AnchoredPosition(); };
	// At 0.6 s the 0.5 s cloud has arrived and the 1.5 s one has not; one more second brings the
	// total to 1.6 s and both are open.
	rt.RunSeconds(0.6f);
	EXPECT_EQ(at(0), clouds[0]->openPos);
	EXPECT_NE(at(1), clouds[1]->openPos);
	rt.RunSeconds(1);
	EXPECT_EQ(at(1), clouds[1]->openPos);

	rt.Get().FindFirstObjectOfType<CanvasLoading>()->Close();
	// Closing brings both clouds back to the origin, and the wait again covers the slower one.
	rt.RunSeconds(1.6f);
	EXPECT_EQ(at(0), Vec2{});
	EXPECT_EQ(at(1), Vec2{});
}

} // namespace
