#pragma once
// A root canvas's tree as its draw order and its hit tests walk it (UiHitTester): every active
// object at and below the canvas in pre-order, each with the parts the walk reads noted (its
// graphics, its first rect and mask, its canvas groups in add order, its scroll views), so a draw
// or a hit test reads fields and rects, never an object's component list.
//   holds  while nothing is shown, hidden or reparented anywhere (the hierarchy stamp), no
//          component is added or destroyed anywhere and no UI object's children change (the
//          UiSystem's tree events), the plan is known to fit once every plain object planned (one
//          with neither a rect nor a canvas, so nobody hears of its children changing) is seen to
//          have its children in the planned order. Once either count moves, the plan is checked
//          from the root down: each object still shown, with the component list and live parts
//          noted, and the same children, those planned shown and the others hidden. A plan that
//          fits is kept and the counts taken as seen; one that does not is made again. Every
//          object is known to be in its parent's list before it is read, so alive, since
//          destroying one takes it out at once.
//   fields everything else (enabled flags, alphas, blocksRaycasts, ignoreParentGroups,
//          raycastTarget, a scroll view's viewport, rects, transforms, the camera) is read at each
//          use, so it never goes stale.
// Each object's carried state (groups' alpha and blocking, masks' clip, the rect its children are
// placed in) is worked out from its parent's exactly as a walk down the tree does, so the answers
// are the walk's to the bit. A hit test works it out only for the objects above a graphic that
// could be hit.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::Ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class RectTransform;
class ScrollRect;

class DrawPlan {
public:
	// A graphic as the canvas groups and masks above it leave it.
	struct Entry {
		Graphic* graphic;
		float alpha;                                  // product of canvas group alphas
		bool blocks;                                  // every group above lets raycasts hit
		std::optional<Rect> clip;                     // screen pixels
		const RectTransform* rectTransform = nullptr; // its object's, if any
		Rect rect;                                    // that rect's GetRect, as the walk found it
	};
	// What the walk carries down to an object's children.
	struct Carried {
		float alpha = 1.0f;
		bool blocks = true;
		std::optional<Rect> clip;
		Rect own; // the object's rect, which its children are placed in
	};
	// Work space a caller keeps between uses, so a hit test allocates nothing once it has grown.
	struct Scratch {
		std::vector<Carried> carried;              // by node
		std::vector<uint8_t> worked;               // by node: carried[i] is this use's
		std::vector<const SceneObject*> viewports; // of the active scroll views
	};

	// Plans the tree at and below `canvasObject` afresh; `treeEvents` is the UiSystem's count now.
	void Make(SceneObject& canvasObject, uint64_t treeEvents);
	// Whether the plan still fits (see "holds"); a fit found after the counts moved marks them seen.
	bool Holds(const SceneObject& canvasObject, uint64_t treeEvents);
	// The canvas object it was made for (null: never made); compare only, it may be gone.
	const SceneObject* Root() const { return root; }

	// The graphics in draw order as the fields are now; clips are projected by `camera` (null on
	// an overlay canvas).
	void Collect(const Camera* camera, std::vector<Entry>& out, Scratch& scratch) const;
	// The graphics under a screen point in reverse draw order: enabled, raycastTarget, with a rect,
	// every group above blocking, inside their clips and their own screen rects (both projected by
	// `camera`, null on an overlay canvas). Returns the first; with `all`, appends every one.
	Graphic* Raycast(Vec2 screen, const Camera* camera, std::vector<Graphic*>* all, Scratch& scratch) const;

	// A rect's screen rect from its Transform and its local rect: the bounding box of its corners,
	// projected by `camera` (null: an overlay, already in pixels); nullopt when behind the camera.
	static std::optional<Rect> ScreenBounds(const Transform& t, const Rect& r, const Camera* camera);

private:
	struct Node {
		SceneObject* object;
		uint32_t parent;                     // place in the list; the root is its own
		const RectTransform* rect = nullptr; // its first
		const RectMask2D* mask = nullptr;    // its first
		const Canvas* canvas = nullptr;      // one of its canvases: it tells of its children changing
		std::size_t components = 0;          // how many it had
		uint64_t newest = 0;                 // creation id of its newest component
		// Ends of its runs in the lists below; each run starts where the previous node's ends.
		uint32_t graphicsEnd = 0, groupsEnd = 0, scrollsEnd = 0, childrenEnd = 0;
	};

	void Add(SceneObject& o, uint32_t parent);
	// Node `i` as planned, its parent already found to be (see "holds").
	bool NodeFits(uint32_t i) const;
	bool PlainChildrenFit() const;
	bool ChildrenFit(uint32_t i) const;
	bool SameChildren(uint32_t i) const; // the same list, in order
	void FindViewports(Scratch& scratch) const;
	// Node `i`'s carried state, into `here`, from its parent's (the root's from nothing).
	void Carry(uint32_t i, const Carried& parent, Carried& here, const Camera* camera,
	           const Scratch& scratch) const;
	// Node `i`'s, worked out for this use with its ancestors' first if not yet.
	const Carried& Worked(uint32_t i, const Camera* camera, Scratch& scratch) const;

	const SceneObject* root = nullptr;
	std::vector<Node> nodes;
	std::vector<Graphic*> graphics;         // in draw order
	std::vector<uint32_t> graphicNodes;     // each graphic's node
	std::vector<const CanvasGroup*> groups; // in add order on each object
	std::vector<const ScrollRect*> scrolls; // every one on a planned object
	std::vector<Transform*> children;       // every planned object's, in order
	std::vector<uint8_t> childPlanned;      // by child: shown, so planned too
	std::vector<uint32_t> plain;            // nodes with neither a rect nor a canvas
	uint64_t madeAtEvents = 0, madeAtStamp = 0;
};

} // namespace Engine::Ui
