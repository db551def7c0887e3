/*
 * Flattens a Transform tree into a pre-order list and later tells whether the list still fits.
 * Make fills it through Add, which has Note record each object's parts; NoteParts records them
 * again when they changed. Check an object with Holds before NoteParts, parents first, since both
 * read through stored pointers.
 */
#include "engine/ui/LayoutPlan.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

void LayoutPlan::Make(Transform& root) {
	nodes.clear();
	controllerList.clear();
	Add(root, 0, 0);
	own.assign(nodes.size(), Rect{});
	ownState.assign(nodes.size(), Own::Unknown);
	seenWrites = NeverSeen;
	lookoutsStale = true;
}

void LayoutPlan::Rewatch() const {
	for (const Node& node : nodes)
		node.transform->SetWatch(watch);
}

const std::vector<uint32_t>& LayoutPlan::Lookouts() {
	if (lookoutsStale) {
		lookouts.clear();
		// A reporting object under a plain parent is listed too, as Reported needs both.
		for (uint32_t i = 0; i < nodes.size(); ++i)
			if (i == 0 || nodes[i].controlled || !Reported(i)) lookouts.push_back(i);
		lookoutsStale = false;
	}
	return lookouts;
}

void LayoutPlan::Add(Transform& t, uint32_t parent, uint32_t index) {
	// A root with children A and C, and B under A, gives root 0, A 1, B 2, C 3; C has parent 0 and
	// index 1.
	const auto at = static_cast<uint32_t>(nodes.size());
	Node& node = nodes.emplace_back();
	node.transform = &t;
	node.parent = parent;
	node.index = index;
	// Counts dead children too, though they get no node, because Holds compares with the whole
	// child list.
	node.children = static_cast<uint32_t>(t.Children().size());
	t.SetWatch(watch);
	Note(node);
	// By index: `node` moves as the list grows.
	for (uint32_t i = 0; i < t.Children().size(); ++i)
		if (Transform* child = t.Children()[i]; child->IsAlive()) Add(*child, at, i);
}

void LayoutPlan::Note(Node& node) {
	const SceneObject& object = node.transform->GetObject();
	node.rect = object.GetComponent<RectTransform>();
	node.scaler = object.GetComponent<CanvasScaler>();
	node.firstController = static_cast<uint32_t>(controllerList.size());
	for (const auto& c : object.Components())
		if (c->IsAlive())
			if (auto* controller = Component::As<LayoutController>(*c))
				controllerList.push_back({c.get(), controller});
	node.controllers = static_cast<uint32_t>(controllerList.size()) - node.firstController;
	node.controlled = node.controllers > 0;
	node.reports = node.rect || object.GetComponent<Canvas>();
	node.components = object.Components().size();
	node.newest = object.Components().back()->CreationId();
}

bool LayoutPlan::Holds(std::size_t i) const {
	const Node& node = nodes[i];
	// The place first: only an object still in its parent's list is known to be alive.
	if (i > 0) {
		const std::vector<Transform*>& siblings = nodes[node.parent].transform->Children();
		if (node.index >= siblings.size() || siblings[node.index] != node.transform) return false;
	}
	// A child swapped for another keeps this count, but the old child's own node then fails the
	// place check.
	return node.transform->Children().size() == node.children;
}

bool LayoutPlan::NoteParts(std::size_t i) {
	Node& node = nodes[i];
	const auto& components = node.transform->GetObject().Components();
	const auto controllersAlive = [&] {
		for (const Controller& c : ControllersOf(i))
			if (!c.component->IsAlive()) return false;
		return true;
	};
	// Count and id come first, so the noted pointers are read only while the list looks unchanged.
	// One component removed and one added leaves the count at 3, say, but renews the newest id.
	if (components.size() == node.components && components.back()->CreationId() == node.newest &&
	    (!node.rect || node.rect->IsAlive()) && (!node.scaler || node.scaler->IsAlive()) &&
	    controllersAlive())
		return false;
	Note(node);
	lookoutsStale = true;
	return true;
}

} // namespace Engine::Ui
