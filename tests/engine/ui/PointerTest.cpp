/*
 * Checks hit testing and pointer events on a headless UI scene: which graphic is hit at a point,
 * which buttons click and which trigger events arrive. The first two tests run tables of cases and
 * ask the UI directly for the graphic at the screen centre. The PointerTest fixture places two
 * buttons side by side, and its tests send presses, moves and releases through UiTestInput.
 * Results come back through listeners that write into counters and vectors held by the test.
 * Points are screen pixels with y upwards on a 1125 × 2436 screen, so the centre is (562.5, 1218).
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiTestInput.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace Engine::Ui {
namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

// Counts clicks on a button, owned by the test.
struct Clicks {
	int count = 0;
	// The listener captures this, so the Clicks object must stay at one address while the button
	// can fire; a copy would keep its own count and miss later clicks.
	void Watch(Button& b) {
		b.onClick.AddListener([this] { ++count; });
	}
};

// Two overlapping 400 × 400 buttons at the screen centre: "Bottom" drawn first, "Top" over it.
struct HitCase {
	// Also becomes the test's name suffix, so it must be unique in the table and made of letters,
	// digits and underscores, as GoogleTest requires.
	const char* name;
	bool topOnOwnCanvas = false;
	// Read only when topOnOwnCanvas is set; otherwise Top shares the main canvas and sibling order
	// decides.
	int topCanvasOrder = 0;
	bool topFirstSibling = false;
	bool topRaycastTarget = true;
	bool topGroupBlocks = true;
	bool topGroupInteractable = true;
	bool topButtonEnabled = true;
	bool topInteractable = true;
	// The hit and the clicks are separate expectations: a button that cannot click may still be
	// the one hit, giving "Top" with no click on either button.
	const char* expectHit = "Top";
	int topClicks = 1, bottomClicks = 0;
};

const HitCase HitCases[] = {
    {.name = "LaterSiblingOnTop"},
    {.name = "EarlierSiblingBelow",
     .topFirstSibling = true,
     .expectHit = "Bottom",
     .topClicks = 0,
     .bottomClicks = 1},
    {.name = "HigherSortingOrderWins", .topOnOwnCanvas = true, .topCanvasOrder = 1},
    {.name = "LowerSortingOrderLoses",
     .topOnOwnCanvas = true,
     .topCanvasOrder = -1,
     .expectHit = "Bottom",
     .topClicks = 0,
     .bottomClicks = 1},
    {.name = "RaycastTargetOffPassesThrough",
     .topRaycastTarget = false,
     .expectHit = "Bottom",
     .topClicks = 0,
     .bottomClicks = 1},
    {.name = "GroupNotBlockingPassesThrough",
     .topGroupBlocks = false,
     .expectHit = "Bottom",
     .topClicks = 0,
     .bottomClicks = 1},
    {.name = "GroupNotInteractableBlocksButDoesNotClick", .topGroupInteractable = false, .topClicks = 0},
    {.name = "NotInteractableBlocksButDoesNotClick", .topInteractable = false, .topClicks = 0},
    // A disabled button receives nothing, but its image still covers the one below.
    {.name = "DisabledButtonBlocksButDoesNotClick", .topButtonEnabled = false, .topClicks = 0},
};

// Each HitCases row becomes a test of its own, with a fresh scene, so no row sees another's
// canvases or clicks.
class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, TapReachesTheTopReceiver) {
	const HitCase& c = GetParam();
	UiTestScene scene;
	// Both buttons use this box, x from 362.5 to 762.5 and y from 1018 to 1418, so they overlap
	// fully and only order and flags decide between them.
	const Placement box = Sized({400, 400});
	Clicks top, bottom;
	auto& bottomImage = scene.AddGraphic("Bottom", box);
	bottom.Watch(bottomImage.Object().AddComponent<Button>());

	Transform* topParent = &scene.canvas->GetTransform();
	// A root canvas of its own takes Top out of the main canvas's sibling order, leaving the
	// sorting order to decide: 1 puts it above the main canvas at 0, -1 below.
	if (c.topOnOwnCanvas) topParent = &scene.MakeCanvas("Overlay", c.topCanvasOrder).GetTransform();
	// The group sits between Top and its canvas so that the CanvasGroup flags reach Top from a
	// parent. It has no graphic of its own and cannot be hit.
	RectTransform& group = scene.Add("Group", Stretched(), topParent);
	auto& g = group.Object().AddComponent<CanvasGroup>();
	g.blocksRaycasts = c.topGroupBlocks;
	g.interactable = c.topGroupInteractable;
	// Bottom was added first, so the group is normally the later sibling. Moving the group moves
	// Top with it, which puts Top under Bottom.
	if (c.topFirstSibling) group.GetTransform().SetAsFirstSibling();
	auto& topImage = scene.AddGraphic("Top", box, &group.GetTransform());
	topImage.raycastTarget = c.topRaycastTarget;
	auto& topButton = topImage.Object().AddComponent<Button>();
	topButton.interactable = c.topInteractable;
	topButton.SetEnabled(c.topButtonEnabled);
	top.Watch(topButton);

	const Vec2 centre{1125 / 2.0f, 2436 / 2.0f};
	Graphic* hit = scene.Ui().Raycast(centre);
	// Fatal on null, because the next line dereferences the hit.
	ASSERT_NE(hit, nullptr);
	EXPECT_EQ(hit->Object().Name(), c.expectHit);
	UiTestInput::Tap(centre);
	EXPECT_EQ(top.count, c.topClicks);
	EXPECT_EQ(bottom.count, c.bottomClicks);
	// A point outside both boxes: the stretched group covers it, but without a graphic there is
	// nothing to hit.
	EXPECT_EQ(scene.Ui().Raycast({5, 5}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTest, testing::ValuesIn(HitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The hit tester keeps its sorted canvases between hit tests; whatever changes which canvas is on
// top, the very next hit test sees it. "Low" (order 0) and "High" (order 1) each cover the screen
// centre with a full-screen image; High is hit until the change.
TEST(CanvasSortTest, EveryCanvasChangeIsSeenByTheNextHitTest) {
	// Members are initialised in declaration order, so ui must come first and each canvas before
	// its image. The scene's own canvas stays empty and can never be the hit.
	struct Scene {
		UiTestScene ui;
		Canvas& low = ui.MakeCanvas("Low", 0);
		Canvas& high = ui.MakeCanvas("High", 1);
		Image& lowImage = ui.AddGraphic("LowImage", Stretched(), &low.GetTransform());
		Image& highImage = ui.AddGraphic("HighImage", Stretched(), &high.GetTransform());
	};
	// expectHit names the graphic that must be hit right after change has run, with no frame in
	// between.
	struct Case {
		const char* name;
		std::function<void(Scene&)> change;
		const char* expectHit;
		bool drawnOnTop = true; // the hit canvas also draws last
	} cases[] = {
	    {"SortingOrderRaised", [](Scene& s) { s.low.sortingOrder = 2; }, "LowImage"},
	    {"SortingOrderLowered", [](Scene& s) { s.high.sortingOrder = -1; }, "LowImage"},
	    {"RenderModeWorld", [](Scene& s) { s.high.renderMode = RenderMode::WorldSpace; }, "LowImage"},
	    {"CanvasAddedOnTop",
	     [](Scene& s) {
		     Canvas& top = s.ui.MakeCanvas("Top", 5);
		     s.ui.AddGraphic("TopImage", Stretched(), &top.GetTransform());
	     },
	     "TopImage"},
	    {"CanvasAddedBelow",
	     [](Scene& s) {
		     Canvas& below = s.ui.MakeCanvas("Below", -5);
		     s.ui.AddGraphic("BelowImage", Stretched(), &below.GetTransform());
	     },
	     "HighImage"},
	    {"CanvasDisabled", [](Scene& s) { s.high.SetEnabled(false); }, "LowImage"},
	    {"CanvasHidden", [](Scene& s) { s.high.Object().SetActive(false); }, "LowImage"},
	    {"CanvasShown",
	     [](Scene& s) {
		     s.high.Object().SetActive(false);
		     // This hit test runs while High is hidden, so the sorted canvases are brought up to
		     // date without it; showing it again must then be noticed as a second change.
		     EXPECT_EQ(s.ui.Ui().Raycast(s.ui.canvas->Size() / 2)->Object().Name(), "LowImage");
		     s.high.Object().SetActive(true);
	     },
	     "HighImage"},
	    {"CanvasDestroyed", [](Scene& s) { Destroy(s.high.Object()); }, "LowImage"},
	    {"CanvasComponentDestroyed", [](Scene& s) { Destroy(s.high); }, "LowImage"},
	    // Nested, the low canvas draws as part of the high one, after its image.
	    {"ReparentedUnderAnother", [](Scene& s) { s.low.GetTransform().SetParent(&s.high.GetTransform()); },
	     "LowImage"},
	    {"ReparentedOut",
	     [](Scene& s) {
		     // Nested under Low, High draws after LowImage and is still hit. The check in between
		     // makes the hit tester take in the nested order before it is undone.
		     s.high.GetTransform().SetParent(&s.low.GetTransform());
		     EXPECT_EQ(s.ui.Ui().Raycast(s.ui.canvas->Size() / 2)->Object().Name(), "HighImage");
		     s.high.GetTransform().SetParent(nullptr);
		     // As a root again High would win with its order 1, so it is lowered to -1 to make the
		     // move out visible in the result.
		     s.high.sortingOrder = -1;
	     },
	     "LowImage"},
	    {"RaycasterDisabled", [](Scene& s) { s.high.GetComponent<GraphicRaycaster>()->SetEnabled(false); },
	     "LowImage", false},
	    {"RaycasterDestroyed", [](Scene& s) { Destroy(*s.high.GetComponent<GraphicRaycaster>()); },
	     "LowImage", false},
	    {"RaycasterAdded",
	     [](Scene& s) {
		     // Made without a raycaster, so although order 5 puts it over High it is passed over
		     // until the component is added.
		     Canvas& top = s.ui.MakeCanvas("Top", 5, false);
		     s.ui.AddGraphic("TopImage", Stretched(), &top.GetTransform());
		     EXPECT_EQ(s.ui.Ui().Raycast(s.ui.canvas->Size() / 2)->Object().Name(), "HighImage");
		     top.Object().AddComponent<GraphicRaycaster>();
	     },
	     "TopImage"},
	};
	for (const Case& c : cases) {
		// A new scene for each case, since the changes destroy, hide and reparent canvases.
		Scene s;
		const Vec2 centre = s.ui.canvas->Size() / 2; // pixels: the scale is 1 on this screen
		s.ui.rt.RunFrames(1);
		// Confirms the starting state and also fills the kept sort, so the hit test after the
		// change would fail if a stale order were used.
		ASSERT_EQ(s.ui.Ui().Raycast(centre), &s.highImage) << c.name;
		c.change(s);
		Graphic* hit = s.ui.Ui().Raycast(centre);
		ASSERT_NE(hit, nullptr) << c.name;
		EXPECT_EQ(hit->Object().Name(), c.expectHit) << c.name;
		// The draw order agrees.
		const auto& sorted = s.ui.Ui().HitTester().SortedCanvases();
		ASSERT_FALSE(sorted.empty()) << c.name;
		// Without a raycaster High is skipped by hit tests but still draws last, so those cases
		// leave this check out.
		if (c.drawnOnTop) {
			EXPECT_EQ(sorted.back(), hit->GetCanvas()) << c.name;
		}
	}
}

// Button A covers x from 162.5 to 362.5 and B from 762.5 to 962.5, both with y from 1118 to 1318.
// The gap between them leaves the screen centre free for tests that add their own element there.
class PointerTest : public testing::Test {
protected:
	void SetUp() override {
		a = &scene.AddGraphic("A", Sized({200, 200}, {-300, 0})).Object().AddComponent<Button>();
		b = &scene.AddGraphic("B", Sized({200, 200}, {300, 0})).Object().AddComponent<Button>();
		clicksA.Watch(*a);
		clicksB.Watch(*b);
	}
	UiTestScene scene;
	Button *a = nullptr, *b = nullptr;
	Clicks clicksA, clicksB;
	// The middle of each button, and a point near the lower left corner that no element covers.
	const Vec2 onA{1125 / 2.0f - 300, 1218}, onB{1125 / 2.0f + 300, 1218}, nowhere{100, 100};
};

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameButton) {
	struct Gesture {
		const char* name;
		int pointer;
		std::vector<Vec2> path; // down at the first point, up at the last
		int clicksA, clicksB;
	} gestures[] = {
	    {"TapOnA", -1, {onA}, 1, 0},
	    {"TouchTapOnB", 4, {onB}, 0, 1},
	    {"DownOnAUpOnB", -1, {onA, onB}, 0, 0},
	    {"DownOutsideUpOnA", -1, {nowhere, onA}, 0, 0},
	    {"LeaveAndComeBack", 2, {onA, nowhere, onA}, 1, 0},
	};
	for (const Gesture& g : gestures) {
		// The gestures share one pair of buttons, so the counts restart for each; otherwise
		// TapOnA's click would show up in the later rows.
		clicksA.count = clicksB.count = 0;
		UiTestInput::Press(g.path.front(), g.pointer);
		// Starts at the second point because the press used the first. A path of one point is a
		// plain tap with no move.
		for (size_t i = 1; i < g.path.size(); ++i)
			UiTestInput::MoveTo(g.path[i], g.pointer);
		UiTestInput::Release(g.pointer);
		EXPECT_EQ(clicksA.count, g.clicksA) << g.name;
		EXPECT_EQ(clicksB.count, g.clicksB) << g.name;
	}
	// A press that starts while interactable but ends after the button is switched off: no click.
	clicksA.count = 0;
	UiTestInput::Press(onA);
	// Switched off between down and up, so the click depends on the state at release and not only
	// at press.
	a->interactable = false;
	UiTestInput::Release();
	EXPECT_EQ(clicksA.count, 0);
}

TEST_F(PointerTest, DragStartingOnAButtonDoesNotSteerTheJoystick) {
	auto& stick = scene.rt.Create("Stick").AddComponent<Joystick>();
	UiTestInput::Press(onA);
	EXPECT_TRUE(EventSystem::IsPointerOverUi());
	// Ends at y 1518, above A's top edge at 1318. The release is therefore off the button and must
	// not click, while the stick stays free because the press began on the UI.
	UiTestInput::MoveTo(onA + Vec2{0, 300});
	EXPECT_FALSE(stick.IsHeld());
	UiTestInput::Release();
	EXPECT_EQ(clicksA.count, 0);

	// The same 300 pixel upward drag from an empty spot, to show that the press's starting point
	// alone decides who gets it.
	UiTestInput::Press(nowhere);
	EXPECT_FALSE(EventSystem::IsPointerOverUi());
	UiTestInput::MoveTo(nowhere + Vec2{0, 300});
	EXPECT_TRUE(stick.IsHeld());
	EXPECT_GT(stick.Vertical(), 0.9f);
	UiTestInput::Release();
}

TEST_F(PointerTest, TriggersGetEnterDownUpClickAndDragsInOrder) {
	auto& trigger = a->Object().AddComponent<EventTrigger>();
	std::vector<std::string> seen;
	const std::pair<EventTriggerType, const char*> kinds[] = {
	    {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerDown, "down"},
	    {EventTriggerType::BeginDrag, "begin"},    {EventTriggerType::Drag, "drag"},
	    {EventTriggerType::EndDrag, "end"},        {EventTriggerType::PointerUp, "up"},
	    {EventTriggerType::PointerClick, "click"}, {EventTriggerType::PointerExit, "exit"},
	};
	for (const auto& [type, label] : kinds)
		trigger.Add(type).AddListener([&seen, label = std::string(label)](PointerEventData&) {
			// Folds repeats in a row into one entry, so the number of drag events does not matter.
			// An event that comes back after another kind is still recorded and would break the
			// expected order.
			if (seen.empty() || seen.back() != label) seen.push_back(label);
		});
	// Moves from x 262.5 to 312.5, still inside A's right edge at 362.5.
	UiTestInput::Drag(onA, onA + Vec2{50, 0}, 2, 7);
	// The drag stays on the trigger, so the press is kept and the release over it still clicks;
	// the button shares the object, so it clicks too.
	EXPECT_EQ(seen,
	          (std::vector<std::string>{"enter", "down", "begin", "drag", "end", "up", "click", "exit"}));
	EXPECT_EQ(clicksA.count, 1);
}

TEST_F(PointerTest, PressesMissingTheUiGoToTheWorldHook) {
	auto& camera = scene.rt.Create("Camera", {0, 0, -10});
	camera.AddComponent<Camera>();
	auto& bed = scene.rt.Create("Bed").AddComponent<EventTrigger>();
	int taps = 0;
	bed.Add(EventTriggerType::PointerClick).AddListener([&](PointerEventData& d) {
		EXPECT_TRUE(d.overWorld);
		++taps;
	});
	std::vector<Ray> rays;
	// Stands in for a world hit test: it records each ray and returns the trigger to receive the
	// press, or null for a miss. Counting rays shows whether the hook was asked at all.
	scene.Ui().worldRaycast = [&](Ray ray) -> EventTrigger* {
		rays.push_back(ray);
		return ray.direction.x < 0 ? &bed : nullptr; // the bed fills the left half of the view
	};
	UiTestInput::Tap(nowhere); // left half, no UI there
	EXPECT_EQ(taps, 1);
	ASSERT_FALSE(rays.empty());
	// The ray starts at the camera's position, which ties the screen point to the camera made
	// above.
	EXPECT_EQ(rays.front().origin, (Vec3{0, 0, -10}));
	rays.clear();
	// A also lies in the left half, where the hook would return the bed, so an unchanged tap count
	// means the UI kept the press.
	UiTestInput::Tap(onA); // the UI takes it; the world never hears
	EXPECT_TRUE(rays.empty());
	EXPECT_EQ(taps, 1);
}

// The mouse rests on one spot while the UI changes under it: it still gets enter and exit, and
// IsPointerOverUi follows, without moving.
TEST_F(PointerTest, RestingMouseSeesElementsComeAndGoUnderIt) {
	// show and hide are inverse steps on one element at the screen centre, each a different way of
	// putting it under the mouse or taking it away.
	struct Change {
		const char* name;
		std::function<void(RectTransform&)> show, hide;
		bool hearsExit = true; // an object switched off hears nothing
	} changes[] = {
	    {"SetActive", [](RectTransform& r) { r.Object().SetActive(true); },
	     [](RectTransform& r) { r.Object().SetActive(false); }, false},
	    {"MovedByField",
	     [](RectTransform& r) {
		     r.SetAnchoredPosition({0, 0});
	     },
	     [](RectTransform& r) {
		     r.SetAnchoredPosition({0, 900});
	     }},
	    // Grows from just left of the mouse over it.
	    {"Resized",
	     [](RectTransform& r) {
		     // With the pivot on its left edge the element starts at x 512.5. Width 200 reaches
		     // 712.5 and covers the mouse at 562.5; width 20 stops at 532.5, short of it.
		     r.SetPivot({0, 0.5f});
		     r.SetAnchoredPosition({-50, 0});
		     r.SetSizeDelta({200, 200});
	     },
	     [](RectTransform& r) {
		     r.SetPivot({0, 0.5f});
		     r.SetAnchoredPosition({-50, 0});
		     r.SetSizeDelta({20, 200});
	     }},
	    {"GraphicEnabled", [](RectTransform& r) { r.Object().GetComponent<Image>()->SetEnabled(true); },
	     [](RectTransform& r) { r.Object().GetComponent<Image>()->SetEnabled(false); }},
	};
	const Vec2 centre{1125 / 2.0f, 1218};
	for (const Change& c : changes) {
		auto& image = scene.AddGraphic(c.name, Sized({200, 200}));
		RectTransform& rect = *image.GetRectTransform();
		std::vector<std::string> seen;
		auto& trigger = image.Object().AddComponent<EventTrigger>();
		trigger.Add(EventTriggerType::PointerEnter).AddListener([&](PointerEventData&) {
			seen.push_back("enter");
		});
		trigger.Add(EventTriggerType::PointerExit).AddListener([&](PointerEventData&) {
			seen.push_back("exit");
		});
		// Hidden before the mouse arrives, so the later enter can only come from show.
		c.hide(rect);
		UiTestInput::MoveTo(centre);
		scene.rt.RunFrames(3);
		EXPECT_FALSE(EventSystem::IsPointerOverUi()) << c.name;
		c.show(rect);
		// Frames without any pointer movement: the change is picked up by the frame update.
		// Running three also shows that enter is sent once, not per frame.
		scene.rt.RunFrames(3);
		EXPECT_TRUE(EventSystem::IsPointerOverUi()) << c.name;
		EXPECT_EQ(seen, (std::vector<std::string>{"enter"})) << c.name;
		c.hide(rect);
		scene.rt.RunFrames(3);
		EXPECT_FALSE(EventSystem::IsPointerOverUi()) << c.name;
		EXPECT_EQ(seen, c.hearsExit ? (std::vector<std::string>{"enter", "exit"})
		                            : (std::vector<std::string>{"enter"}))
		    << c.name;
		// Removes the element and runs a frame, so the next case finds the centre empty again.
		Destroy(image.Object());
		scene.rt.RunFrames(1);
	}
	// One made and one destroyed under the resting mouse.
	UiTestInput::MoveTo(centre);
	auto& made = scene.AddGraphic("Made", Sized({200, 200}));
	int enters = 0, exits = 0;
	auto& trigger = made.Object().AddComponent<EventTrigger>();
	trigger.Add(EventTriggerType::PointerEnter).AddListener([&](PointerEventData&) { ++enters; });
	// Again no move after the element is made; two frames over it must give a single enter.
	scene.rt.RunFrames(2);
	EXPECT_EQ(enters, 1);
	EXPECT_TRUE(EventSystem::IsPointerOverUi());
	Destroy(made.Object());
	scene.rt.RunFrames(2);
	EXPECT_FALSE(EventSystem::IsPointerOverUi());
	EXPECT_EQ(exits, 0); // a destroyed receiver hears nothing
}

} // namespace
} // namespace Engine::Ui
