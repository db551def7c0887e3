#include "engine/ui/UiHitTester.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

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
	KeepPlans();
	sortedAt = SceneObject::HierarchyStamp();
	stale = false;
}

// Each canvas keeps its plan through a sort, wherever it sorts to now.
void UiHitTester::KeepPlans() const {
	std::vector<DrawPlan> before = std::move(plans);
	plans.clear();
	plans.resize(sorted.size());
	for (size_t i = 0; i < sorted.size(); ++i) {
		const SceneObject* object = &sorted[i]->Object();
		const auto kept =
		    std::find_if(before.begin(), before.end(), [&](const DrawPlan& p) { return p.Root() == object; });
		if (kept != before.end()) plans[i] = std::move(*kept);
	}
}

std::optional<Rect> UiHitTester::ScreenRect(const RectTransform& rect) const {
	const auto* canvas = rect.Object().GetComponentInParent<Canvas>();
	const bool overlay = !canvas || canvas->RootCanvas().IsOverlay();
	const Camera* camera = overlay ? nullptr : Camera::Main();
	if (!overlay && !camera) return std::nullopt;
	return DrawPlan::ScreenBounds(rect.GetTransform(), rect.GetRect(), camera);
}

const DrawPlan& UiHitTester::PlanAt(size_t i) const {
	DrawPlan& plan = plans[i];
	SceneObject& object = sorted[i]->Object();
	if (!plan.Holds(object, treeEvents)) plan.Make(object, treeEvents);
	return plan;
}

bool UiHitTester::Collect(Canvas& canvas, std::vector<Entry>& out) const {
	const bool overlay = canvas.RootCanvas().IsOverlay();
	const Camera* camera = overlay ? nullptr : Camera::Main();
	// The drawer collects the sorted canvases; any other is planned just for this once.
	if (const auto at = std::find(sorted.begin(), sorted.end(), &canvas); at != sorted.end()) {
		PlanAt(static_cast<size_t>(at - sorted.begin())).Collect(camera, out, scratch);
	} else {
		DrawPlan once;
		once.Make(canvas.Object(), treeEvents);
		once.Collect(camera, out, scratch);
	}
	return overlay || camera;
}

Graphic* UiHitTester::Raycast(Vec2 screen, std::vector<Graphic*>* all) const {
	Refresh();
	// Only canvases that take raycasts; the order is total, so they keep the places they have
	// among all canvases.
	for (size_t c = sorted.size(); c-- > 0;) {
		if (!sortedRaycasts[c]) continue;
		// A sorted canvas is a root one: an overlay needs no camera, and a world-space canvas with
		// no camera to see it through has nothing under any point.
		const Camera* camera = sorted[c]->IsOverlay() ? nullptr : Camera::Main();
		if (!sorted[c]->IsOverlay() && !camera) continue;
		Graphic* top = PlanAt(c).Raycast(screen, camera, all, scratch);
		if (top && !all) return top;
	}
	return all && !all->empty() ? all->front() : nullptr;
}

bool UiHitTester::AnyWorldRaycaster() const {
	Refresh();
	return anyWorldRaycaster;
}

} // namespace Engine::Ui
