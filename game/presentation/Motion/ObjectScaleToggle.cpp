/*
 * Both directions tween from whatever scale the object has at the call, towards the size saved in
 * Awake or towards zero.
 */
#include "game/presentation/Motion/ObjectScaleToggle.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

void ObjectScaleToggle::Awake() {
	startScale = GetTransform().LocalScale();
}

void ObjectScaleToggle::ToggleOn(float duration) {
	// Shown before the tween starts, so the growth is visible from its first frame.
	if (HasFlag(endAction, ToggleEndAction::Enable)) GetObject().SetActive(true);
	Tw::DOScale(GetTransform(), startScale, duration).SetLink(GetObject());
}

void ObjectScaleToggle::ToggleOff(float duration) {
	// The callback holds a handle and a copy of the action rather than this component, so changing
	// endAction mid-pop does not alter how that pop ends.
	const Handle<SceneObject> self = GetObject().GetHandle();
	const ToggleEndAction action = endAction;
	Tw::DOScale(GetTransform(), 0.0f, duration).SetLink(GetObject()).OnComplete([self, action] {
		SceneObject* o = self.Get();
		if (!o) return;
		// The whole value is compared: a pop that also shows the object keeps it.
		if (action == ToggleEndAction::Disable)
			o->SetActive(false);
		else if (action == ToggleEndAction::Destroy)
			Engine::Destroy(*o);
	});
}
