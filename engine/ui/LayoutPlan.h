#pragma once
// A tree as the layout pass walks it (LayoutRebuilder): every object at and below its root, hidden
// ones included, in pre-order, each with its parent's place in the list and what the pass needs
// of its components noted (its rect, whether a layout controller sits on it). A frame walks the
// list rather than the tree, and never searches an object's components.
//   holds  the plan fits the tree while every object is still its parent's child at the same
//          place and has as many children as then (Holds), and an object's note while its
//          component list is unchanged (NoteParts; a removal shortens the list or kills the noted
//          rect, an addition renews the newest). The pass checks both as it reaches each object
//          and plans again where they fail. Between passes with no tree event (UiSystem) and no
//          hierarchy change the shape is checked only where a plain object could hide a change,
//          and the notes not at all.
// A root canvas keeps its plan between frames, with each object's own rect as the last pass left
// it, so a frame allocates nothing and the children of a parent whose rect did not change need
// not be compared with it.
//   watch  every planned object's Transform counts into the plan's watch (Transform::OpenWatch):
//          its local pose changing, or a RectTransform field set on it, moves the count on. While
//          it stands, no element was written since the last pass and only the lookouts (the root,
//          the controlled objects, the plain ones) need a look.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Component;
} // namespace Engine

namespace Engine::Ui {

class CanvasScaler;
class LayoutController;
class RectTransform;

class LayoutPlan {
public:
	struct Node {
		Transform* transform = nullptr;
		RectTransform* rect = nullptr;
		uint32_t parent = 0;   // place in the list; the root is its own parent
		uint32_t index = 0;    // place among the parent's children
		uint32_t children = 0; // how many children it had
		std::size_t components = 0;
		uint64_t newest = 0; // creation id of its newest component
		bool controlled = false;
		uint32_t firstController = 0, controllers = 0; // its run in the controller list
		bool reports = false; // a RectTransform or Canvas on it tells of its children changing
		const CanvasScaler* scaler = nullptr; // what scales it, should it be a root overlay canvas
	};

	LayoutPlan() : watch(Transform::OpenWatch()) {}
	~LayoutPlan() { Transform::CloseWatch(watch); }
	LayoutPlan(const LayoutPlan&) = delete;
	LayoutPlan& operator=(const LayoutPlan&) = delete;

	// Plans the tree at and below `root` afresh.
	void Make(Transform& root);
	bool Empty() const { return nodes.empty(); }
	std::size_t Size() const { return nodes.size(); }
	const Node& At(std::size_t i) const { return nodes[i]; }
	// Whether object `i` is still where the plan has it (see "holds").
	bool Holds(std::size_t i) const;
	// Whether a change to where object `i` sits is told to the UiSystem: it and its parent report.
	bool Reported(std::size_t i) const { return nodes[i].reports && nodes[nodes[i].parent].reports; }
	// Notes object `i`'s parts again if its component list changed or a noted part died; true
	// when it did.
	bool NoteParts(std::size_t i);
	// Object `i`'s layout controllers, in component order, as noted.
	struct Controller {
		Component* component;
		LayoutController* controller;
	};
	std::span<const Controller> ControllersOf(std::size_t i) const {
		return {controllerList.data() + nodes[i].firstController, nodes[i].controllers};
	}

	// Each object's own rect (what its children are placed in) as the passes since Make found it,
	// and whether the last pass changed it; Unknown until a pass lays the object out.
	enum class Own : uint8_t { Unknown, Same, Changed };
	std::vector<Rect> own;
	std::vector<Own> ownState;
	// Controlled objects whose controllers already ran in this pass, so a pass that plans again
	// halfway does not run them twice.
	std::vector<const Transform*> controllersRan;
	// The UiSystem's tree events and the hierarchy stamp when shape and notes were last all checked.
	uint64_t seenTreeEvents = 0, seenStamp = 0;

	// The count every planned Transform moves on (see "watch"), and where it stood when the last
	// pass ended with no write it did not make itself (NeverSeen when a controller wrote, or after
	// Make).
	const uint32_t watch;
	static constexpr uint64_t NeverSeen = ~uint64_t{0};
	uint64_t seenWrites = NeverSeen;
	bool controllersWrote = false; // in this pass
	bool leftChanged = true;       // a pass (the last, until the next starts) set an own rect Changed
	// Sets every planned Transform to the watch again (after a pass that checked the plan against a
	// tree that moved: another plan may have held some of them meanwhile).
	void Rewatch() const;
	// The objects a pass looks at even when the watch stands, in list order: the root, the
	// controlled objects and those that do not report their children changing.
	const std::vector<uint32_t>& Lookouts();

private:
	void Add(Transform& t, uint32_t parent, uint32_t index);
	void Note(Node& node);

	std::vector<Node> nodes;
	std::vector<Controller> controllerList; // a renoted object's run is added anew, until Make
	std::vector<uint32_t> lookouts;
	bool lookoutsStale = true;
};

} // namespace Engine::Ui
