#pragma once
// A tree as the layout pass walks it (LayoutRebuilder): every object at and below its root, hidden
// ones included, in pre-order, each with its parent's place in the list and what the pass needs
// of its components noted (its rect, whether a layout controller sits on it). A frame walks the
// list rather than the tree, and never searches an object's components.
//   holds  the plan fits the tree while every object is still its parent's child at the same
//          place and has as many children as then (Holds), and an object's note while its
//          component list is unchanged (NoteParts; a removal shortens the list or kills the noted
//          rect, an addition renews the newest). The pass checks both as it reaches each object
//          and plans again where they fail.
// A root canvas keeps its plan between frames; it also keeps the pass's scratch (each object's own
// rect and whether this pass laid it out), so a frame allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Engine::Ui {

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
	};

	// Plans the tree at and below `root` afresh.
	void Make(Transform& root);
	bool Empty() const { return nodes.empty(); }
	std::size_t Size() const { return nodes.size(); }
	const Node& At(std::size_t i) const { return nodes[i]; }
	// Whether object `i` is still where the plan has it (see "holds").
	bool Holds(std::size_t i) const;
	// Notes object `i`'s parts again if its component list changed; true when it did.
	bool NoteParts(std::size_t i);

	// The pass's scratch, sized by Make: object `i`'s own rect (what its children are placed in),
	// valid where laid[i] says this pass laid it out.
	std::vector<Rect> own;
	std::vector<uint8_t> laid;
	// Controlled objects whose controllers already ran in this pass, so a pass that plans again
	// halfway does not run them twice.
	std::vector<const Transform*> controllersRan;
	// The UiSystem's count of components added and destroyed when the notes were last all checked.
	uint64_t seenComponentEvents = 0;

private:
	void Add(Transform& t, uint32_t parent, uint32_t index);
	static void Note(Node& node);

	std::vector<Node> nodes;
};

} // namespace Engine::Ui
