#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
	// The whole canvas: an element's screen position depends on every ancestor's placement, and
	// the canvas itself may not have been placed yet on the first frame.
	if (auto* canvas = root.Object().GetComponentInParent<Canvas>())
		RebuildCanvas(canvas->RootCanvas());
	else
		LayoutNode(root.GetTransform());
}

void LayoutRebuilder::RebuildCanvas(Canvas& canvas) {
	LayoutNode(canvas.GetTransform());
}

void LayoutRebuilder::LayoutNode(Transform& node) {
	SceneObject& object = node.GetObject();
	auto* canvas = object.GetComponent<Canvas>();
	if (canvas && canvas->IsRootCanvas()) {
		if (canvas->IsOverlay()) {
			// The canvas covers the screen; its scale turns canvas units into pixels.
			const Runtime& rt = Runtime::Current();
			const auto* rect = object.GetComponent<RectTransform>();
			const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
			node.SetPosition({pivot.x * static_cast<float>(rt.ScreenWidth()),
			                  pivot.y * static_cast<float>(rt.ScreenHeight()), 0});
			node.SetRotation(Quat::Identity());
			const float s = canvas->ScaleFactor();
			node.SetLocalScale({s, s, 1});
		}
	} else if (auto* rect = object.GetComponent<RectTransform>()) {
		const Vec3 current = node.LocalPosition();
		if (rect->written && (current.x != rect->writtenLocal.x || current.y != rect->writtenLocal.y))
			rect->anchoredPosition +=
			    Vec2{current.x - rect->writtenLocal.x, current.y - rect->writtenLocal.y};
		const Vec2 pivot = rect->LocalPivotPosition();
		const Vec3 local{pivot.x, pivot.y, current.z};
		node.SetLocalPosition(local);
		rect->writtenLocal = local;
		rect->written = true;
	}
	for (const auto& c : object.Components())
		if (c->IsAlive())
			if (auto* controller = dynamic_cast<LayoutController*>(c.get())) controller->ControlLayout();
	const std::vector<Transform*> children = node.Children();
	for (Transform* child : children)
		if (child->IsAlive()) LayoutNode(*child);
}

} // namespace Engine::Ui
