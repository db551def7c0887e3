#include "engine/ui/UiHitTester.h"

#include <algorithm>
#include <array>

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
		known.push_back({c, c->renderMode, c->sortingOrder});
		if (!c->IsActiveAndEnabled()) continue;
		if (!c->IsOverlay() && TakesRaycasts(*c)) anyWorldRaycaster = true;
		if (c->IsRootCanvas()) sorted.push_back(c);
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

namespace {
// A rect's screen rect from its Transform and its local rect: the bounding box of its corners,
// projected by `camera` on a world-space canvas (null: an overlay, already in pixels).
std::optional<Rect> ScreenBounds(const Transform& t, const Rect& r, const Camera* camera) {
	// One walk up the parent chain for all four corners, in GetWorldCorners's order.
	const glm::mat4 world = t.LocalToWorldMatrix();
	const std::array<glm::vec4, 4> corners{
	    world * glm::vec4(r.XMin(), r.YMin(), 0.0f, 1.0f), world * glm::vec4(r.XMin(), r.YMax(), 0.0f, 1.0f),
	    world * glm::vec4(r.XMax(), r.YMax(), 0.0f, 1.0f), world * glm::vec4(r.XMax(), r.YMin(), 0.0f, 1.0f)};
	Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
	for (const glm::vec4& p : corners) {
		Vec3 corner{p.x, p.y, p.z};
		if (camera) {
			corner = camera->WorldToScreenPoint(corner);
			if (corner.z <= camera->nearClip) return std::nullopt;
		}
		lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
		hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
	}
	return Rect::MinMax(lo, hi);
}
} // namespace

std::optional<Rect> UiHitTester::ScreenRect(const RectTransform& rect) const {
	const auto* canvas = rect.Object().GetComponentInParent<Canvas>();
	const bool overlay = !canvas || canvas->RootCanvas().IsOverlay();
	const Camera* camera = overlay ? nullptr : Camera::Main();
	if (!overlay && !camera) return std::nullopt;
	return ScreenBounds(rect.GetTransform(), rect.GetRect(), camera);
}

namespace {
// The walk under one canvas: a plain recursion, since a hit test runs it for every pointer event.
// It carries each element's rect down the tree (what GetRect works out from the anchor chain) and
// gathers the scroll views' viewports as it meets them; a viewport outside its scroll view's own
// subtree could be passed before its scroll view is met, so then the walk is `missed` and done
// again with every viewport gathered first.
struct Walk {
	const std::vector<const SceneObject*>* given; // every viewport, or null to gather them
	const Camera* camera;                         // null on an overlay
	std::vector<UiHitTester::Entry>& out;
	std::vector<const SceneObject*> met; // viewports gathered so far
	bool missed = false;

	bool Clips(const SceneObject& o) const {
		const auto& clippers = given ? *given : met;
		return std::find(clippers.begin(), clippers.end(), &o) != clippers.end();
	}

	void Visit(SceneObject& o, float alpha, bool blocks, std::optional<Rect> clip, const Rect& parentRect,
	           bool root) {
		if (!o.ActiveSelf()) return;
		// One pass over the components: groups count in add order, the first rect and mask are
		// the object's, and its graphics get what the whole object leaves them.
		const RectTransform* rect = nullptr;
		const RectMask2D* mask = nullptr;
		const size_t first = out.size();
		for (const auto& owned : o.Components()) {
			Component& c = *owned;
			if (!c.IsAlive()) continue;
			if (auto* graphic = Component::As<Graphic>(c)) {
				out.push_back({graphic, 0, false, std::nullopt, nullptr, Rect{}});
			} else if (const auto* r = Component::As<RectTransform>(c)) {
				if (!rect) rect = r;
			} else if (const auto* g = Component::As<CanvasGroup>(c)) {
				if (!g->Enabled()) continue;
				if (g->ignoreParentGroups) alpha = 1, blocks = true;
				alpha *= g->alpha;
				blocks = blocks && g->blocksRaycasts;
			} else if (const auto* m = Component::As<RectMask2D>(c)) {
				if (!mask) mask = m;
			} else if (const auto* scroll = Component::As<ScrollRect>(c); scroll && !given) {
				if (!scroll->IsActiveAndEnabled()) continue;
				if (const RectTransform* v = scroll->Viewport()) {
					if (v->GetTransform().IsChildOf(o.GetTransform()))
						met.push_back(&v->Object());
					else
						missed = true;
				}
			}
		}
		const Rect own = root ? RectOf(o).value_or(Rect{}) : rect ? rect->ChildRect(parentRect) : Rect{};
		if (rect && ((mask && mask->Enabled()) || Clips(o)))
			if (const auto screen = ScreenBounds(o.GetTransform(), own, camera))
				clip = clip ? clip->Intersect(*screen) : *screen;
		for (size_t k = first; k < out.size(); ++k)
			out[k] = {out[k].graphic, alpha, blocks, clip, rect, own};
		for (Transform* child : o.GetTransform().Children())
			if (child->IsAlive()) Visit(child->GetObject(), alpha, blocks, clip, own, false);
	}
};
} // namespace

bool UiHitTester::Collect(Canvas& canvas, std::vector<Entry>& out) const {
	const bool overlay = canvas.RootCanvas().IsOverlay();
	const Camera* camera = overlay ? nullptr : Camera::Main();
	const size_t start = out.size();
	Walk walk{nullptr, camera, out, {}, false};
	walk.Visit(canvas.Object(), 1.0f, true, std::nullopt, Rect{}, true);
	if (walk.missed) {
		out.resize(start);
		std::vector<const SceneObject*> clippers;
		for (ScrollRect* s : canvas.Object().GetComponentsInChildren<ScrollRect>())
			if (s->IsActiveAndEnabled())
				if (const RectTransform* v = s->Viewport()) clippers.push_back(&v->Object());
		Walk{&clippers, camera, out, {}, false}.Visit(canvas.Object(), 1.0f, true, std::nullopt, Rect{},
		                                              true);
	}
	return overlay || camera;
}

Graphic* UiHitTester::Raycast(Vec2 screen, std::vector<Graphic*>* all) const {
	Refresh();
	// Only canvases that take raycasts; the order is total, so they keep the places they have
	// among all canvases.
	for (size_t c = sorted.size(); c-- > 0;) {
		if (!sortedRaycasts[c]) continue;
		scratchEntries.clear();
		// A world-space canvas with no camera to see it through has nothing under any point.
		if (!Collect(*sorted[c], scratchEntries)) continue;
		const Camera* camera = sorted[c]->IsOverlay() ? nullptr : Camera::Main();
		for (auto e = scratchEntries.rbegin(); e != scratchEntries.rend(); ++e) {
			Graphic* g = e->graphic;
			if (!g->Enabled() || !g->raycastTarget || !e->blocks) continue;
			if (e->clip && !e->clip->Contains(screen)) continue;
			if (!e->rectTransform) continue;
			const auto r = ScreenBounds(e->rectTransform->GetTransform(), e->rect, camera);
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
