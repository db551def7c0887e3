/*
 * Opens a parking spot by shrinking its clutter, then hiding the props and the parent they share.
 */
#include "game/guests/CarSystem/CarPark.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void CarPark::OpenCarPark() {
	isLock = false;
	for (const auto& handle : dirtProps)
		if (SceneObject* prop = handle.Get())
			Tw::DOScale(prop->GetTransform(), 0.0f, ClutterShrinkSeconds).OnComplete([handle] {
				if (SceneObject* p = handle.Get()) p->SetActive(false);
			});
	if (dirtProps.empty()) return;
	// The parent is reached through the first prop alone; if that one is gone, the parent stays
	// shown.
	SceneObject* first = dirtProps.front().Get();
	Transform* parent = first ? first->GetTransform().Parent() : nullptr;
	if (!parent) return;
	const Handle<SceneObject> clutter = parent->GetObject().GetHandle();
	// Waits the same 0.5 s as the shrink, so the props are not hidden halfway through it.
	Tw::DelayedCall(ClutterShrinkSeconds, [clutter] {
		if (SceneObject* c = clutter.Get()) c->SetActive(false);
	}).SetLink(Object());
}
