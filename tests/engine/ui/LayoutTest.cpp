/*
 * Checks the canvas scale formula, the placement of anchored rects, and whether a change to a UI
 * element shows up on the next frame. Placement tests compute the wanted rect from fractions of
 * the canvas and compare it in local units and in screen pixels. The change tests mostly run on
 * tables: a scene runs a few frames until its layout rests, a callback makes the change, a single
 * frame runs, and ExpectLaidOut walks the tree to compare transforms with freshly read anchors.
 * The table loops build a new scene per case, except the last test, whose cases build on each
 * other in one scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTestInput.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseNames.h"

namespace Engine::Ui {
namespace {

using Engine::CaseNames::PrintTo; // the table cases below print as their names

// The ratios to the reference size are blended as logarithms, so opposite deviations cancel. A
// 2250x1218 screen has ratios 2 and 0.5; at match 0.5 their logarithms average to zero and the
// factor is 1, where a plain average would give 1.25. Match 0 takes the width ratio alone, match 1
// the height ratio alone.
TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosLogarithmically) {
	struct Case {
		Vec2 screen;
		float match, factor;
	} cases[] = {
	    {{1125, 2436}, 0.5f, 1.0f}, {{2250, 4872}, 0.5f, 2.0f}, {{2250, 1218}, 0.5f, 1.0f},
	    {{2250, 1218}, 0.0f, 2.0f}, {{2250, 1218}, 1.0f, 0.5f}, {{540, 1170}, 0.5f, 0.48f},
	};
	// The tolerance matters for the last case: 540/1125 is 0.48 but 1170/2436 is about 0.4803, so
	// the blend is near 0.48 and not equal to it.
	for (const Case& c : cases)
		EXPECT_NEAR(ScaleWithScreenSize(c.screen, {1125, 2436}, c.match), c.factor, 1e-3f)
		    << ToString(c.screen) << " match " << c.match;
}

// An element's expected rect in canvas units, as fractions of the canvas size plus offsets.
struct Expect {
	// Each edge or extent is fraction * canvas size + offset, with y growing upwards from the
	// bottom. {1, -120} for x on a canvas 1125 wide means a left edge at 1005.
	float xOfW, x, yOfH, y, wOfW, w, hOfH, h;
};
// The name also becomes part of the generated test name, so it has to be unique and free of spaces
// and punctuation.
struct AnchorCase {
	const char* name;
	Placement placement;
	Expect expect;
};

// Placements list anchor min, anchor max, pivot, anchored position and size delta. In
// TopRightCorner the pivot is the top right corner at (W - 20, H - 30); a 100x50 rect therefore
// starts at (W - 120, H - 80). Where anchors are apart, the size delta is added to the span
// between them: StretchWithInset gets W - 20, centred, leaving 10 on each side.
const AnchorCase AnchorCases[] = {
    {"CentreDefault", {}, {0.5f, -50, 0.5f, -50, 0, 100, 0, 100}},
    {"StretchWithInset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {0, 10, 0, 10, 1, -20, 1, -20}},
    {"TopRightCorner", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}}, {1, -120, 1, -80, 0, 100, 0, 50}},
    {"BottomLeftCentredPivot",
     {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 60}},
     {0, -50, 0, -30, 0, 100, 0, 60}},
    {"PivotTopLeftOffset",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 0}, {200, 80}},
     {0.5f, 10, 0.5f, -80, 0, 200, 0, 80}},
    {"TopStretchedBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}}, {0, 0, 1, -150, 1, 0, 0, 150}},
    {"RightHalfShifted", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {-5, 0}, {0, 0}}, {0.5f, -5, 0, 0, 0.5f, 0, 1, 0}},
};

class AnchorTest : public testing::TestWithParam<std::tuple<AnchorCase, Vec2>> {};

TEST_P(AnchorTest, PlacesRectAndTransformOnTheScreen) {
	const auto& [c, screen] = GetParam();
	UiTestScene scene(static_cast<int>(screen.x), static_cast<int>(screen.y));
	RectTransform& rect = scene.Add(c.name, c.placement);
	// Lays the element out at once, so this test needs no frame to run before it reads the
	// results.
	LayoutRebuilder::ForceRebuildLayoutImmediate(rect);

	const float scale = scene.canvas->ScaleFactor();
	const Vec2 size = scene.canvas->Size();
	// Canvas units times the scale must give back the screen width, whatever the scaler chose. The
	// expected values below rely on this, since they are built from the canvas size.
	EXPECT_NEAR(size.x * scale, screen.x, 1e-2f);
	const Expect& e = c.expect;
	const Rect want{e.xOfW * size.x + e.x, e.yOfH * size.y + e.y, e.wOfW * size.x + e.w,
	                e.hOfH * size.y + e.h};

	// The local rect is measured from the pivot, so its left edge is minus the pivot fraction of
	// the width: -100 for a pivot of 1 on a width of 100, and 0 for a pivot of 0.
	const Rect local = rect.GetRect();
	EXPECT_NEAR(local.width, want.width, 1e-2f);
	EXPECT_NEAR(local.height, want.height, 1e-2f);
	EXPECT_NEAR(local.x, -c.placement.pivot.x * want.width, 1e-2f);

	const auto onScreen = scene.Ui().ScreenRect(rect);
	// An assertion that ends the test, because the lines below dereference the optional.
	ASSERT_TRUE(onScreen);
	EXPECT_NEAR(onScreen->x, want.x * scale, 0.05f);
	EXPECT_NEAR(onScreen->y, want.y * scale, 0.05f);
	EXPECT_NEAR(onScreen->width, want.width * scale, 0.05f);
	EXPECT_NEAR(onScreen->height, want.height * scale, 0.05f);
	// The transform sits at the pivot, in screen pixels.
	const Vec3 pivot = rect.GetTransform().Position();
	EXPECT_NEAR(pivot.x, (want.x + c.placement.pivot.x * want.width) * scale, 0.05f);
	EXPECT_NEAR(pivot.y, (want.y + c.placement.pivot.y * want.height) * scale, 0.05f);
}

// Seven placements on two screens make 14 tests. The second screen has a different aspect ratio,
// so its two scale ratios differ.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchorTest,
                         testing::Combine(testing::ValuesIn(AnchorCases),
                                          testing::Values(Vec2{1125, 2436}, Vec2{1080, 1920})),
                         [](const auto& info) {
	                         return std::string(std::get<0>(info.param).name) +
	                                (std::get<1>(info.param).x == 1125 ? "_Reference" : "_Wide");
                         });

TEST(LayoutTest, ChildrenFollowParentsAndMovedTransformsKeepTheirMove) {
	UiTestScene scene(1125, 2436);
	RectTransform& panel = scene.Add("Panel", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {300, 200}});
	RectTransform& fill =
	    scene.Add("Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10}}, &panel.GetTransform());
	// The frame runs the regular layout pass; unlike the anchor tests, nothing here forces a
	// rebuild.
	scene.rt.RunFrames(1);
	auto r = scene.Ui().ScreenRect(fill);
	// Fill stretches over Panel with a size delta of -10 about a centred pivot, which leaves 5
	// units on each side. Panel's left edge is 1125 - 20 - 300 = 805, so Fill starts at 810 and is
	// 290 wide. The comparison can be exact because the scale is 1.
	EXPECT_EQ(*r, (Rect{1125 - 20 - 300 + 5, 2436 - 30 - 200 + 5, 290, 190}));

	// A coin icon flown by moving its transform keeps the move, and the next layout agrees.
	panel.GetTransform().SetPosition(panel.GetTransform().Position() + Vec3{-100, -50, 0});
	scene.rt.RunFrames(1);
	// The transform move is added to the anchored position: -20 - 100 and -30 - 50.
	EXPECT_EQ(panel.AnchoredPosition(), (Vec2{-120, -80}));
	r = scene.Ui().ScreenRect(fill);
	EXPECT_EQ(r->x, 1125.0f - 120 - 300 + 5);

	// Resizing the screen re-anchors on the next layout.
	scene.rt.Get().SetScreenSize(2250, 4872);
	scene.rt.RunFrames(1);
	r = scene.Ui().ScreenRect(fill);
	// Both screen ratios are now 2, so the scale is 2 for any match value. Fill's right edge, at
	// 1000 canvas units after the move, lands on pixel 2000.
	EXPECT_NEAR(r->XMax(), 2 * (1125.0f - 120 - 5), 0.05f);
}

// Every element sits where its anchors put it now: its Transform at the pivot that the anchor
// chain, read afresh, gives, and each root canvas over the screen at its scale.
void ExpectLaidOut(const Transform& node, const std::string& at) {
	for (const Transform* child : node.Children()) {
		// Objects without a RectTransform are not compared, yet the recursion below still enters
		// them, so elements under a plain object are checked too. The node first passed in is not
		// compared itself; only its descendants are.
		if (const auto* rect = child->GetObject().GetComponent<RectTransform>()) {
			const Vec3 local = child->LocalPosition();
			EXPECT_EQ((Vec2{local.x, local.y}), rect->LocalPivotPosition())
			    << at << ": " << child->GetObject().Name();
		}
		ExpectLaidOut(*child, at);
	}
}

// Grows its element to `size` whenever the layout runs, as a content fitter would.
class Grower : public Component, public LayoutController {
public:
	// A plain field: assigning it notifies nobody. A new value can only reach the element when the
	// layout calls ControlLayout again, which is what the controller cases depend on.
	Vec2 size{100, 100};
	// The RectTransform is dereferenced unchecked, so a Grower belongs on an object that already
	// has one.
	void ControlLayout() override { GetComponent<RectTransform>()->SetSizeDelta(size); }
};

// The per-frame layout skips what has not changed since the last pass; whatever writer changed a
// rect, the next frame shows it.
TEST(LayoutTest, EveryWriterIsSeenOnTheNextFrame) {
	// Members are initialised in declaration order and the later ones use the earlier ones, so ui
	// has to come first and a parent has to precede its children.
	struct Scene {
		UiTestScene ui{1125, 2436};
		RectTransform& panel = ui.Add("Panel", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {300, 200}});
		RectTransform& other = ui.Add("Other", {{0, 0}, {0, 0}, {0, 0}, {40, 50}, {500, 400}});
		RectTransform& item =
		    ui.Add("Item", {{0, 0}, {1, 1}, {0, 0}, {5, 5}, {-10, -10}}, &panel.GetTransform());
		RectTransform& icon =
		    ui.Add("Icon", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-8, 0}, {16, 16}}, &item.GetTransform());
		RectTransform& second = ui.Add("Second", Sized({30, 30}, {10, 0}), &panel.GetTransform());
	};
	struct Case {
		const char* name;
		std::function<void(Scene&)> change;
	} cases[] = {
	    {"AnchorMin",
	     [](Scene& s) {
		     s.panel.SetAnchorMin({0.5f, 0.5f});
	     }},
	    {"AnchorMax",
	     [](Scene& s) {
		     s.item.SetAnchorMax({0.5f, 1});
	     }},
	    {"Pivot",
	     [](Scene& s) {
		     s.panel.SetPivot({0, 0});
	     }},
	    {"AnchoredPosition",
	     [](Scene& s) {
		     s.panel.SetAnchoredPosition(s.panel.AnchoredPosition() - Vec2{100, 0});
	     }},
	    {"SizeDelta",
	     [](Scene& s) {
		     s.panel.SetSizeDelta(s.panel.SizeDelta() + Vec2{0, 60});
	     }},
	    {"SetAnchoredPositionNow",
	     [](Scene& s) {
		     s.item.SetAnchoredPositionNow({20, 30});
	     }},
	    {"SetSizeDeltaNow",
	     [](Scene& s) {
		     s.panel.SetSizeDeltaNow({120, 80});
	     }},
	    {"Stretch", [](Scene& s) { s.panel.Stretch(12); }},
	    {"SetParentKeepingWorld", [](Scene& s) { s.item.GetTransform().SetParent(&s.other.GetTransform()); }},
	    {"SetParentKeepingLocal",
	     [](Scene& s) { s.item.GetTransform().SetParent(&s.other.GetTransform(), false); }},
	    {"SiblingOrder", [](Scene& s) { s.second.GetTransform().SetAsFirstSibling(); }},
	    {"HiddenThenChanged",
	     [](Scene& s) {
		     s.item.Object().SetActive(false);
		     // This frame lets a layout pass go by with the element hidden, so the write that
		     // follows reaches an element that is already out of the visible tree.
		     s.ui.rt.RunFrames(1);
		     s.item.SetSizeDelta({40, 40});
	     }},
	    {"AncestorHiddenThenChanged",
	     [](Scene& s) {
		     s.panel.Object().SetActive(false);
		     s.ui.rt.RunFrames(1);
		     s.panel.SetSizeDelta({200, 100});
		     // Writes both the hidden element itself and a descendant that is inactive only
		     // through it.
		     s.icon.SetAnchoredPosition({3, 4});
	     }},
	    {"ShownAfterAChangeWhileHidden",
	     [](Scene& s) {
		     s.panel.Object().SetActive(false);
		     s.ui.rt.RunFrames(1);
		     s.panel.SetAnchors({0.5f, 0.5f});
		     // A whole frame passes between the write and the showing. The pass run while Panel is
		     // hidden must not use up the change, or Panel would reappear at its old place.
		     s.ui.rt.RunFrames(1);
		     s.panel.Object().SetActive(true);
	     }},
	    {"CanvasScale", [](Scene& s) { s.ui.canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0; }},
	    {"ReferenceResolution",
	     [](Scene& s) {
		     // Halves the reference roughly, taking the scale from 1 to about 2.08 through a bare
		     // field write.
		     s.ui.canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 1170};
	     }},
	    {"ScreenSize", [](Scene& s) { s.ui.rt.Get().SetScreenSize(1080, 1920); }},
	    {"ControllerResize",
	     [](Scene& s) {
		     auto& grower = s.item.Object().AddComponent<Grower>();
		     // The added controller first settles at its default 100x100, so the only thing new in
		     // the checked frame is its changed input.
		     s.ui.rt.RunFrames(1);
		     grower.size = {50, 70};
	     }},
	    {"ChildAdded",
	     [](Scene& s) {
		     s.ui.Add("New", Sized({10, 10}, {1, 2}), &s.item.GetTransform());
	     }},
	    {"ChildDestroyed",
	     [](Scene& s) {
		     Destroy(s.second.Object());
		     s.panel.SetSizeDelta({90, 90});
	     }},
	};
	for (const Case& c : cases) {
		Scene s;
		// Brings the layout to rest before the change. Without this, the first full layout would
		// place everything and hide a change that was never noticed.
		s.ui.rt.RunFrames(2);
		c.change(s);
		s.ui.rt.RunFrames(1);
		ExpectLaidOut(s.ui.canvas->GetTransform(), c.name);
		// Read back after the change, since the ScreenSize case replaces the initial 1125x2436.
		const Vec2 screen{static_cast<float>(s.ui.rt.Get().ScreenWidth()),
		                  static_cast<float>(s.ui.rt.Get().ScreenHeight())};
		const float scale = s.ui.canvas->ScaleFactor();
		// A root canvas is centred on the screen, at (562.5, 1218) for 1125x2436, and carries the
		// scale factor in x and y only.
		EXPECT_EQ(s.ui.canvas->GetTransform().Position(), (Vec3{screen.x / 2, screen.y / 2, 0})) << c.name;
		EXPECT_EQ(s.ui.canvas->GetTransform().LocalScale(), (Vec3{scale, scale, 1})) << c.name;
	}
}

// A tree for the pass that passes over resting subtrees: the written element ("Deep", four levels
// down) sits beside resting subtrees and below a plain object, so only a pass that sees the
// write reaches it. A resting mouse rests over "Spot", which nothing covers at first.
struct DeepScene {
	UiTestScene ui{1125, 2436};
	RectTransform& left = ui.Add("Left", {{0, 0}, {0.5f, 1}, {0, 0}, {10, 10}, {-20, -20}});
	RectTransform& right = ui.Add("Right", {{0.5f, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}});
	RectTransform& l1 =
	    ui.Add("L1", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -100}, {-40, -300}}, &left.GetTransform());
	RectTransform& l1b = ui.Add("L1b", Sized({50, 50}, {0, 400}), &left.GetTransform());
	RectTransform& l2 = ui.Add("L2", {{0, 0}, {1, 0.5f}, {0, 0}, {15, 25}, {-30, 0}}, &l1.GetTransform());
	RectTransform& l2b = ui.Add("L2b", Sized({60, 30}, {-40, 0}), &l1b.GetTransform());
	RectTransform& l3 =
	    ui.Add("L3", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {-50, 100}, {200, 150}}, &l2.GetTransform());
	// No RectTransform is added here, so the chain of rects from L3 to Deep has a gap that a
	// layout pass must cross.
	SceneObject& plain = ui.rt.Get().CreateObject("Plain", &l3.GetTransform());
	RectTransform& deep =
	    ui.Add("Deep", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {4, 6}, {-10, -20}}, &plain.GetTransform());
	RectTransform& leaf = ui.Add("Leaf", Sized({20, 20}, {7, -3}), &deep.GetTransform());
	// A second gap, below Deep. Cases further down add a RectTransform to this object and take it
	// away again.
	SceneObject& bare = ui.rt.Get().CreateObject("Bare", &deep.GetTransform());
	RectTransform& underBare =
	    ui.Add("UnderBare", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {3, 3}, {10, 10}}, &bare.GetTransform());
	RectTransform& r1 = ui.Add("R1", Sized({300, 300}, {0, -200}), &right.GetTransform());
	RectTransform& r2 = ui.Add("R2", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {120, 80}}, &r1.GetTransform());
	Image& spot = ui.AddGraphic("Spot", Sized({10, 10}), &deep.GetTransform());
	// The mouse rests 100 canvas units (pixels, at this screen's scale of 1) right of Spot's centre.
	Vec2 Probe() {
		// Needs a finished layout, as it dereferences Spot's screen rect. Spot is 10 wide, so a
		// point 100 from its centre lies well outside until a case moves or enlarges it.
		const Rect r = *ui.Ui().ScreenRect(*spot.GetRectTransform());
		return {r.x + r.width / 2 + 100, r.y + r.height / 2};
	}
};

// Whatever public writer changes an element deep in a resting subtree, the next frame lays it
// out (every element where its anchors, read afresh, put it), and a resting pointer hears of
// what moved, sized, rotated, scaled, showed or reordered under it.
TEST(LayoutTest, EveryWriterDeepInARestingSubtreeIsSeenOnTheNextFrame) {
	struct Case {
		const char* name;
		std::function<void(DeepScene&)> change;
		// Compared in both directions: cases that leave this false must also leave the pointer off
		// the UI.
		bool coversProbe = false; // the change puts Spot under the resting mouse
	} cases[] = {
	    {"AnchorMin",
	     [](DeepScene& s) {
		     s.deep.SetAnchorMin({0.25f, 0});
	     }},
	    {"AnchorMax",
	     [](DeepScene& s) {
		     s.deep.SetAnchorMax({s.deep.AnchorMax().x, 0.5f});
	     }},
	    {"Pivot",
	     [](DeepScene& s) {
		     s.deep.SetPivot({0, 1});
	     }},
	    {"AnchoredPosition",
	     [](DeepScene& s) {
		     s.deep.SetAnchoredPosition(s.deep.AnchoredPosition() + Vec2{100, 0});
	     },
	     true},
	    {"SizeDelta",
	     [](DeepScene& s) {
		     s.deep.SetSizeDelta(s.deep.SizeDelta() + Vec2{30, 40});
	     }},
	    {"SetAnchoredPositionNow",
	     [](DeepScene& s) {
		     // Deep starts at (4, 6), so this is a shift of exactly 100 to the right, carrying
		     // Spot under the mouse.
		     s.deep.SetAnchoredPositionNow({104, 6});
	     },
	     true},
	    {"SetSizeDeltaNow",
	     [](DeepScene& s) {
		     s.deep.SetSizeDeltaNow({50, 60});
	     }},
	    {"Stretch", [](DeepScene& s) { s.deep.Stretch(3); }},
	    {"SetAnchors",
	     [](DeepScene& s) {
		     s.deep.SetAnchors({0.1f, 0.1f}, {0.9f, 0.6f});
	     }},
	    {"LeafField",
	     [](DeepScene& s) {
		     s.spot.GetRectTransform()->SetAnchoredPosition(
		         {100, s.spot.GetRectTransform()->AnchoredPosition().y});
	     },
	     true},
	    {"TransformLocalMove",
	     [](DeepScene& s) {
		     Transform& t = s.deep.GetTransform();
		     t.SetLocalPosition(t.LocalPosition() + Vec3{100, 0, 0});
	     },
	     true},
	    {"TransformWorldMove",
	     [](DeepScene& s) {
		     Transform& t = s.spot.GetTransform();
		     // World positions are in screen pixels, so the 100 canvas units are multiplied by the
		     // scale.
		     t.SetPosition(t.Position() + Vec3{100 * s.ui.canvas->ScaleFactor(), 0, 0});
	     },
	     true},
	    {"TransformScale",
	     [](DeepScene& s) {
		     // Spot's width becomes 10 * 30 = 300, reaching 150 to each side of its centre and so
		     // past the mouse at 100.
		     s.spot.GetTransform().SetLocalScale({30, 1, 1});
	     },
	     true},
	    {"TransformRotation",
	     [](DeepScene& s) {
		     s.spot.GetRectTransform()->SetSizeDelta({10, 250});
		     // Settles the new 10x250 size first, which still misses the mouse. The rotation is
		     // then the only pending change; it lays the long side flat, reaching 125 to each
		     // side.
		     s.ui.rt.RunFrames(1);
		     s.spot.GetTransform().SetLocalEulerAngles({0, 0, 90});
	     },
	     true},
	    {"SetParentKeepingWorld",
	     [](DeepScene& s) { s.deep.GetTransform().SetParent(&s.r2.GetTransform()); }},
	    {"SetParentKeepingLocal",
	     [](DeepScene& s) { s.deep.GetTransform().SetParent(&s.r2.GetTransform(), false); }},
	    {"SiblingOrder", [](DeepScene& s) { s.leaf.GetTransform().SetAsLastSibling(); }},
	    {"Hidden", [](DeepScene& s) { s.deep.Object().SetActive(false); }},
	    {"HiddenThenChanged",
	     [](DeepScene& s) {
		     s.deep.Object().SetActive(false);
		     s.ui.rt.RunFrames(1);
		     s.deep.SetSizeDelta({40, 40});
		     s.leaf.SetAnchoredPosition({1, 2});
	     }},
	    {"AncestorHiddenThenChanged",
	     [](DeepScene& s) {
		     // Hides from three rects above Deep, so the elements written below are inactive only
		     // through an ancestor.
		     s.l1.Object().SetActive(false);
		     s.ui.rt.RunFrames(1);
		     s.deep.SetPivot({1, 1});
		     s.underBare.SetSizeDelta({70, 70});
	     }},
	    {"ShownAfterAChangeWhileHidden",
	     [](DeepScene& s) {
		     s.l2.Object().SetActive(false);
		     s.ui.rt.RunFrames(1);
		     s.spot.GetRectTransform()->SetAnchoredPosition(
		         {100, s.spot.GetRectTransform()->AnchoredPosition().y});
		     // The move is made and a pass goes by while L2 is hidden. Once shown, Spot has to be
		     // both placed and found by the resting mouse within one frame.
		     s.ui.rt.RunFrames(1);
		     s.l2.Object().SetActive(true);
	     },
	     true},
	    {"RectAddedAbovePlacedChildren",
	     [](DeepScene& s) {
		     // UnderBare is not written here, but a rect now stands directly above it, so its
		     // anchors have to be resolved again.
		     s.bare.AddComponent<RectTransform>().SetSizeDelta({80, 90});
	     }},
	    {"RectRemovedAbovePlacedChildren",
	     [](DeepScene& s) {
		     auto& rect = s.bare.AddComponent<RectTransform>();
		     rect.SetSizeDelta({80, 90});
		     s.ui.rt.RunFrames(2);
		     // Destroys the component and keeps the object, so UnderBare stays in the tree and
		     // loses the rect it was placed against.
		     Destroy(rect);
	     }},
	    {"ControllerAdded",
	     [](DeepScene& s) {
		     s.deep.Object().AddComponent<Grower>().size = {300, 40};
	     }},
	    {"ControllerInput",
	     [](DeepScene& s) {
		     auto& grower = s.deep.Object().AddComponent<Grower>();
		     s.ui.rt.RunFrames(2);
		     grower.size = {50, 70};
	     }},
	    {"ChildAdded",
	     [](DeepScene& s) {
		     s.ui.Add("New", Sized({10, 10}, {1, 2}), &s.deep.GetTransform());
	     }},
	    {"ChildDestroyedAndParentResized",
	     [](DeepScene& s) {
		     Destroy(s.leaf.Object());
		     s.deep.SetSizeDelta({90, 90});
	     }},
	    {"TwoSubtreesAtOnce",
	     [](DeepScene& s) {
		     // Writes at three depths in separate branches: below Deep, beside L1 under Left, and
		     // under Right. Following one written branch must not end the pass for the others.
		     s.underBare.SetAnchoredPosition({-9, 9});
		     s.l2b.SetSizeDelta({5, 5});
		     s.r2.SetPivot({0, 0});
	     }},
	    {"AncestorResized",
	     [](DeepScene& s) {
		     // Only the ancestor is written; the elements below it have to follow its new width
		     // without a write of their own.
		     s.l1.SetSizeDelta(s.l1.SizeDelta() - Vec2{100, 0});
	     }},
	    {"ScreenSize", [](DeepScene& s) { s.ui.rt.Get().SetScreenSize(1080, 1920); }},
	};
	for (const Case& c : cases) {
		DeepScene s;
		s.ui.rt.RunFrames(2);
		// The mouse can only be placed after the first frames, because Probe reads the laid out
		// position. Two more frames then let the pointer come to rest before the change.
		UiTestInput::MoveTo(s.Probe());
		s.ui.rt.RunFrames(2);
		// Starting off the UI is what makes a later hit attributable to the change.
		ASSERT_FALSE(s.ui.Ui().IsPointerOverUi()) << c.name;
		const Vec2 anchored = s.deep.AnchoredPosition();
		c.change(s);
		s.ui.rt.RunFrames(1);
		ExpectLaidOut(s.ui.canvas->GetTransform(), c.name);
		EXPECT_EQ(s.ui.Ui().IsPointerOverUi(), c.coversProbe) << c.name;
		// ExpectLaidOut would also pass if the layout had put Deep back where it was, so this case
		// compares the anchored position with the value taken before the move.
		if (std::string(c.name) == "TransformLocalMove") {
			EXPECT_EQ(s.deep.AnchoredPosition(), (anchored + Vec2{100, 0})) << "the move is kept";
		}
	}
}

// Game code moving an element's Transform (a flying coin, a tween) keeps the move, whether the
// element or only its parent moved, and whatever else changed in the same frame.
// A canvas passes over its elements while none was written; an element that came from another
// canvas's tree, or from outside any, is watched by the canvas it is in now.
TEST(LayoutTest, AnElementThatChangedCanvasesIsSeenByItsNewCanvas) {
	struct Case {
		const char* name;
		// Returns the element that changed canvases, so the loop can write to it afterwards.
		std::function<RectTransform&(UiTestScene&, Canvas& other)> move;
	} cases[] = {
	    {"ToAnotherCanvas",
	     [](UiTestScene& s, Canvas& other) -> RectTransform& {
		     RectTransform& item = s.Add("Item", Sized({50, 50}), &other.GetTransform());
		     // Lets the first canvas lay the element out and come to rest, so the element arrives
		     // with state from there.
		     s.rt.RunFrames(2);
		     item.GetTransform().SetParent(&s.canvas->GetTransform(), false);
		     return item;
	     }},
	    {"WithItsCanvasNestedAndBack",
	     [](UiTestScene& s, Canvas& other) -> RectTransform& {
		     RectTransform& item = s.Add("Item", Sized({50, 50}), &other.GetTransform());
		     s.rt.RunFrames(2);
		     // The item keeps its parent throughout. Only the canvas above it becomes nested and
		     // then a root again, so the item's root canvas changes twice without a write to the
		     // item.
		     other.GetTransform().SetParent(&s.canvas->GetTransform(), false);
		     s.rt.RunFrames(2);
		     other.GetTransform().SetParent(nullptr, false);
		     return item;
	     }},
	    {"FromOutsideAnyCanvas",
	     [](UiTestScene& s, Canvas&) -> RectTransform& {
		     SceneObject& loose = s.rt.Create("Loose");
		     auto& item = loose.AddComponent<RectTransform>();
		     // Gives the element a layout of its own before it has a canvas, so it does not arrive
		     // as a new, never placed one.
		     LayoutRebuilder::ForceRebuildLayoutImmediate(item);
		     s.rt.RunFrames(2);
		     loose.GetTransform().SetParent(&s.canvas->GetTransform(), false);
		     return item;
	     }},
	};
	for (const Case& c : cases) {
		UiTestScene s;
		Canvas& other = s.MakeCanvas("Other", 1);
		RectTransform& item = c.move(s, other);
		// Lets the new canvas settle after the reparenting; otherwise the writes below could be
		// picked up as part of the move.
		s.rt.RunFrames(2);
		item.SetAnchoredPosition({30, 40});
		s.rt.RunFrames(1);
		// Both trees are walked because the item ends in a different one depending on the case.
		ExpectLaidOut(s.canvas->GetTransform(), std::string(c.name) + ", a field");
		ExpectLaidOut(other.GetTransform(), std::string(c.name) + ", a field");
		item.GetTransform().SetLocalPosition({-7, 9, 0});
		s.rt.RunFrames(1);
		// The anchored position can equal the local position because the item's anchor point
		// coincides with its parent's origin.
		EXPECT_EQ(item.AnchoredPosition(), (Vec2{-7, 9})) << c.name << ": the move is folded in";
		ExpectLaidOut(s.canvas->GetTransform(), std::string(c.name) + ", a move");
	}
}

TEST(LayoutTest, TransformMovesFoldIntoTheAnchoredPositionOnTheNextFrame) {
	UiTestScene scene(1125, 2436);
	RectTransform& panel = scene.Add("Panel", Sized({300, 200}, {10, 20}));
	RectTransform& coin = scene.Add("Coin", Sized({20, 20}, {5, 5}), &panel.GetTransform());
	// Done once for all cases. The scene is shared, so moves add up: Coin has shifted by (37, -31)
	// in total after the third case.
	scene.rt.RunFrames(2);
	struct Case {
		const char* name;
		RectTransform* moved;
		Vec3 by;
		bool resizeParent;
	} cases[] = {
	    {"Element", &coin, {30, -40, 0}, false},
	    {"Parent", &panel, {-15, 25, 0}, false},
	    {"ElementWhileParentResizes", &coin, {7, 9, 0}, true},
	};
	for (const Case& c : cases) {
		Transform& t = c.moved->GetTransform();
		// Taken before the move and relative to the current value, which keeps the cases
		// independent of what earlier ones left behind.
		const Vec2 want = c.moved->AnchoredPosition() + Vec2{c.by.x, c.by.y};
		t.SetLocalPosition(t.LocalPosition() + c.by);
		// Read after the move but before any resize, so it is the place the moving code chose.
		const Vec3 world = t.Position();
		if (c.resizeParent) panel.SetSizeDelta(panel.SizeDelta() + Vec2{40, 40});
		scene.rt.RunFrames(1);
		EXPECT_EQ(c.moved->AnchoredPosition(), want) << c.name;
		// With a resized parent the anchor point itself may shift, so only the anchored position
		// is compared then.
		if (!c.resizeParent) {
			EXPECT_EQ(t.Position(), world) << c.name;
		}
		ExpectLaidOut(scene.canvas->GetTransform(), c.name);
		// A second frame shows that the move is folded in once. Were it applied again, the first
		// case would end 60 to the right instead of 30.
		scene.rt.RunFrames(1);
		EXPECT_EQ(c.moved->AnchoredPosition(), want) << c.name << " stays";
	}
}

} // namespace
} // namespace Engine::Ui
