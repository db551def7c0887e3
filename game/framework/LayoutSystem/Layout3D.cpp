/*
 * Lays out a row in two passes: handles are collected from the direct children, then a running
 * distance along the axis places them. LinearLayout alone reuses the last collection, so a child
 * added since stays where it is until RebuildLayout.
 */
#include "game/framework/LayoutSystem/Layout3D.h"

#include "engine/core/SceneObject.h"

namespace TamrokGame::LayoutSystem {

Engine::Vec3 Layout3DElement::localPosition() const {
	return GetTransform().LocalPosition();
}
void Layout3DElement::SetLocalPosition(Engine::Vec3 value) {
	GetTransform().SetLocalPosition(value);
}
Engine::Quat Layout3DElement::localRotation() const {
	return GetTransform().LocalRotation();
}
void Layout3DElement::SetLocalRotation(Engine::Quat value) {
	GetTransform().SetLocalRotation(value);
}

void Layout3D::RebuildLayout() {
	PopulateElementsFromChildren();
	LinearLayout();
}

void Layout3D::PopulateElementsFromChildren() {
	layoutElements.clear();
	for (Engine::Transform* child : GetTransform().Children())
		if (auto* e = child->GetObject().GetComponent<Layout3DElement>()) layoutElements.emplace_back(e);
}

void Layout3D::LinearLayout() {
	const int a = static_cast<int>(axis);
	float d = 0.0f;
	int i = 0;
	for (const auto& handle : layoutElements) {
		Layout3DElement* e = handle.Get();
		// Skipped before i and d change, so an inactive element leaves no gap.
		if (!e || !e->GetObject().ActiveSelf()) continue;
		float s = e->dimensions[a];
		// Half the size before and half after keep d on the centres: sizes 2 and 4 with spacing 1
		// land at 0 and 4.
		if (i > 0) d += s / 2.0f;
		Engine::Vec3 p = -e->centerOffset;
		// Reversing negates the distance only; the pivot offset is subtracted either way.
		p[a] = (reverse ? -d : d) - e->centerOffset[a];
		e->SetLocalPosition(p + startPositionOffset);
		d += s / 2.0f + spacing;
		e->SetLocalRotation(Engine::Quat::Euler(defaultRotation + e->rotationOffset));
		++i;
	}
}

} // namespace TamrokGame::LayoutSystem
