#include "engine/ui/DrawPlan.h"

#include <algorithm>
#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::Ui {

// --- planning ------------------------------------------------------------------------------------

void DrawPlan::Make(SceneObject& canvasObject, uint64_t treeEvents) {
	root = &canvasObject;
	nodes.clear();
	graphics.clear();
	graphicNodes.clear();
	groups.clear();
	scrolls.clear();
	watched.clear();
	children.clear();
	Add(canvasObject, 0);
	madeAtEvents = treeEvents;
	madeAtStamp = SceneObject::HierarchyStamp();
}

void DrawPlan::Add(SceneObject& o, uint32_t parent) {
	if (!o.ActiveSelf()) return;
	const auto at = static_cast<uint32_t>(nodes.size());
	Node node{&o, parent};
	bool canvas = false;
	for (const auto& owned : o.Components()) {
		Component& c = *owned;
		if (!c.IsAlive()) continue;
		if (auto* graphic = Component::As<Graphic>(c)) {
			graphics.push_back(graphic);
			graphicNodes.push_back(at);
		} else if (const auto* r = Component::As<RectTransform>(c)) {
			if (!node.rect) node.rect = r;
		} else if (const auto* g = Component::As<CanvasGroup>(c)) {
			groups.push_back(g);
		} else if (const auto* m = Component::As<RectMask2D>(c)) {
			if (!node.mask) node.mask = m;
		} else if (const auto* scroll = Component::As<ScrollRect>(c)) {
			scrolls.push_back(scroll);
		} else if (Component::As<Canvas>(c)) {
			canvas = true;
		}
	}
	node.graphicsEnd = static_cast<uint32_t>(graphics.size());
	node.groupsEnd = static_cast<uint32_t>(groups.size());
	nodes.push_back(node);
	const std::vector<Transform*>& below = o.GetTransform().Children();
	if (!node.rect && !canvas) {
		const auto begin = static_cast<uint32_t>(children.size());
		children.insert(children.end(), below.begin(), below.end());
		watched.push_back({&o.GetTransform(), begin, static_cast<uint32_t>(children.size())});
	}
	for (Transform* child : below)
		if (child->IsAlive()) Add(child->GetObject(), at);
}

bool DrawPlan::Holds(const SceneObject& canvasObject, uint64_t treeEvents) const {
	if (root != &canvasObject || madeAtEvents != treeEvents || madeAtStamp != SceneObject::HierarchyStamp())
		return false;
	for (const Watched& w : watched) {
		const std::vector<Transform*>& now = w.parent->Children();
		if (!std::equal(now.begin(), now.end(), children.begin() + w.begin, children.begin() + w.end))
			return false;
	}
	return true;
}

// --- reading the fields ----------------------------------------------------------------------------

std::optional<Rect> DrawPlan::ScreenBounds(const Transform& t, const Rect& r, const Camera* camera) {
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

// An object clips what lies below it when it has a rect and either an enabled mask or is the
// viewport of an active scroll view (wherever that scroll view sits under the canvas).
void DrawPlan::FindViewports(Scratch& scratch) const {
	scratch.viewports.clear();
	for (const ScrollRect* scroll : scrolls)
		if (scroll->IsActiveAndEnabled())
			if (const RectTransform* v = scroll->Viewport()) scratch.viewports.push_back(&v->Object());
}

DrawPlan::Carried DrawPlan::CarriedAt(uint32_t i, const Carried& parent, const Camera* camera,
                                      const Scratch& scratch) const {
	const Node& n = nodes[i];
	Carried here = parent;
	// Groups count in add order; one that ignores its parents starts the count again.
	for (uint32_t k = i == 0 ? 0 : nodes[i - 1].groupsEnd; k < n.groupsEnd; ++k) {
		const CanvasGroup* g = groups[k];
		if (!g->Enabled()) continue;
		if (g->ignoreParentGroups) here.alpha = 1, here.blocks = true;
		here.alpha *= g->alpha;
		here.blocks = here.blocks && g->blocksRaycasts;
	}
	here.own = i == 0 ? RectOf(*n.object).value_or(Rect{}) : n.rect ? n.rect->ChildRect(parent.own) : Rect{};
	const auto& viewports = scratch.viewports;
	if (n.rect && ((n.mask && n.mask->Enabled()) ||
	               std::find(viewports.begin(), viewports.end(), n.object) != viewports.end()))
		if (const auto screen = ScreenBounds(n.object->GetTransform(), here.own, camera))
			here.clip = here.clip ? here.clip->Intersect(*screen) : *screen;
	return here;
}

void DrawPlan::Collect(const Camera* camera, std::vector<Entry>& out, Scratch& scratch) const {
	FindViewports(scratch);
	// Only grows: a node's entry is written before any child reads it.
	if (scratch.carried.size() < nodes.size()) scratch.carried.resize(nodes.size());
	uint32_t graphic = 0;
	for (uint32_t i = 0; i < nodes.size(); ++i) {
		const Carried& here = scratch.carried[i] =
		    CarriedAt(i, i == 0 ? Carried{} : scratch.carried[nodes[i].parent], camera, scratch);
		for (; graphic < nodes[i].graphicsEnd; ++graphic)
			out.push_back({graphics[graphic], here.alpha, here.blocks, here.clip, nodes[i].rect, here.own});
	}
}

const DrawPlan::Carried& DrawPlan::Worked(uint32_t i, const Camera* camera, Scratch& scratch) const {
	if (!scratch.worked[i]) {
		const Carried parent = i == 0 ? Carried{} : Worked(nodes[i].parent, camera, scratch);
		scratch.carried[i] = CarriedAt(i, parent, camera, scratch);
		scratch.worked[i] = 1;
	}
	return scratch.carried[i];
}

Graphic* DrawPlan::Raycast(Vec2 screen, const Camera* clipCamera, const Camera* hitCamera,
                           std::vector<Graphic*>* all, Scratch& scratch) const {
	FindViewports(scratch);
	if (scratch.carried.size() < nodes.size()) scratch.carried.resize(nodes.size());
	scratch.worked.assign(nodes.size(), 0);
	Graphic* top = nullptr;
	for (size_t k = graphics.size(); k-- > 0;) {
		Graphic* g = graphics[k];
		const Node& n = nodes[graphicNodes[k]];
		// The graphic's own flags first: what lies above it is worked out only for a candidate.
		if (!n.rect || !g->Enabled() || !g->raycastTarget) continue;
		const Carried& here = Worked(graphicNodes[k], clipCamera, scratch);
		if (!here.blocks || (here.clip && !here.clip->Contains(screen))) continue;
		const auto r = ScreenBounds(n.rect->GetTransform(), here.own, hitCamera);
		if (!r || !r->Contains(screen)) continue;
		if (!all) return g;
		if (!top) top = g;
		all->push_back(g);
	}
	return top;
}

} // namespace Engine::Ui
