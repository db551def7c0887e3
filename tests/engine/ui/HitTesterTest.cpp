/*
 * Compares the hit tester, which keeps a plan of each canvas between hit tests, with a plain walk
 * of the whole tree done afresh each time. Both sides give the entries of each sorted canvas and
 * the graphics hit at a grid of points, gathered into one comparable value. A prepared scene holds
 * groups, masks, scroll views, plain objects and a world-space canvas. For each case the test lets
 * the tester build its plan, makes one change, and requires both sides to agree before the layout
 * pass, after it and a frame later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine::Ui {
namespace {

// The walk as it was before the hit tester kept plans: the whole tree under the canvas, every
// component of every active object looked at, each time. What a kept plan gives must match it.
struct ReferenceWalk {
	// Null in the first pass, where clipping viewports are gathered on the way. In a second pass
	// it points to the full list, which the caller owns.
	const std::vector<const SceneObject*>* given;
	const Camera* camera;
	std::vector<UiHitTester::Entry>& out;
	// Viewports found so far in the first pass. It works only if a viewport is visited after its
	// scroll view.
	std::vector<const SceneObject*> met;
	// Set when a viewport lies outside its scroll view's subtree. It may have been visited before
	// it was known to clip, so the result of this pass can't be used.
	bool missed = false;

	bool Clips(const SceneObject& o) const {
		const auto& clippers = given ? *given : met;
		return std::find(clippers.begin(), clippers.end(), &o) != clippers.end();
	}

	// Alpha, blocking and clip are passed by value, so what an object changes reaches its own
	// subtree but not its siblings. The parent's rect is needed because child rects are worked out
	// from it.
	void Visit(SceneObject& o, float alpha, bool blocks, std::optional<Rect> clip, const Rect& parentRect,
	           bool root) {
		// An inactive object takes its whole subtree with it, so children need no check of their
		// own.
		if (!o.ActiveSelf()) return;
		const RectTransform* rect = nullptr;
		const RectMask2D* mask = nullptr;
		// Entries from here on belong to this object. They are filled in after the loop, because a
		// group or mask may come later in the component list than the graphic it affects.
		const size_t first = out.size();
		for (const auto& owned : o.Components()) {
			Component& c = *owned;
			// A destroyed component can still be in the list.
			if (!c.IsAlive()) continue;
			if (auto* graphic = Component::As<Graphic>(c)) {
				// Only the graphic is known yet; the other fields are placeholders until the whole
				// list has been read.
				out.push_back({graphic, 0, false, std::nullopt, nullptr, Rect{}});
			} else if (const auto* r = Component::As<RectTransform>(c)) {
				if (!rect) rect = r;
			} else if (const auto* g = Component::As<CanvasGroup>(c)) {
				if (!g->Enabled()) continue;
				// The reset has to come before this group's own values are applied. With a parent
				// alpha of 0.5 and an own alpha of 0.8 the result is then 0.8 instead of 0.4.
				if (g->ignoreParentGroups) alpha = 1, blocks = true;
				alpha *= g->alpha;
				// Blocking can only be turned off on the way down; a child group can't turn it
				// back on without ignoring its parents.
				blocks = blocks && g->blocksRaycasts;
			} else if (const auto* m = Component::As<RectMask2D>(c)) {
				if (!mask) mask = m;
			} else if (const auto* scroll = Component::As<ScrollRect>(c); scroll && !given) {
				if (!scroll->IsActiveAndEnabled()) continue;
				if (const RectTransform* v = scroll->Viewport()) {
					// A viewport below the scroll view is still to be visited, so noting it now is
					// in time.
					if (v->GetTransform().IsChildOf(o.GetTransform()))
						met.push_back(&v->Object());
					else
						missed = true;
				}
			}
		}
		// An object without a RectTransform hands an empty rect to its children, whatever its own
		// parent's rect was.
		const Rect own = root ? RectOf(o).value_or(Rect{}) : rect ? rect->ChildRect(parentRect) : Rect{};
		// A mask or viewport clips only if the object has a rect. The clip is set before the
		// entries are filled, so it also applies to the object's own graphics, and nested clips
		// shrink to what they share. Without screen bounds the inherited clip stays.
		if (rect && ((mask && mask->Enabled()) || Clips(o)))
			if (const auto screen = DrawPlan::ScreenBounds(o.GetTransform(), own, camera))
				clip = clip ? clip->Intersect(*screen) : *screen;
		// Every graphic on the object gets the same final values.
		for (size_t k = first; k < out.size(); ++k)
			out[k] = {out[k].graphic, alpha, blocks, clip, rect, own};
		// Children follow their parent and keep their sibling order, so later entries lie on top
		// of earlier ones.
		for (Transform* child : o.GetTransform().Children())
			if (child->IsAlive()) Visit(child->GetObject(), alpha, blocks, clip, own, false);
	}
};

// Appends the canvas's entries and returns whether the canvas can be seen at all. A canvas that
// needs a camera and has none still leaves its entries in the list, so a caller must look at the
// result.
bool ReferenceCollect(Canvas& canvas, std::vector<UiHitTester::Entry>& out) {
	const bool overlay = canvas.RootCanvas().IsOverlay();
	const Camera* camera = overlay ? nullptr : Camera::Main();
	// The list may already hold entries; a second pass must drop only those added here.
	const size_t start = out.size();
	ReferenceWalk walk{nullptr, camera, out, {}, false};
	walk.Visit(canvas.Object(), 1.0f, true, std::nullopt, Rect{}, true);
	// Starts over with every active scroll view's viewport known from the beginning, so the order
	// of visits no longer matters.
	if (walk.missed) {
		out.resize(start);
		std::vector<const SceneObject*> clippers;
		for (ScrollRect* s : canvas.Object().GetComponentsInChildren<ScrollRect>())
			if (s->IsActiveAndEnabled())
				if (const RectTransform* v = s->Viewport()) clippers.push_back(&v->Object());
		ReferenceWalk{&clippers, camera, out, {}, false}.Visit(canvas.Object(), 1.0f, true, std::nullopt,
		                                                       Rect{}, true);
	}
	return overlay || camera;
}

// The old hit test over the reference walk. Nothing changes between the points asked, so each
// raycasting canvas is walked once for all of them.
class ReferenceHits {
public:
	explicit ReferenceHits(const UiHitTester& hits) {
		const auto& sorted = hits.SortedCanvases();
		// From the last sorted canvas to the first, which puts the topmost targets at the front.
		for (size_t c = sorted.size(); c-- > 0;) {
			const auto* raycaster = sorted[c]->GetComponent<GraphicRaycaster>();
			if (!raycaster || !raycaster->Enabled()) continue;
			std::vector<UiHitTester::Entry> entries;
			if (!ReferenceCollect(*sorted[c], entries)) continue;
			const Camera* camera = sorted[c]->IsOverlay() ? nullptr : Camera::Main();
			// Entries run from bottom to top, so they are read backwards to keep the top first.
			for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
				if (!e->graphic->Enabled() || !e->graphic->raycastTarget || !e->blocks || !e->rectTransform)
					continue;
				// A graphic without screen bounds can't be hit and is left out.
				if (const auto r = DrawPlan::ScreenBounds(e->rectTransform->GetTransform(), e->rect, camera))
					targets.push_back({e->graphic, e->clip, *r});
			}
		}
	}

	// The point must lie inside both the graphic's screen rect and its clip, if it has one. The
	// order of targets carries over, so the first result is the topmost.
	std::vector<Graphic*> All(Vec2 screen) const {
		std::vector<Graphic*> all;
		for (const Target& t : targets)
			if ((!t.clip || t.clip->Contains(screen)) && t.screen.Contains(screen)) all.push_back(t.graphic);
		return all;
	}

private:
	// A graphic that can be hit, with its clip and screen rect.
	struct Target {
		Graphic* graphic;
		std::optional<Rect> clip;
		Rect screen;
	};
	std::vector<Target> targets; // top first
};

// Writes the graphic's name, but the RectTransform as an address, so two entries match only if
// they refer to the same one. Numbers are printed with the stream's default six digits, which
// hides smaller rounding differences.
std::string Describe(const UiHitTester::Entry& e) {
	std::ostringstream s;
	const auto rect = [&](const Rect& r) { s << r.x << ',' << r.y << ',' << r.width << ',' << r.height; };
	s << e.graphic->Object().Name() << " a=" << e.alpha << " b=" << e.blocks << " rt=" << e.rectTransform
	  << " r=";
	rect(e.rect);
	if (e.clip) {
		s << " clip=";
		rect(*e.clip);
	}
	return s.str();
}

// Every sorted canvas's entries, then the hits at a grid of points, as the two walks give them.
struct Answers {
	std::vector<std::string> entries;
	std::vector<std::vector<Graphic*>> hits; // top first
	// Compares member by member: the texts by content, the hit graphics by address, and both in
	// order.
	bool operator==(const Answers&) const = default;
};

// GoogleTest finds this by its argument's namespace and uses it to show a failed comparison. The
// hits are only counted, not listed.
void PrintTo(const Answers& a, std::ostream* os) {
	for (const std::string& e : a.entries)
		*os << "\n  " << e;
	*os << "\n  (" << a.hits.size() << " points)";
}

// Asks the same questions of either side. The two functions passed in are all that differs, so a
// mismatch comes from the walks and not from how they are asked.
template <class CollectFn, class RaycastFn>
Answers Answer(const UiHitTester& hits, CollectFn collect, RaycastFn raycastAll) {
	Answers a;
	for (Canvas* canvas : hits.SortedCanvases()) {
		std::vector<UiHitTester::Entry> entries;
		const bool seen = collect(*canvas, entries);
		// Notes each canvas even when it has no entries, so a lost canvas or a changed order
		// shows.
		a.entries.push_back(canvas->Object().Name() + (seen ? " seen" : " unseen"));
		for (const auto& e : entries)
			a.entries.push_back(Describe(e));
	}
	// 10 columns by 21 rows, 210 points. The grid stays the same when a case resizes the screen.
	for (float x = 10; x < 1125; x += 120)
		for (float y = 10; y < 2436; y += 120)
			a.hits.push_back(raycastAll(Vec2{x, y}));
	return a;
}

Answers Planned(const UiHitTester& hits) {
	return Answer(
	    hits, [&](Canvas& c, auto& out) { return hits.Collect(c, out); },
	    [&](Vec2 p) {
		    std::vector<Graphic*> all;
		    // One call gives both the top graphic and the full list; the check below asks again
		    // without a list.
		    Graphic* top = hits.Raycast(p, &all);
		    // The top alone (no list) is the first of the list.
		    EXPECT_EQ(hits.Raycast(p, nullptr), top);
		    return all;
	    });
}

Answers Walked(const UiHitTester& hits) {
	// Holds a snapshot of the scene as it is now, so it has to be built anew after each change.
	const ReferenceHits reference(hits);
	return Answer(
	    hits, [](Canvas& c, auto& out) { return ReferenceCollect(c, out); },
	    [&](Vec2 p) { return reference.All(p); });
}

// An overlay canvas holding every kind of part the walk reads, and a world-space canvas seen by a
// camera. Overlapping graphics so order, groups and clips all show in the hits.
struct HitScene {
	// Must come first: the members below are initialized in order and build the scene through it.
	// Their order also sets the order of siblings, so moving a line changes what lies on top.
	UiTestScene ui;
	Image& back = ui.AddGraphic("Back", Stretched());
	RectTransform& panel = ui.Add("Panel", Sized({600, 800}, {0, 300}));
	CanvasGroup& panelGroup = panel.Object().AddComponent<CanvasGroup>();
	Image& panelImage = panel.Object().AddComponent<Image>();
	Image& button = ui.AddGraphic("Button", Sized({300, 200}, {0, 200}), &panel.GetTransform());
	RectTransform& masked = ui.Add("Masked", Sized({300, 300}, {0, -200}), &panel.GetTransform());
	RectMask2D& mask = masked.Object().AddComponent<RectMask2D>();
	// 400 units wider than the masked parent, so without the mask it would be hit well outside.
	Image& big = ui.AddGraphic("Big", Sized({700, 100}), &masked.GetTransform());
	// Has no RectTransform, so its children are laid out against an empty rect.
	SceneObject& plain = ui.rt.Get().CreateObject("Plain", &panel.GetTransform());
	Image& p1 = ui.AddGraphic("P1", Sized({200, 200}, {100, 0}), &plain.GetTransform());
	// Shifted by 50 in both directions from a sibling of the same size, so the two share a 150 by
	// 150 area where their order shows.
	Image& p2 = ui.AddGraphic("P2", Sized({200, 200}, {150, 50}), &plain.GetTransform());
	RectTransform& scroller = ui.Add("Scroller", Sized({400, 400}, {0, -600}));
	ScrollRect& scroll = scroller.Object().AddComponent<ScrollRect>();
	RectTransform& view = ui.Add("View", Sized({400, 300}), &scroller.GetTransform());
	// Three times as tall as the view, so most of it is clipped while the scroll view is active.
	Image& content = ui.AddGraphic("Content", Sized({300, 900}), &view.GetTransform());
	// A viewport that is not below its scroll view, which comes after it.
	RectTransform& outside = ui.Add("Outside", Sized({300, 300}, {0, 800}));
	Image& far = ui.AddGraphic("Far", Sized({500, 200}), &outside.GetTransform());
	RectTransform& farScroller = ui.Add("FarScroller", Sized({10, 10}, {-500, -1100}));
	ScrollRect& farScroll = farScroller.Object().AddComponent<ScrollRect>();
	Image& hidden = ui.AddGraphic("Hidden", Sized({400, 400}, {200, -300}));
	// Starts without a graphic and so without an entry; a case gives it one later.
	RectTransform& spare = ui.Add("Spare", Sized({100, 100}, {-400, -900}));
	SceneObject& camera = ui.rt.Create("Camera");
	SceneObject& world = ui.rt.Create("World", {0, 0, 10});
	Image& tag = ui.AddGraphic("Tag", Stretched(), &world.GetTransform());

	HitScene() {
		panelGroup.alpha = 0.5f;
		scroll.viewport = Handle<RectTransform>(view);
		scroll.content = Handle<RectTransform>(content.GetRectTransform());
		farScroll.viewport = Handle<RectTransform>(outside);
		// Hidden from the start, so a case can check that showing it brings it into the plan.
		hidden.Object().SetActive(false);
		camera.AddComponent<Camera>();
		world.AddComponent<RectTransform>().SetSizeDelta({400, 400});
		world.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
		world.AddComponent<GraphicRaycaster>();
		// Shrinks the 400 units of the canvas to 4 units in the world.
		world.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
	}
	// A hit test now, so the plan the next one keeps is made from the scene as it is.
	void HitTestNow() { Planned(ui.Ui().HitTester()); }
};

// The hit tester keeps each canvas's walk as a plan between hit tests. Whatever a change goes
// through, the next hit test and the next draw list see it, just as a fresh walk of the whole tree
// does, before and after the layout pass.
TEST(HitTesterTest, EveryWriterIsSeenByTheNextHitTest) {
	struct Case {
		const char* name;
		// Makes one change, sometimes after preparing the scene and testing once more so that the
		// change meets a fresh plan.
		std::function<void(HitScene&)> change;
	} cases[] = {
	    {"Hidden", [](HitScene& s) { s.button.Object().SetActive(false); }},
	    {"ParentHidden", [](HitScene& s) { s.panel.Object().SetActive(false); }},
	    {"Shown", [](HitScene& s) { s.hidden.Object().SetActive(true); }},
	    {"Reparented", [](HitScene& s) { s.p2.GetTransform().SetParent(&s.masked.GetTransform(), false); }},
	    {"ReorderedUnderARect", [](HitScene& s) { s.button.GetTransform().SetAsLastSibling(); }},
	    {"ReorderedUnderAPlainObject", [](HitScene& s) { s.p2.GetTransform().SetAsFirstSibling(); }},
	    {"ChildAddedUnderAPlainObject",
	     [](HitScene& s) {
		     s.ui.AddGraphic("P3", Sized({300, 300}), &s.plain.GetTransform());
	     }},
	    {"GraphicAdded", [](HitScene& s) { s.masked.Object().AddComponent<Image>(); }},
	    {"GraphicAddedBesideAnother", [](HitScene& s) { s.button.Object().AddComponent<RawImage>(); }},
	    {"GraphicDestroyed", [](HitScene& s) { Destroy(s.button); }},
	    {"ObjectDestroyed", [](HitScene& s) { Destroy(s.p1.Object()); }},
	    {"ParentDestroyed", [](HitScene& s) { Destroy(s.masked.Object()); }},
	    {"GraphicDisabled", [](HitScene& s) { s.p1.SetEnabled(false); }},
	    {"RaycastTargetOff", [](HitScene& s) { s.content.raycastTarget = false; }},
	    {"GroupStopsBlocking", [](HitScene& s) { s.panelGroup.blocksRaycasts = false; }},
	    {"GroupAlpha", [](HitScene& s) { s.panelGroup.alpha = 0.25f; }},
	    {"GroupIgnoresParents",
	     [](HitScene& s) {
		     // Blocking is turned off and hit-tested first, so the plan already holds a panel that
		     // doesn't block. The new group must then free its subtree from that.
		     s.panelGroup.blocksRaycasts = false;
		     s.HitTestNow();
		     s.masked.Object().AddComponent<CanvasGroup>().ignoreParentGroups = true;
	     }},
	    {"GroupIgnoresParentsByField",
	     [](HitScene& s) {
		     // The group is already in the plan here, so only a plain field write is left to be
		     // noticed.
		     auto& inner = s.masked.Object().AddComponent<CanvasGroup>();
		     s.panelGroup.blocksRaycasts = false;
		     s.HitTestNow();
		     inner.ignoreParentGroups = true;
	     }},
	    {"GroupDisabled",
	     [](HitScene& s) {
		     // Disabling the group changes hits only if it was stopping them, so that state is set
		     // and hit-tested first.
		     s.panelGroup.blocksRaycasts = false;
		     s.HitTestNow();
		     s.panelGroup.SetEnabled(false);
	     }},
	    {"GroupDestroyed",
	     [](HitScene& s) {
		     s.panelGroup.blocksRaycasts = false;
		     s.HitTestNow();
		     Destroy(s.panelGroup);
	     }},
	    {"GroupAdded",
	     [](HitScene& s) { s.scroller.Object().AddComponent<CanvasGroup>().blocksRaycasts = false; }},
	    {"MaskDisabled", [](HitScene& s) { s.mask.SetEnabled(false); }},
	    {"MaskDestroyed", [](HitScene& s) { Destroy(s.mask); }},
	    {"MaskAdded", [](HitScene& s) { s.panel.Object().AddComponent<RectMask2D>(); }},
	    {"ScrollDisabled", [](HitScene& s) { s.scroll.SetEnabled(false); }},
	    {"FarScrollDisabled", [](HitScene& s) { s.farScroll.SetEnabled(false); }},
	    {"ScrollHidden", [](HitScene& s) { s.scroller.Object().SetActive(false); }},
	    {"ViewportChanged", [](HitScene& s) { s.scroll.viewport = Handle<RectTransform>(s.panel); }},
	    {"ViewportCleared", [](HitScene& s) { s.scroll.viewport = {}; }},
	    {"ScrollDestroyed", [](HitScene& s) { Destroy(s.farScroll); }},
	    // A mask on a plain object clips nothing until the object gets a rect.
	    {"RectAddedToAPlainObject",
	     [](HitScene& s) {
		     s.plain.AddComponent<RectMask2D>();
		     s.HitTestNow();
		     // The mask was added and hit-tested while it had no effect; the new rect now makes it
		     // count.
		     s.plain.AddComponent<RectTransform>().SetSizeDelta({40, 40});
	     }},
	    {"RectDestroyed", [](HitScene& s) { Destroy(*s.masked.Object().GetComponent<RectTransform>()); }},
	    {"AnchoredPosition",
	     [](HitScene& s) {
		     s.button.GetRectTransform()->SetAnchoredPosition({-200, 0});
	     }},
	    {"SetAnchoredPositionNow",
	     [](HitScene& s) {
		     s.masked.SetAnchoredPositionNow({150, -100});
	     }},
	    {"ParentSizeDelta",
	     [](HitScene& s) {
		     s.masked.SetSizeDelta({600, 80});
	     }},
	    {"SetSizeDeltaNow",
	     [](HitScene& s) {
		     s.masked.SetSizeDeltaNow({100, 500});
	     }},
	    {"Anchors",
	     [](HitScene& s) {
		     s.button.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
	     }},
	    {"TransformScaled",
	     [](HitScene& s) {
		     s.panel.GetTransform().SetLocalScale({2, 2, 1});
	     }},
	    {"ScreenResized", [](HitScene& s) { s.ui.rt.Get().SetScreenSize(900, 1800); }},
	    {"CameraMoved",
	     [](HitScene& s) {
		     s.camera.GetTransform().SetPosition({1, 2, 0});
	     }},
	    {"CameraDisabled", [](HitScene& s) { s.camera.GetComponent<Camera>()->SetEnabled(false); }},
	    {"CanvasHidden", [](HitScene& s) { s.ui.canvas->Object().SetActive(false); }},
	    {"CanvasesReordered",
	     [](HitScene& s) { s.world.GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay; }},
	    {"ObjectMadeUnderTheCanvas",
	     [](HitScene& s) {
		     s.ui.AddGraphic("Made", Sized({500, 500}));
	     }},
	    // A plan found to fit after a change elsewhere still sees the next change here.
	    {"ChangedElsewhereThenReordered",
	     [](HitScene& s) {
		     // Touches an object outside both canvases, so the plans are checked again and found
		     // to fit. The change that follows must not be hidden by that check.
		     s.ui.rt.Create("Elsewhere").AddComponent<Image>().Object().SetActive(false);
		     s.HitTestNow();
		     s.p2.GetTransform().SetAsFirstSibling();
	     }},
	    {"ChangedElsewhereThenShown",
	     [](HitScene& s) {
		     s.ui.rt.Create("Elsewhere").AddComponent<Image>().Object().SetActive(false);
		     s.HitTestNow();
		     s.hidden.Object().SetActive(true);
	     }},
	    {"SpareGetsAGraphicThenMoves",
	     [](HitScene& s) {
		     s.spare.Object().AddComponent<Image>();
		     s.HitTestNow();
		     // The graphic is in the plan under its old parent, and the move has to carry it into
		     // the view's clip.
		     s.spare.GetTransform().SetParent(&s.view.GetTransform(), false);
	     }},
	};
	for (const Case& c : cases) {
		// A new scene for each case, so changes never add up.
		HitScene s;
		// Lets the first layout settle before anything is compared.
		s.ui.rt.RunFrames(1);
		const UiHitTester& hits = s.ui.Ui().HitTester();
		const Answers before = Walked(hits);
		// Also makes the tester build the plan that the change has to get past. If the two sides
		// differ already, the whole test stops, since later comparisons would mean nothing.
		ASSERT_EQ(Planned(hits), before) << c.name;
		c.change(s);
		// Asked right after the change, with no frame or layout pass between.
		EXPECT_EQ(Planned(hits), Walked(hits)) << c.name;
		// A rect's move by field reaches its Transform, so the screen, at the layout pass.
		s.ui.Ui().RebuildLayout();
		const Answers after = Walked(hits);
		// Guards the case itself: a change with no visible effect would let a stale plan pass. It
		// is checked only after the layout pass, because some moves don't reach the screen
		// earlier.
		EXPECT_NE(after, before) << c.name << ": the change shows in neither the hits nor the draw list";
		EXPECT_EQ(Planned(hits), after) << c.name << " after the layout pass";
		// A full frame must not leave the plan behind the scene either.
		s.ui.rt.RunFrames(1);
		EXPECT_EQ(Planned(hits), Walked(hits)) << c.name << " a frame later";
	}
}

} // namespace
} // namespace Engine::Ui
