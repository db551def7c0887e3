#include "engine/ui/UiHitTester.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::Ui {

void UiHitTester::Add(Canvas& canvas) {
	const Handle<Canvas> h(canvas);
	if (std::find(canvases.begin(), canvases.end(), h) == canvases.end()) canvases.push_back(h);
	stale = true;
}

void UiHitTester::Remove(Canvas& canvas) {
	const Handle<Canvas> h(canvas);
	std::erase_if(canvases, [&](const Handle<Canvas>& c) { return c == h || !c.IsAlive(); });
	stale = true;
}

const std::vector<Canvas*>& UiHitTester::SortedCanvases() const {
	Refresh();
	return sorted;
}

void UiHitTester::Refresh() const {
	// A kept canvas is alive: a destroyed one invalidates at once (UiSystem::ObjectDestroyed).
	bool holds = !stale && sortedAt == SceneObject::HierarchyStamp();
	for (size_t i = 0; holds && i < known.size(); ++i)
		holds = known[i].canvas->renderMode == known[i].renderMode &&
		        known[i].canvas->sortingOrder == known[i].sortingOrder;
	if (!holds) Sort();
}

namespace {
bool TakesRaycasts(const Canvas& canvas) {
	const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
	return raycaster && raycaster->Enabled();
}
} // namespace

void UiHitTester::Sort() const {
	known.clear();
	sorted.clear();
	anyWorldRaycaster = false;
	for (const Handle<Canvas>& h : canvases) {
		Canvas* c = h.Get();
		if (!c) continue;
		const Known k{c, c->renderMode, c->sortingOrder, c->IsActiveAndEnabled(), TakesRaycasts(*c)};
		known.push_back(k);
		if (k.active && k.raycasts && !c->IsOverlay()) anyWorldRaycaster = true;
		if (k.active && c->IsRootCanvas()) sorted.push_back(c);
	}
	// Ties go by creation order, so a canvas made later draws on top, as a later sibling does. That
	// makes the order total, so a plain sort (no scratch buffer) gives the one answer.
	std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
		if (a->IsOverlay() != b->IsOverlay()) return !a->IsOverlay();
		if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
		return a->CreationId() < b->CreationId();
	});
	sortedRaycasts.clear();
	for (const Canvas* c : sorted)
		sortedRaycasts.push_back(TakesRaycasts(*c));
	sortedAt = SceneObject::HierarchyStamp();
	stale = false;
}

std::optional<Rect> UiHitTester::ScreenRect(const RectTransform& rect) const {
	const auto* canvas = rect.Object().GetComponentInParent<Canvas>();
	const bool overlay = !canvas || canvas->RootCanvas().IsOverlay();
	const Camera* camera = overlay ? nullptr : Camera::Main();
	if (!overlay && !camera) return std::nullopt;
	Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
	for (Vec3 corner : rect.GetWorldCorners()) {
		if (!overlay) {
			corner = camera->WorldToScreenPoint(corner);
			if (corner.z <= camera->nearClip) return std::nullopt;
		}
		lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
		hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
	}
	return Rect::MinMax(lo, hi);
}

namespace {
// The walk under one canvas: a plain recursion, since a hit test runs it for every pointer event.
struct Walk {
	const UiHitTester& hits;
	const std::vector<const SceneObject*>& clippers; // viewports that clip what scrolls inside them
	std::vector<UiHitTester::Entry>& out;

	void Visit(SceneObject& o, float alpha, bool blocks, std::optional<Rect> clip) const {
		if (!o.ActiveSelf()) return;
		o.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
			if (!g.Enabled()) return;
			if (g.ignoreParentGroups) alpha = 1, blocks = true;
			alpha *= g.alpha;
			blocks = blocks && g.blocksRaycasts;
		});
		const RectMask2D* mask = o.GetComponent<RectMask2D>();
		if ((mask && mask->Enabled()) || std::find(clippers.begin(), clippers.end(), &o) != clippers.end())
			if (const auto* rect = o.GetComponent<RectTransform>())
				if (const auto screen = hits.ScreenRect(*rect))
					clip = clip ? clip->Intersect(*screen) : *screen;
		o.ForEachComponent<Graphic>([&](Graphic& g) { out.push_back({&g, alpha, blocks, clip}); });
		for (Transform* child : o.GetTransform().Children())
			if (child->IsAlive()) Visit(child->GetObject(), alpha, blocks, clip);
	}
};
} // namespace

void UiHitTester::Collect(Canvas& canvas, std::vector<Entry>& out) const {
	std::vector<const SceneObject*> clippers; // a handful at most
	for (ScrollRect* s : canvas.Object().GetComponentsInChildren<ScrollRect>())
		if (s->IsActiveAndEnabled())
			if (const RectTransform* v = s->Viewport()) clippers.push_back(&v->Object());
	Walk{*this, clippers, out}.Visit(canvas.Object(), 1.0f, true, std::nullopt);
}

Graphic* UiHitTester::Raycast(Vec2 screen, std::vector<Graphic*>* all) const {
	Refresh();
	// Only canvases that take raycasts; the order is total, so they keep the places they have
	// among all canvases.
	for (size_t c = sorted.size(); c-- > 0;) {
		if (!sortedRaycasts[c]) continue;
		scratchEntries.clear();
		Collect(*sorted[c], scratchEntries);
		for (auto e = scratchEntries.rbegin(); e != scratchEntries.rend(); ++e) {
			Graphic* g = e->graphic;
			if (!g->Enabled() || !g->raycastTarget || !e->blocks) continue;
			if (e->clip && !e->clip->Contains(screen)) continue;
			const RectTransform* rect = g->GetRectTransform();
			if (!rect) continue;
			const auto r = ScreenRect(*rect);
			if (!r || !r->Contains(screen)) continue;
			if (!all) return g;
			all->push_back(g);
		}
	}
	return all && !all->empty() ? all->front() : nullptr;
}

bool UiHitTester::AnyWorldRaycaster() const {
	Refresh();
	return anyWorldRaycaster;
}

} // namespace Engine::Ui
