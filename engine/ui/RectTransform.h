#pragma once
// Where a UI element sits: anchors in the parent's rect (0..1 each way), a pivot in its own rect,
// the pivot's offset from the anchors and the size beyond the anchors' span, all in canvas units.
//
// Design: a RectTransform is a component added next to the object's plain Transform (every UI
// object needs one; add it right after creating the object). The rect itself is computed on every
// read from the anchor chain, so GetRect() is never stale. The layout pass (LayoutRebuilder; run by
// the UiSystem before each hit test and draw, or at once on request) writes the pivot's position
// into the Transform's local position, so on an overlay canvas GetTransform().Position() is the
// pivot's screen position in pixels. The sync goes both ways: if game code moved the Transform
// since the last layout (a flying coin icon, a tween on the transform, SetParent keeping the world
// position), the layout first folds that move into anchoredPosition instead of undoing it.
// Local z is left alone. Rotation and scale stay the Transform's own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Camera;
}

namespace Engine::Ui {

class RectTransform : public Component {
public:
	// Anchors in the parent's rect, pivot in its own, the pivot's offset from the anchors' reference
	// point and the size beyond the anchors' span (canvas units). Each setter tells the next layout
	// pass this element moved; reads are plain.
	Vec2 AnchorMin() const { return anchorMin; }
	void SetAnchorMin(Vec2 value) { Write(anchorMin, value); }
	Vec2 AnchorMax() const { return anchorMax; }
	void SetAnchorMax(Vec2 value) { Write(anchorMax, value); }
	// Both anchors at one point.
	void SetAnchors(Vec2 both) { SetAnchors(both, both); }
	void SetAnchors(Vec2 min, Vec2 max) { Write(anchorMin, min), Write(anchorMax, max); }
	Vec2 Pivot() const { return pivot; }
	void SetPivot(Vec2 value) { Write(pivot, value); }
	Vec2 AnchoredPosition() const { return anchoredPosition; }
	void SetAnchoredPosition(Vec2 value) { Write(anchoredPosition, value); }
	Vec2 SizeDelta() const { return sizeDelta; }
	void SetSizeDelta(Vec2 value) { Write(sizeDelta, value); }
	// For tweens and callers that read positions in the same frame: set, then lay out this
	// element's canvas at once.
	void SetAnchoredPositionNow(Vec2 value);
	void SetSizeDeltaNow(Vec2 value);

	// The rect in canvas units relative to the pivot (x = -pivot.x × width). On a root overlay
	// canvas it is the whole canvas.
	Rect GetRect() const;
	// The pivot's position in the parent's local space, from the anchors and the parent's rect.
	Vec2 LocalPivotPosition() const;
	// The same two, given the parent's rect (the layout pass carries it down the tree instead of
	// working it out again from the canvas for every element).
	Rect RectIn(const Rect& parent) const;
	Vec2 LocalPivotPositionIn(const Rect& parent) const;

	// Anchors at the parent's corners with the given inset on every side (canvas units).
	void Stretch(float inset = 0.0f);

	// Corners in world space, counter-clockwise from the bottom-left (bottom-left, top-left,
	// top-right, bottom-right, as the rect's local corners run). Screen pixels on overlay canvases.
	// Reflects the last layout.
	std::array<Vec3, 4> GetWorldCorners() const;

	// The rect of an element that is not a root canvas, in its parent's rect.
	Rect ChildRect(const Rect& parent) const;

protected:
	void OnTransformChildrenChanged() override; // tells the UiSystem (see LayoutPlan)

private:
	friend class LayoutRebuilder;
	void Write(Vec2& field, Vec2 value) {
		if (std::memcmp(&field, &value, sizeof value) == 0) return; // bit for bit, as the layout compares
		field = value;
		fieldsWritten = true;
		GetTransform().NoteWatchedWrite();
	}

	Vec2 anchorMin{0.5f, 0.5f};
	Vec2 anchorMax{0.5f, 0.5f};
	Vec2 pivot{0.5f, 0.5f};
	Vec2 anchoredPosition;
	Vec2 sizeDelta{100, 100};

	// What the layout pass reads of the element, each kind compared bytewise to pass over a resting
	// element: its five fields, and its Transform's local position, rotation and scale.
	struct Fields {
		Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
	};
	struct Pose {
		Vec3 local;
		Quat rotation;
		Vec3 scale;
	};
	Fields CurrentFields() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
	static Pose PoseOf(const Transform& t) { return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()}; }
	// The element as the last layout left it: its fields, what it wrote into the Transform with the
	// Transform's rotation and scale, and the parent's rect it was placed in. Exactly, to tell the
	// UiSystem whether anything that moves, sizes, shows or reorders it changed (see
	// UiSystem::NoteChange).
	struct Laid {
		Fields fields;
		Pose pose;
		Rect parentRect;
	};
	Laid laid;
	const Transform* laidParent = nullptr;
	std::size_t laidIndex = 0;
	bool laidActive = false;
	bool written = false;
	bool seenAsCanvas = false; // laid out as a root canvas at least once
	// Whether a field may differ from `laid` (set by every write, cleared only once the layout has
	// written `laid`, so clear means laid out at least once), and the Transform's LocalVersion when
	// the layout last saw its pose: an element with neither moved on is passed over without comparing.
	bool fieldsWritten = true;
	uint32_t laidLocalVersion = 0;
};

// The rect of any UI object: its RectTransform's, or the canvas rect for a root overlay canvas
// without one; nullopt for plain objects (their children anchor to a zero rect at the origin).
std::optional<Rect> RectOf(const SceneObject& object);

// A screen point in the rect's local space (relative to its pivot, canvas units). Overlay canvases
// need no camera; world-space ones cast from `camera` (the main camera when null) onto the rect's
// plane. nullopt when the ray misses the plane or there is no camera.
std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                       const Camera* camera = nullptr);

} // namespace Engine::Ui
