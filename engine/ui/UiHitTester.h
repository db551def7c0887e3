#pragma once
// What lies under a screen point of the laid-out UI:
//   hit test   canvases with a GraphicRaycaster, overlay above world-space, higher sortingOrder
//              first; within one, graphics in reverse draw order. A graphic is hit when active,
//              enabled, raycastTarget, inside its rect and its masks, and no canvas group at or
//              above it has blocksRaycasts off.
// The walk it tests in, read forwards, is the draw order, so the canvas drawer walks it too.

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {

class Canvas;
class Graphic;
class RectTransform;

class UiHitTester {
public:
	// A graphic as the canvas groups and masks above it leave it.
	struct Entry {
		Graphic* graphic;
		float alpha;              // product of canvas group alphas
		bool blocks;              // every group above lets raycasts hit
		std::optional<Rect> clip; // screen pixels
	};

	// Enabled canvases, kept by Canvas itself (through UiSystem) so a frame need not search the scene.
	void Add(Canvas& canvas);
	void Remove(Canvas& canvas);

	std::vector<Canvas*> SortedCanvases() const; // active root canvases in draw order
	// The canvas's graphics in draw order.
	void Collect(Canvas& canvas, std::vector<Entry>& out) const;
	// The top graphic under a screen point (null when none); with `all`, every hit, top first.
	Graphic* Raycast(Vec2 screen, std::vector<Graphic*>* all) const;
	// Whether an active world-space canvas takes raycasts, so what lies under a still pointer can
	// change as the camera moves.
	bool AnyWorldRaycaster() const;
	// A rect's screen rect: its corners' bounding box, projected by the main camera on world-space
	// canvases (nullopt when behind it or there is no camera).
	std::optional<Rect> ScreenRect(const RectTransform& rect) const;

private:
	// The active root canvases that `keep` accepts, in draw order, into `out`.
	void SortInto(std::vector<Canvas*>& out, bool (*keep)(const Canvas&)) const;

	std::vector<Handle<Canvas>> canvases; // enable order
	// Reused by every hit test so a pointer event allocates nothing once they have grown; a hit
	// test calls no game code, so it never runs inside another.
	mutable std::vector<Canvas*> scratchCanvases;
	mutable std::vector<Entry> scratchEntries;
};

} // namespace Engine::Ui
