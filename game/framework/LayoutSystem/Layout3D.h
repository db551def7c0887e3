#pragma once
// Lines up the children of an object along one local axis, each spaced by its own size, so a stack
// of carried items of different heights, or a queue of guests, sits flush with a fixed gap. Each
// child that takes part carries a Layout3DElement stating its size, pivot offset and extra rotation.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace TamrokGame::LayoutSystem {

enum class LayoutAxis3D { X = 0, Y = 1, Z = 2 };

class Layout3DElement : public Engine::Component {
public:
	Engine::Vec3 dimensions{1, 1, 1}; // the element's size along each local axis
	Engine::Vec3 centerOffset;        // where the pivot sits relative to the centre; subtracted
	Engine::Vec3 rotationOffset;      // degrees, added to the layout's default rotation

	Engine::Vec3 localPosition() const;
	void SetLocalPosition(Engine::Vec3 value);
	Engine::Quat localRotation() const;
	void SetLocalRotation(Engine::Quat value);
};

class Layout3D : public Engine::Component {
public:
	std::vector<Engine::Handle<Layout3DElement>> layoutElements; // found by the last rebuild
	LayoutAxis3D axis = LayoutAxis3D::X;
	bool reverse = false;
	float spacing = 0.0f;
	Engine::Vec3 startPositionOffset;
	Engine::Vec3 defaultRotation; // degrees

	// Callers run this after adding or removing a child.
	void RebuildLayout();
	// Every direct child with a Layout3DElement, active or not, in child order.
	void PopulateElementsFromChildren();
	// Places the active elements: the first centre at the start, neighbours touching plus spacing.
	void LinearLayout();
	void ClearElements() { layoutElements.clear(); }
	Engine::Vec3 GetNextOffset() const { return startPositionOffset; }
	Engine::Vec3 GetNextOffset(const Layout3DElement&) const { return startPositionOffset; }
	Engine::Vec3 GetNextRotation() const { return defaultRotation; }

	void OnValidate() override { LinearLayout(); }
};

} // namespace TamrokGame::LayoutSystem
