/*
 * Flattens a canvas's shown objects into a list of nodes, parents before children, so that drawing
 * and hit testing needn't search components again. Make builds the plan, and Holds tells whether
 * it still matches the tree; it should be asked before the noted pointers are used. Collect and
 * Raycast then read the live fields, passing alpha, blocking, clip and rect from parent to child
 * through Carry. Results live in the caller's Scratch, so both leave the plan itself unchanged.
 */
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
	children.clear();
	childPlanned.clear();
	plain.clear();
	// A hidden canvas leaves the plan empty, which Holds treats as out of date once the stamps
	// differ.
	if (canvasObject.ActiveSelf()) Add(canvasObject, 0);
	madeAtEvents = treeEvents;
	madeAtStamp = SceneObject::HierarchyStamp();
}

namespace {
// The walk goes down into a child when it is alive and shown.
bool Planned(const Transform& child) {
	return child.IsAlive() && child.GetObject().ActiveSelf();
}

template <class T> bool AllAlive(const std::vector<T*>& parts, uint32_t begin, uint32_t end) {
	for (uint32_t k = begin; k < end; ++k)
		if (!parts[k]->IsAlive()) return false;
	return true;
}
} // namespace

// Appends this object, then its shown children depth first. Parts of all nodes share flat arrays:
// a node's range runs from the previous node's end to its own, so its parts must all be added
// before the descent.
void DrawPlan::Add(SceneObject& o, uint32_t parent) {
	const auto at = static_cast<uint32_t>(nodes.size());
	Node node{&o, parent};
	for (const auto& owned : o.Components()) {
		Component& c = *owned;
		if (!c.IsAlive()) continue;
		if (auto* graphic = Component::As<Graphic>(c)) {
			graphics.push_back(graphic);
			graphicNodes.push_back(at);
		} else if (const auto* r = Component::As<RectTransform>(c)) {
			// The first living RectTransform counts, as does the first mask.
			if (!node.rect) node.rect = r;
		} else if (const auto* g = Component::As<CanvasGroup>(c)) {
			groups.push_back(g);
		} else if (const auto* m = Component::As<RectMask2D>(c)) {
			if (!node.mask) node.mask = m;
		} else if (const auto* scroll = Component::As<ScrollRect>(c)) {
			scrolls.push_back(scroll);
		} else if (const auto* canvas = Component::As<Canvas>(c)) {
			node.canvas = canvas;
		}
	}
	node.components = o.Components().size();
	// Reading back() relies on the component list not being empty.
	node.newest = o.Components().back()->CreationId();
	const std::vector<Transform*>& below = o.GetTransform().Children();
	for (Transform* child : below) {
		// Hidden children are noted too, so that ChildrenFit can notice one being shown.
		children.push_back(child);
		childPlanned.push_back(Planned(*child));
	}
	node.graphicsEnd = static_cast<uint32_t>(graphics.size());
	node.groupsEnd = static_cast<uint32_t>(groups.size());
	node.scrollsEnd = static_cast<uint32_t>(scrolls.size());
	node.childrenEnd = static_cast<uint32_t>(children.size());
	if (!node.rect && !node.canvas) plain.push_back(at);
	// Pushed before the descent, so a parent's index is lower than its children's, which Collect
	// depends on.
	nodes.push_back(node);
	for (Transform* child : below)
		if (Planned(*child)) Add(child->GetObject(), at);
}

bool DrawPlan::Holds(const SceneObject& canvasObject, uint64_t treeEvents) {
	if (root != &canvasObject) return false;
	// With both stamps unchanged, only the child lists of nodes with neither a RectTransform nor a
	// Canvas are compared.
	if (madeAtEvents == treeEvents && madeAtStamp == SceneObject::HierarchyStamp()) return PlainChildrenFit();
	if (nodes.empty()) return false; // a hidden canvas may have been shown
	for (uint32_t i = 0; i < nodes.size(); ++i)
		if (!NodeFits(i)) return false;
	// The full check passed, so the new stamps let the next call take the short way.
	madeAtEvents = treeEvents;
	madeAtStamp = SceneObject::HierarchyStamp();
	return true;
}

bool DrawPlan::PlainChildrenFit() const {
	for (uint32_t i : plain)
		if (!SameChildren(i)) return false;
	return true;
}

bool DrawPlan::SameChildren(uint32_t i) const {
	// If node 0 ends at 3 and node 1 at 5, node 1 owns entries 3 and 4.
	const uint32_t begin = i == 0 ? 0 : nodes[i - 1].childrenEnd;
	const std::vector<Transform*>& now = nodes[i].object->GetTransform().Children();
	// Compares lengths as well as order, and only the pointers themselves, so a noted child that
	// is gone isn't dereferenced.
	return std::equal(now.begin(), now.end(), children.begin() + begin,
	                  children.begin() + nodes[i].childrenEnd);
}

bool DrawPlan::NodeFits(uint32_t i) const {
	const Node& n = nodes[i];
	const auto& components = n.object->Components();
	// The same length and newest: nothing added, nor removed (a removal shortens the list), so
	// every part noted is still in it and can be asked whether it is alive.
	if (!n.object->ActiveSelf() || components.size() != n.components ||
	    components.back()->CreationId() != n.newest)
		return false;
	if ((n.rect && !n.rect->IsAlive()) || (n.mask && !n.mask->IsAlive()) ||
	    (n.canvas && !n.canvas->IsAlive()))
		return false;
	const Node* before = i == 0 ? nullptr : &nodes[i - 1];
	return AllAlive(graphics, before ? before->graphicsEnd : 0, n.graphicsEnd) &&
	       AllAlive(groups, before ? before->groupsEnd : 0, n.groupsEnd) &&
	       AllAlive(scrolls, before ? before->scrollsEnd : 0, n.scrollsEnd) && ChildrenFit(i);
}

// The same children in the same order, those planned still shown and the others still hidden.
bool DrawPlan::ChildrenFit(uint32_t i) const {
	// Must come first: it proves the noted pointers are the object's present children before
	// Planned dereferences them.
	if (!SameChildren(i)) return false;
	for (uint32_t k = i == 0 ? 0 : nodes[i - 1].childrenEnd; k < nodes[i].childrenEnd; ++k)
		if (Planned(*children[k]) != (childPlanned[k] != 0)) return false;
	return true;
}

// --- reading the fields ----------------------------------------------------------------------------

std::optional<Rect> DrawPlan::ScreenBounds(const Transform& t, const Rect& r, const Camera* camera) {
	// One walk up the parent chain for all four corners, in GetWorldCorners's order.
	const glm::mat4 world = t.LocalToWorldMatrix();
	const std::array<glm::vec4, 4> corners{
	    world * glm::vec4(r.XMin(), r.YMin(), 0.0f, 1.0f), world * glm::vec4(r.XMin(), r.YMax(), 0.0f, 1.0f),
	    world * glm::vec4(r.XMax(), r.YMax(), 0.0f, 1.0f), world * glm::vec4(r.XMax(), r.YMin(), 0.0f, 1.0f)};
	// Seeded far outside so that the first corner replaces both limits.
	Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
	for (const glm::vec4& p : corners) {
		Vec3 corner{p.x, p.y, p.z};
		if (camera) {
			corner = camera->WorldToScreenPoint(corner);
			// One corner at or behind the near plane leaves the whole rect without bounds: Carry
			// then keeps the parent's clip, and Raycast counts a miss.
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
	// Gathered before any node is worked out, since a viewport may be reached earlier in the walk
	// than its scroll view.
	scratch.viewports.clear();
	for (const ScrollRect* scroll : scrolls)
		if (scroll->IsActiveAndEnabled())
			if (const RectTransform* v = scroll->Viewport()) scratch.viewports.push_back(&v->Object());
}

void DrawPlan::Carry(uint32_t i, const Carried& parent, Carried& here, const Camera* camera,
                     const Scratch& scratch) const {
	const Node& n = nodes[i];
	here.alpha = parent.alpha;
	here.blocks = parent.blocks;
	here.clip = parent.clip;
	// Groups count in add order; one that ignores its parents starts the count again.
	for (uint32_t k = i == 0 ? 0 : nodes[i - 1].groupsEnd; k < n.groupsEnd; ++k) {
		const CanvasGroup* g = groups[k];
		if (!g->Enabled()) continue;
		// Under a parent alpha of 0.5, a group of 0.8 that ignores parents gives 0.8, not 0.4.
		// Groups added earlier on the same object are dropped too.
		if (g->ignoreParentGroups) here.alpha = 1, here.blocks = true;
		here.alpha *= g->alpha;
		here.blocks = here.blocks && g->blocksRaycasts;
	}
	// An object without a RectTransform passes an empty rect on to its children.
	here.own = i == 0 ? RectOf(*n.object).value_or(Rect{}) : n.rect ? n.rect->ChildRect(parent.own) : Rect{};
	const auto& viewports = scratch.viewports;
	if (n.rect && ((n.mask && n.mask->Enabled()) ||
	               std::find(viewports.begin(), viewports.end(), n.object) != viewports.end()))
		if (const auto screen = ScreenBounds(n.object->GetTransform(), here.own, camera))
			here.clip = here.clip ? here.clip->Intersect(*screen) : *screen;
}

void DrawPlan::Collect(const Camera* camera, std::vector<Entry>& out, Scratch& scratch) const {
	FindViewports(scratch);
	// Only grows: a node's entry is written before any child reads it.
	if (scratch.carried.size() < nodes.size()) scratch.carried.resize(nodes.size());
	// Graphics were noted in node order, so one running index hands each node its own and fills
	// the output in that same order.
	uint32_t graphic = 0;
	for (uint32_t i = 0; i < nodes.size(); ++i) {
		Carried& here = scratch.carried[i];
		// The parent's entry is already written, as its index is lower; the root starts from the
		// defaults.
		Carry(i, i == 0 ? Carried{} : scratch.carried[nodes[i].parent], here, camera, scratch);
		for (; graphic < nodes[i].graphicsEnd; ++graphic)
			out.push_back({graphics[graphic], here.alpha, here.blocks, here.clip, nodes[i].rect, here.own});
	}
}

// Works out a node on demand, parents first, and remembers it for this raycast. The returned
// reference points into scratch.carried, which Raycast sizes beforehand so it can't move during
// the recursion.
const DrawPlan::Carried& DrawPlan::Worked(uint32_t i, const Camera* camera, Scratch& scratch) const {
	if (!scratch.worked[i]) {
		Carry(i, i == 0 ? Carried{} : Worked(nodes[i].parent, camera, scratch), scratch.carried[i], camera,
		      scratch);
		scratch.worked[i] = 1;
	}
	return scratch.carried[i];
}

Graphic* DrawPlan::Raycast(Vec2 screen, const Camera* camera, std::vector<Graphic*>* all,
                           Scratch& scratch) const {
	FindViewports(scratch);
	if (scratch.carried.size() < nodes.size()) scratch.carried.resize(nodes.size());
	// Clears the marks of earlier raycasts, whose carried values may be stale.
	scratch.worked.assign(nodes.size(), 0);
	Graphic* top = nullptr;
	// Goes backward because later graphics lie on top, so the first hit is the topmost.
	for (size_t k = graphics.size(); k-- > 0;) {
		Graphic* g = graphics[k];
		const Node& n = nodes[graphicNodes[k]];
		// The graphic's own flags first: what lies above it is worked out only for a candidate.
		if (!n.rect || !g->Enabled() || !g->raycastTarget) continue;
		const Carried& here = Worked(graphicNodes[k], camera, scratch);
		if (!here.blocks || (here.clip && !here.clip->Contains(screen))) continue;
		const auto r = ScreenBounds(n.rect->GetTransform(), here.own, camera);
		if (!r || !r->Contains(screen)) continue;
		// Without a list the first hit settles it; with one, the search goes on and collects hits
		// from top to bottom.
		if (!all) return g;
		if (!top) top = g;
		all->push_back(g);
	}
	return top;
}

} // namespace Engine::Ui
