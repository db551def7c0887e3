#include "engine/ui/UiHitTester.h"

#include <algorithm>
#include <functional>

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
}

void UiHitTester::Remove(Canvas& canvas) {
	const Handle<Canvas> h(canvas);
	std::erase_if(canvases, [&](const Handle<Canvas>& c) { return c == h || !c.IsAlive(); });
}

std::vector<Canvas*> UiHitTester::SortedCanvases() const {
	std::vector<Canvas*> out;
	for (const Handle<Canvas>& h : canvases)
		if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
	// Ties go by creation order, so a canvas made later draws on top, as a later sibling does. That
	// makes the order total, so a plain sort (no scratch buffer) gives the one answer.
	std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
		if (a->IsOverlay() != b->IsOverlay()) return !a->IsOverlay();
		if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
		return a->CreationId() < b->CreationId();
	});
	return out;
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

void UiHitTester::Collect(Canvas& canvas, std::vector<Entry>& out) const {
	// Viewports clip what scrolls inside them.
	std::vector<const SceneObject*> clippers; // a handful at most
	for (ScrollRect* s : canvas.Object().GetComponentsInChildren<ScrollRect>())
		if (s->IsActiveAndEnabled())
			if (const RectTransform* v = s->Viewport()) clippers.push_back(&v->Object());
	const auto clips = [&](const SceneObject& o) {
		return std::find(clippers.begin(), clippers.end(), &o) != clippers.end();
	};

	std::function<void(SceneObject&, float, bool, std::optional<Rect>)> visit =
	    [&](SceneObject& o, float alpha, bool blocks, std::optional<Rect> clip) {
		    if (!o.ActiveSelf()) return;
		    for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
			    if (!g->Enabled()) continue;
			    if (g->ignoreParentGroups) alpha = 1, blocks = true;
			    alpha *= g->alpha;
			    blocks = blocks && g->blocksRaycasts;
		    }
		    const RectMask2D* mask = o.GetComponent<RectMask2D>();
		    if ((mask && mask->Enabled()) || clips(o))
			    if (const auto* rect = o.GetComponent<RectTransform>())
				    if (const auto screen = ScreenRect(*rect))
					    clip = clip ? clip->Intersect(*screen) : *screen;
		    for (Graphic* g : o.GetComponents<Graphic>())
			    out.push_back({g, alpha, blocks, clip});
		    const std::vector<Transform*>& children = o.GetTransform().Children();
		    for (Transform* child : children)
			    if (child->IsAlive()) visit(child->GetObject(), alpha, blocks, clip);
	    };
	visit(canvas.Object(), 1.0f, true, std::nullopt);
}

Graphic* UiHitTester::Raycast(Vec2 screen, std::vector<Graphic*>* all) const {
	const std::vector<Canvas*> canvases = SortedCanvases();
	std::vector<Entry> entries;
	for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
		const auto* raycaster = (*c)->GetComponent<GraphicRaycaster>();
		if (!raycaster || !raycaster->Enabled()) continue;
		entries.clear();
		Collect(**c, entries);
		for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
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
	for (const Handle<Canvas>& h : canvases)
		if (const Canvas* c = h.Get(); c && !c->IsOverlay() && c->IsActiveAndEnabled())
			if (const auto* r = c->GetComponent<GraphicRaycaster>(); r && r->Enabled()) return true;
	return false;
}

} // namespace Engine::Ui
